/*
 * Drives the main window over real ledgers in a temporary folder and checks what a user meets:
 * titles, pages, shortcuts, messages and saved data. The fixture writes a ledger with default
 * categories before each test, then answers the program's messages with Tak while recording them,
 * so that no test waits for a person. Tests open a file with Otworz, act through widgets and
 * actions found by name, and then read the window, the collections or the recorded messages. The
 * answering function and the help opener are shared by the whole process, so each is put back
 * after use.
 */
#include "Kontrolka.h"
#include "MalyDysk.h"
#include "TEdytorKwoty.h"
#include "TEkranWczytywania.h"
#include "TFormularzWpisu.h"
#include "TKolekcjeDanych.h"
#include "TModelPrzegladu.h"
#include "TOknoGlowne.h"
#include "TOknoKomunikatu.h"
#include "TPanelPrzegladu.h"
#include "TPanelRejestru.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMultiMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

namespace {

class OknoGlowne : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("Domowy.dat"));
        {
            // The inner block ends the project's life here, before a test opens the same file
            // through the window.
            TProjektDB projekt(std::make_unique<TPlikiDB>(fPlik));
            projekt.UtworzDomyslneKategorie(TTabele::Pusta);
        }
        // The function holds this fixture's pointer, so it must not outlive the test. Each message
        // is kept in order of arrival, and tests refer to it by index.
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty.push_back(k);
            return TOknoKomunikatu::TOdpowiedz::Tak;
        });
    }
    // Left in place, the function would write to a destroyed fixture when a later test shows a
    // message.
    void TearDown() override { TOknoKomunikatu::UstawOdpowiadajacego({}); }

    // Runs `dzialanie` on the module's window once it is up.
    static void PoOtwarciu(QObject* wlasciciel, std::function<void(QWidget&)> dzialanie) {
        // A modal window runs its own event loop inside the call that opens it, so the test cannot
        // act after that call. The timer keeps polling from within that loop until the window is
        // active.
        auto* zegar = new QTimer(wlasciciel);
        zegar->setInterval(10);
        QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, dzialanie] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno)
                return;
            // Stopped before the action runs, since the action may process events and another tick
            // would run it a second time. The timer is deleted later because its own signal is
            // still being delivered.
            zegar->stop();
            zegar->deleteLater();
            dzialanie(*okno);
        });
        zegar->start();
    }

    // Members are destroyed in reverse order and the windows are locals of the test bodies, so the
    // folder goes last, after whatever used the files in it.
    QTemporaryDir fFolder;
    QString fPlik;
    std::vector<TOknoKomunikatu::TKomunikat> fKomunikaty;
};

} // namespace

TEST_F(OknoGlowne, TheLimitsWindowOpensThroughTheModuleAndTheOverviewFollowsItsSave) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pennaro — Domowy.dat"));
    okno.show();
    // With no limit at the start, the single one found at the end must come from this test.
    EXPECT_TRUE(okno.Panel()->Model()->Przeglad().ZOgraniczeniem().isEmpty());

    QString kategoria;
    // Armed before the trigger below, which comes back only once the modal window has closed. The
    // captured locals outlive that call, so references are enough.
    PoOtwarciu(&okno, [&](QWidget& modul) {
        EXPECT_EQ(modul.windowTitle(), QStringLiteral("Ogranicz wydatki"));
        EXPECT_EQ(modul.parentWidget(), &okno);
        auto* lista = Kontrolka<QListWidget>(modul, "lstbox_KatWydatkow");
        lista->setCurrentRow(0);
        kategoria = lista->item(0)->text();
        Kontrolka<TEdytorKwoty>(modul, "spine_MaxMiesiac")->setValue(321);
        Kontrolka<QPushButton>(modul, "btn_OK")->click();
    });
    // Through the menu, as the user opens it.
    QAction* akcja = okno.findChild<QAction*>(QStringLiteral("act_OgraniczWydatki"));
    ASSERT_NE(akcja, nullptr);
    akcja->trigger();

    const QVector<TPozycjaPrzegladu>& zLimitem = okno.Panel()->Model()->Przeglad().ZOgraniczeniem();
    ASSERT_EQ(zLimitem.size(), 1);
    EXPECT_EQ(zLimitem[0].Opis, kategoria);
    EXPECT_EQ(zLimitem[0].LimitMiesieczny, 321);
    // Read back from the file, as the host contract asks.
    EXPECT_EQ(okno.Projekt()->Kolekcje()->Ograniczenia().size(), 1u);
    // A value in the overview does not prove a save: the limits must also no longer count as
    // changed, and no message may have appeared on the way.
    EXPECT_FALSE(okno.Projekt()->Kolekcje()->ZmienionoINiezapisanoOgraniczenia());
    EXPECT_TRUE(fKomunikaty.empty());
}

TEST_F(OknoGlowne, AFileThatCannotBeOpenedLeavesTheLedgerShownBefore) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    // The path exists, so the failure comes from opening it and not from a missing file. The call
    // must report once and keep the project already open, not close it first and then fail.
    EXPECT_FALSE(okno.Otworz(fFolder.path())); // a folder, not a ledger
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pennaro — Domowy.dat"));
    ASSERT_NE(okno.Projekt(), nullptr);
}

namespace {

// The letter after a single '&', lower case; none for a text without one.
QChar Mnemonik(const QString& tekst) {
    // The bound leaves out a trailing '&', which has no letter after it. A doubled '&' is Qt's way
    // to show the character itself, so both are stepped over: "A && &B" gives b.
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != QLatin1Char('&'))
            continue;
        if (tekst[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return tekst[i + 1].toLower();
    }
    // The null character returned here is a key like any other in the caller's map, so the caller
    // has to remove it before counting.
    return {};
}

} // namespace

// Alt and a letter reaches one thing: the menus, the pages' tabs and the
// labels and buttons of the page shown never share a letter.
TEST_F(OknoGlowne, EveryAltLetterOfTheWindowReachesOneThing) {
    // A new ledger shows the bar that offers its first categories too.
    for (const QString& plik : {fPlik, fFolder.filePath(QStringLiteral("Nowy.dat"))}) {
        SCOPED_TRACE(plik.toStdString());
        TOknoGlowne okno;
        // The second path does not exist yet; opening it creates the ledger.
        ASSERT_TRUE(okno.Otworz(plik));
        okno.show();
        auto* strony = okno.findChild<QTabWidget*>();
        ASSERT_TRUE(strony);
        for (int strona = 0; strona < strony->count(); ++strona) {
            strony->setCurrentIndex(strona);
            // Gathered anew for each page, because a letter on a page that is not shown does not
            // compete. Two pages may therefore use the same one.
            QMultiMap<QChar, QString> litery;
            for (QAction* menu : okno.menuBar()->actions())
                litery.insert(Mnemonik(menu->text()), menu->text());
            for (int i = 0; i < strony->count(); ++i)
                litery.insert(Mnemonik(strony->tabText(i)), strony->tabText(i));
            QWidget* widoczna = strony->currentWidget();
            // A label passes its shortcut on to its buddy, so a label without one claims no
            // letter.
            for (const QLabel* etykieta : widoczna->findChildren<QLabel*>())
                if (etykieta->buddy() && etykieta->isVisibleTo(widoczna))
                    litery.insert(Mnemonik(etykieta->text()), etykieta->text());
            // Buttons outside the tabs can be reached from every page. Those inside are left to
            // the next loop; taken here as well, they would be counted twice and reported as
            // clashes with themselves.
            for (const QAbstractButton* przycisk : okno.findChildren<QAbstractButton*>())
                if (przycisk->isVisible() && !strony->isAncestorOf(przycisk))
                    litery.insert(Mnemonik(przycisk->text()), przycisk->text());
            for (const QAbstractButton* przycisk : widoczna->findChildren<QAbstractButton*>())
                if (przycisk->isVisibleTo(widoczna))
                    litery.insert(Mnemonik(przycisk->text()), przycisk->text());
            // Texts without a shortcut share the null letter and would otherwise look like one big
            // clash.
            litery.remove(QChar());
            // If "&Plik" and "&Pomoc" stood together, both would be stored under p, the count
            // would be 2 and the failure would list both texts.
            for (const QChar litera : litery.uniqueKeys())
                EXPECT_EQ(litery.count(litera), 1)
                    << "Alt+" << QString(litera).toStdString() << " on page " << strona << ": "
                    << QStringList(litery.values(litera)).join(QStringLiteral(", ")).toStdString();
        }
    }
}

namespace {

// A screen reader names every control the keyboard reaches: from its own
// text, the label that is its buddy, or a name given to it.
TEST_F(OknoGlowne, EveryControlTheKeyboardReachesHasAnAccessibleName) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    okno.show();
    auto* strony = okno.findChild<QTabWidget*>();
    ASSERT_TRUE(strony);
    for (int strona = 0; strona < strony->count(); ++strona) {
        strony->setCurrentIndex(strona);
        QWidget* widoczna = strony->currentWidget();
        for (QWidget* w : widoczna->findChildren<QWidget*>()) {
            // A widget with a focus proxy hands the focus to another widget, so the name that
            // matters is that other one's. Visibility is asked relative to the page, which leaves
            // out controls the page itself hides.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(widoczna) || w->focusProxy())
                continue;
            QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(dostep);
            // Trimmed, so that a name made of spaces counts as missing.
            EXPECT_FALSE(dostep->text(QAccessible::Name).trimmed().isEmpty())
                << "page " << strona << ": " << w->metaObject()->className() << " "
                << w->objectName().toStdString();
        }
    }
}

} // namespace

// A ledger on a DVD opens to be looked at: the window says so and why, and
// offers nothing that would end in a refused save.
TEST_F(OknoGlowne, ALedgerOnAReadOnlyMediumIsShownWithSavingOff) {
    QTemporaryDir nosnik;
    const QString plik = nosnik.filePath(QStringLiteral("Domowy.dat"));
    // The first function puts the ledger on the disk and the second looks at it there. The second
    // only gathers facts, one to a line, and they are compared in one go after it returns.
    const std::optional<QString> wynik = NaWlasnymDysku(
        nosnik.path(), "4m", [&] { return QFile::copy(fPlik, plik); },
        [&] {
            TOknoGlowne okno;
            // This text cannot match the expected one, so a failed opening shows up in the
            // comparison.
            if (!okno.Otworz(plik))
                return QStringLiteral("nie otwarto");
            okno.show();
            QStringList fakty{okno.windowTitle()};
            auto* uwaga = okno.findChild<QLabel*>(QStringLiteral("TylkoDoOdczytu"));
            fakty << (uwaga && uwaga->isVisible() ? uwaga->text() : QStringLiteral("brak uwagi"));
            okno.PokazRejestr();
            // The form's visibility is written as 0 or 1, so "formularz: 0" means the register
            // page came up without it.
            fakty << QStringLiteral("formularz: %1").arg(okno.Rejestr()->Formularz()->isVisible());
            // If no action has this text, no line is added and the comparison fails, so a renamed
            // command cannot pass unnoticed.
            for (QAction* a : okno.findChildren<QAction*>())
                if (a->text() == QStringLiteral("&Importuj wyciąg…"))
                    fakty << QStringLiteral("import: %1").arg(a->isEnabled());
            return fakty.join(QLatin1Char('\n'));
        });
    // No result means the check could not be made, which is not a failure of the window.
    if (!wynik)
        GTEST_SKIP() << "a private file system cannot be mounted here";
    EXPECT_EQ(*wynik, QStringLiteral("Pennaro — Domowy.dat (tylko do odczytu)\n"
                                     "Plik z danymi jest otwarty tylko do odczytu (nośnik, na którym się "
                                     "znajduje, jest tylko do odczytu): można go przeglądać, ale "
                                     "zapisywanie jest wyłączone.\n"
                                     "formularz: 0\n"
                                     "import: 0"));
}

// F1 without a browser set up says where the help page is instead of doing
// nothing; "O programie" names the version a user reports a fault against.
TEST_F(OknoGlowne, HelpWithoutABrowserSaysWhereThePageIsAndAboutNamesTheVersion) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    // Plain auto makes a copy here. A reference would follow the assignment below, and there would
    // be nothing left to put back.
    const auto poprzedni = TOknoGlowne::OtwieraczPomocy();
    QList<QUrl> otwierane;
    // Returning false plays the part of a system that could not open the page.
    TOknoGlowne::OtwieraczPomocy() = [&](const QUrl& adres) {
        otwierane << adres;
        return false;
    };
    // Both commands run in one pass, in the order findChildren gives them. The checks below rely
    // on help coming first: its message is at index 0 and the one about the program at index 1.
    for (QAction* a : okno.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QKeySequence::HelpContents) ||
            a->text() == QStringLiteral("&O programie…"))
            a->trigger();
    // Put back ahead of the first ASSERT, which could leave the test early while the opener still
    // refers to the local list.
    TOknoGlowne::OtwieraczPomocy() = poprzedni;

    ASSERT_EQ(otwierane.size(), 1);
    EXPECT_EQ(otwierane[0].fileName(), TOknoGlowne::StronaPomocy);
    ASSERT_EQ(fKomunikaty.size(), 2u);
    EXPECT_TRUE(fKomunikaty[0].tresc.endsWith(QStringLiteral("Strona pomocy: ") + otwierane[0].toLocalFile()))
        << fKomunikaty[0].tresc.toStdString();
    // Only the shape is checked, three numbers joined by dots, so a new release needs no change
    // here.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Pennaro \\d+\\.\\d+\\.\\d+ — "))
                    .match(fKomunikaty[1].tresc)
                    .hasMatch())
        << fKomunikaty[1].tresc.toStdString();
}

// A new ledger has no categories, and without them nothing can be planned
// or entered: the window says so and writes the first ones on request.
TEST_F(OknoGlowne, ANewLedgerOffersItsFirstCategoriesOrSampleData) {
    for (const char* przycisk : {"btn_DomyslneKategorie", "btn_DanePrzykladowe"}) {
        SCOPED_TRACE(przycisk);
        // Each button gets a ledger of its own, because a click fills the file and the next round
        // needs an empty one.
        const QString nowy = fFolder.filePath(QString::fromLatin1(przycisk) + QStringLiteral(".dat"));
        TOknoGlowne okno;
        ASSERT_TRUE(okno.Otworz(nowy));
        okno.show();
        auto* pasek = okno.findChild<QWidget*>(QStringLiteral("PierwszeUruchomienie"));
        ASSERT_TRUE(pasek);
        EXPECT_TRUE(pasek->isVisible());
        Kontrolka<QAbstractButton>(okno, przycisk)->click();
        EXPECT_FALSE(pasek->isVisible());
        const TKolekcjeDanych& k = *okno.Projekt()->Kolekcje();
        EXPECT_FALSE(k.KategorieWydatki().empty());
        EXPECT_FALSE(k.KategorieOszczednosci().empty());
        // Default categories come without expenses and sample data comes with them: both sides are
        // true for the first button and false for the second.
        EXPECT_EQ(k.Wydatki().empty(),
                  QString::fromLatin1(przycisk) == QStringLiteral("btn_DomyslneKategorie"));
    }
    // A ledger with categories is not offered them again.
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    okno.show();
    EXPECT_FALSE(okno.findChild<QWidget*>(QStringLiteral("PierwszeUruchomienie"))->isVisible());
}

// A large ledger names itself while it loads; a small one loads too fast to.
TEST_F(OknoGlowne, ALargeLedgerNamesItselfWhileItLoads) {
    const QString duzy = fFolder.filePath(QStringLiteral("Duży.dat"));
    {
        QFile f(duzy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the length is set, to exactly the threshold, which already counts as large. The
        // content is no ledger and need not be, since nothing here loads it.
        ASSERT_TRUE(f.resize(TEkranWczytywania::ProgRozmiaru));
    }
    {
        // The block limits the screen's life: its end must also take back the wait cursor, which
        // is checked right after.
        const TEkranWczytywania ekran(duzy);
        ASSERT_TRUE(ekran.Pokazany());
        QWidget* okno = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("EkranWczytywania") && w->isVisible())
                okno = w;
        ASSERT_TRUE(okno);
        EXPECT_EQ(okno->accessibleName(), QStringLiteral("Wczytywanie pliku „Duży.dat”…"));
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(TEkranWczytywania(fPlik).Pokazany());
}

// Whatever screen the window opens on (run also on an 800×600 screen and on
// 2560×1440 at scale 2), it fits the free area, and every control of both
// pages lies whole inside it: none is cut off at an edge.
TEST_F(OknoGlowne, EveryControlIsWithinTheScreen) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    okno.show();
    // Lets pending layout and move events finish, so that the positions read below are the final
    // ones. The same is needed after each change of page.
    QApplication::processEvents();
    const QRect dostepny = okno.screen()->availableGeometry();
    // The frame includes the title bar, so the window's inner area alone fitting the screen is not
    // enough.
    EXPECT_TRUE(dostepny.contains(okno.frameGeometry()))
        << dostepny.x() << "," << dostepny.y() << " " << dostepny.width() << "×" << dostepny.height()
        << " holds " << okno.x() << "," << okno.y() << " " << okno.width() << "×" << okno.height();
    for (const bool rejestr : {false, true}) {
        rejestr ? okno.PokazRejestr() : okno.PokazPrzeglad();
        QApplication::processEvents();
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            // The search covers both pages, and isVisible keeps the one shown. Direct children of
            // a scroll area, such as its viewport, are left out because the area is measured as a
            // whole.
            if (!w->isVisible() || !w->focusPolicy() || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                continue;
            // A widget's own position is relative to its parent, so the corner is mapped to the
            // window before comparing.
            const QRect wOknie(w->mapTo(&okno, QPoint(0, 0)), w->size());
            EXPECT_TRUE(okno.rect().contains(wOknie))
                << (rejestr ? "register: " : "overview: ") << w->metaObject()->className() << " "
                << w->objectName().toStdString() << " at " << wOknie.x() << "," << wOknie.y() << " "
                << wOknie.width() << "×" << wOknie.height();
        }
    }
}
