// A host of the limits module: opens a ledger with the ledger library, loads
// QZ.Ograniczenia by file name, resolves its two exports and runs the window.
// The window is closed untouched once it is up, after pressing its help
// button, whose address is printed.
#include <EksportyModulu.h>
#include <TPlikiDB.h>
#include <TProjektDB.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLibrary>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <memory>

// Takes what the window hands to the desktop instead of starting a browser.
class Przegladarka : public QObject {
    Q_OBJECT
public:
    QString adres;
public slots:
    void Otworz(const QUrl& url) { adres = url.toString(); }
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: host LEDGER\n");
        return 2;
    }
    QApplication aplikacja(argc, argv);
    auto projekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(QString::fromLocal8Bit(argv[1])));

    QLibrary modul(QStringLiteral(PENNARO_MODULE));
    auto ustaw = reinterpret_cast<TSetApplicationVariables>(modul.resolve("SetApplicationVariables"));
    auto pokaz = reinterpret_cast<TShowFormQZ>(modul.resolve("ShowFormQZ"));
    if (!ustaw || !pokaz) {
        std::fprintf(stderr, "%s\n", qPrintable(modul.errorString()));
        return 1;
    }

    Przegladarka przegladarka;
    for (const char* schemat : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), &przegladarka, "Otworz");
    QString tytul;
    QTimer::singleShot(0, [&] {
        if (QWidget* okno = QApplication::activeModalWidget()) {
            tytul = okno->windowTitle();
            if (auto* pomoc = okno->findChild<QPushButton*>(QStringLiteral("btn_Pomoc")))
                pomoc->click();
            okno->close();
        }
    });

    QWidget oknoHosta;
    ustaw(&oknoHosta, projekt.get());
    pokaz();
    std::printf("window: %s\nhelp: %s\n", qPrintable(tytul), qPrintable(przegladarka.adres));
    return tytul.isEmpty() ? 1 : 0;
}

#include "main.moc"
