/*
 * Checks where the limits window sends a user who asks for help, and how that address is built.
 * One test drives a real window through F1 and its help button, catching the address in a replaced
 * opener hook, then reads the page it points to and looks for the window's captions in it. The
 * other two call the address builder and the library folder lookup directly, with temporary
 * folders standing for installed and missing pages. The opener hook is shared state, so it has to
 * be put back before the first assertion that can leave the test.
 */
#include "OknoTestowe.h"

#include "TStronaPomocy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Passed in as the fallback and compared as text; the tests do not fetch it.
const QString WWW = QStringLiteral("https://www.kelvarno.pl/pennaro-ograniczenia");

// Writes the page under the name the address builder looks for and returns its path. An empty
// string means the file could not be opened or was written short, so callers must test for it.
QString Zapisz(const QString& folder, const QByteArray& tresc) {
    QDir().mkpath(folder);
    const QString sciezka = QDir(folder).filePath(TStronaPomocy::NazwaPliku());
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size())
        return {};
    return sciezka;
}

// Button texts carry an ampersand that marks the shortcut letter; the help page shows the caption
// without it.
QString BezAmpersandu(QString tekst) {
    return tekst.remove(QLatin1Char('&'));
}

} // namespace

// What F1 and "Pomoc" hand to the desktop: a file that is there, so the
// page opens without a network, and whose text still names the controls the
// window has.
TEST_F(OknoTestowe, F1AndPomocOpenTheHelpPageShippedBesideTheWindowLibrary) {
    QStringList otwarte;
    const auto poprzedni = TOgraniczeniaFormGlowny::OtwieraczAdresow();
    // The lambda holds a reference to the local list, so it must not stay installed after this
    // test returns.
    TOgraniczeniaFormGlowny::OtwieraczAdresow() = [&](const QString& adres) { otwarte << adres; };
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    QApplication::setActiveWindow(&okno);
    Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow")->setFocus();
    QTest::keyClick(Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow"), Qt::Key_F1);
    Kontrolka<QPushButton>(okno, "btn_Pomoc")->click();
    // Restored ahead of the assertions because a failing ASSERT returns at once and would leave
    // the hook pointing at a destroyed list.
    TOgraniczeniaFormGlowny::OtwieraczAdresow() = poprzedni;

    ASSERT_EQ(otwarte.size(), 2);
    EXPECT_EQ(otwarte[0], otwarte[1]);
    const QUrl adres(otwarte[0]);
    ASSERT_TRUE(adres.isLocalFile()) << otwarte[0];
    const QFileInfo strona(adres.toLocalFile());
    EXPECT_TRUE(strona.isFile()) << strona.filePath();
    EXPECT_EQ(strona.fileName(), QStringLiteral("pennaro-ograniczenia.html"));
    EXPECT_EQ(strona.absolutePath(), QFileInfo(TStronaPomocy::FolderBiblioteki()).absoluteFilePath());

    QFile plik(strona.filePath());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(plik.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Matches the bare letters anywhere in the source, so even a web address in visible text
    // fails.
    EXPECT_FALSE(tekst.contains(QStringLiteral("http"))) << "the page must not need the network";
    const QStringList podpisy{okno.windowTitle(),
                              BezAmpersandu(Kontrolka<QPushButton>(okno, "btn_OK")->text()),
                              BezAmpersandu(Kontrolka<QPushButton>(okno, "btn_Pomoc")->text()),
                              Kontrolka<QCheckBox>(okno, "cb_PokazujUkryteKategorie")->text(),
                              Kontrolka<QToolButton>(okno, "sbtn_SortujAZ")->text(),
                              Kontrolka<QToolButton>(okno, "sbtn_SortujWaga")->text(),
                              Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie")->text(),
                              Kontrolka<QToolButton>(okno, "sb_PrzepiszZInnegoRoku")->text(),
                              Kontrolka<QLabel>(okno, "Label5")->text(),
                              Kontrolka<QLabel>(okno, "lbl1")->text(),
                              Kontrolka<QLabel>(okno, "Label4")->text()};
    // The search runs over raw HTML, so each caption must stand in the page unescaped and unbroken
    // by tags. Renaming a control means editing the page too.
    for (const QString& podpis : podpisy)
        EXPECT_TRUE(tekst.contains(podpis)) << podpis;
}

TEST(StronaPomocy, IsTheLocalPageAsAFileUrlWhenThereAndTheWebPageOtherwise) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // Nothing there, no folder known, or a folder in the page's name.
    EXPECT_EQ(TStronaPomocy::Adres(folder.path(), WWW), WWW);
    EXPECT_EQ(TStronaPomocy::Adres(QString(), WWW), WWW);
    EXPECT_EQ(TStronaPomocy::Adres(folder.filePath(QStringLiteral("brak")), WWW), WWW);
    // Creates a directory that bears the page's file name, so a check for mere existence would
    // wrongly accept it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("katalog/") + TStronaPomocy::NazwaPliku()));
    EXPECT_EQ(TStronaPomocy::Adres(folder.filePath(QStringLiteral("katalog")), WWW), WWW);

    // Folder names that a URL could misread: each reads back as the same file.
    for (const QString& nazwa :
         {QStringLiteral("zwykły"), QStringLiteral("z odstępem"), QStringLiteral("a#b"),
          QStringLiteral("pyt?anie"), QStringLiteral("100%25")}) {
        const QString sciezka = Zapisz(folder.filePath(nazwa), "<html></html>");
        ASSERT_FALSE(sciezka.isEmpty()) << nazwa;
        const QString adres = TStronaPomocy::Adres(folder.filePath(nazwa), WWW);
        const QUrl url(adres);
        ASSERT_TRUE(url.isLocalFile()) << adres;
        // In a URL glued together from text, a#b would end the path at a, and 100%25 would decode
        // to 100%. Comparing the decoded path with the written file catches both.
        EXPECT_EQ(url.toLocalFile(), QFileInfo(sciezka).absoluteFilePath()) << adres;
        EXPECT_TRUE(url.fragment().isEmpty() && url.query().isEmpty()) << adres;
    }
}

TEST(StronaPomocy, TheLibraryFolderIsWhereTheWindowLibraryWasLoadedFrom) {
    // The test program and the window library share bin/ of the build tree.
    const QString folder = TStronaPomocy::FolderBiblioteki();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isAbsolute());
    // Canonical paths resolve symbolic links, so the two folders match even when one is reached
    // through a link.
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("libpennaro_limits_editor.so*")}).size() > 0);
}
