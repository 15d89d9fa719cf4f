/*
 * Starts the program: picks the display platform, sets up Qt with Polish formats and texts, reads
 * the options and hands them to TUruchamiacz, whose result becomes the exit code. Bad arguments
 * end with 2 before the launcher exists, help ends with 0, and memory running out past the other
 * handlers ends with 1. The platform variable must be set before QApplication is constructed,
 * because Qt reads it there.
 */
#include "TOpcjeUruchomienia.h"
#include "TUruchamiacz.h"
#include "TlumaczeniaQt.h"

#include "FunkcjeWspolne.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <new>

int main(int argc, char** argv) {
    // Without a display the window is rendered offscreen to a picture.
    const bool bezEkranu = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (bezEkranu)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication aplikacja(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelvarno"));
    QApplication::setApplicationName(QStringLiteral("Pennaro"));
    // The whole interface is Polish and month keys must read back, whatever the system says.
    if (QLocale().language() != QLocale::Polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    ZaladujTlumaczeniaQt(aplikacja);

    // Looks at the raw arguments, since those from QApplication::arguments() are already decoded.
    if (const QString zle = TOpcjeUruchomienia::SprawdzKodowanie(argc, argv); !zle.isEmpty()) {
        std::fprintf(stderr, "BŁĄD !!!: %s\n", zle.toLocal8Bit().constData());
        return 2;
    }
    TOpcjeUruchomienia opcje;
    QString blad;
    if (!TOpcjeUruchomienia::Parsuj(QApplication::arguments(), opcje, blad)) {
        std::fprintf(stderr, "%s\n\n%s", blad.toLocal8Bit().constData(),
                     TOpcjeUruchomienia::TekstPomocy().toLocal8Bit().constData());
        return 2;
    }
    if (opcje.Pomoc) {
        std::printf("%s", TOpcjeUruchomienia::TekstPomocy().toLocal8Bit().constData());
        return 0;
    }
    // Covers a user who chose the offscreen platform in the environment, too.
    opcje.BezEkranu = bezEkranu || QApplication::platformName() == QLatin1String("offscreen");
    try {
        TUruchamiacz uruchamiacz(opcje);
        return uruchamiacz.Uruchom();
    } catch (const std::bad_alloc&) {
        // Past every handler that could show a box: the message at least.
        QString tekst = TUruchamiacz::KomunikatBrakuPamieci();
        tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "BŁĄD !!!: %s\n", tekst.toLocal8Bit().constData());
        return 1;
    }
}
