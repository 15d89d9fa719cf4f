/*
 * Drives the window for spending limits through its real controls, found by object name, and
 * checks the category list, the amount fields, the messages and the layout. The tests share the
 * OknoTestowe fixture: each adds its categories and limits first and then calls Otworz(), and a
 * further Otworz() puts a new window in fOkno. Messages land in fKomunikaty and are answered with
 * fOdpowiedz, so no test waits for a user. After reopening, the tests go through fOkno, as the
 * earlier reference belongs to the previous window.
 */
#include "OknoTestowe.h"

#include "FunkcjeWspolne.h"
#include "TDelegatKategorii.h"
#include "TEdytorKwoty.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using Odp = TOknoKomunikatu::TOdpowiedz;

// A category exists but none is chosen, so the fields for amounts, the delete button and the grid
// must all be out of use until the user picks one.
TEST_F(OknoTestowe, NewWindowStartsWithNothingSelected) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Ogranicz wydatki"));
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_Head")->text(), QStringLiteral("Ogranicz wydatki"));
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_Kategoria")->text(), QStringLiteral("(wybierz kategorię)"));
    EXPECT_FALSE(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->isEnabled());
    EXPECT_FALSE(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->isEnabled());
    EXPECT_FALSE(Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie")->isEnabled());
    EXPECT_FALSE(Kontrolka<QFrame>(okno, "pan_Grid")->isVisible());
    EXPECT_FALSE(Kontrolka<QFrame>(okno, "pan_Warning")->isVisible());
    EXPECT_EQ(okno.MaksymalnaWartoscWProgramie(), 1e15);
    EXPECT_EQ(okno.MaksymalnaDlugoscKwoty(), 15);
    // The field takes the window's own upper bound, so the two have to change together.
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->maximum(), 1e15);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->WzorzecWyswietlania(),
              QStringLiteral("0.00 #.## zł"));
    EXPECT_TRUE(Kontrolka<QPushButton>(okno, "btn_OK")->isDefault());
    // Enter right after opening therefore presses OK and changes nothing.
    EXPECT_EQ(okno.focusWidget(), Kontrolka<QPushButton>(okno, "btn_OK"));
}

// Four categories cover each pairing of hidden and deleted. The check box brings back the hidden
// one, but a deleted category stays out whether it is hidden or not.
TEST_F(OknoTestowe, DeletedCategoriesNeverListedHiddenOnlyOnRequestAndTheChoiceIsRemembered) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Ukryta"), true);
    DodajKategorie(3, QStringLiteral("Usunięta"), false, 10, TTypModyfikacji::Usunieto);
    DodajKategorie(4, QStringLiteral("Ukryta usunięta"), true, 10, TTypModyfikacji::Usunieto);
    TOgraniczeniaFormGlowny& okno = Otworz();
    EXPECT_EQ(Pozycje(), QStringList{QStringLiteral("Jedzenie")});

    // A click, unlike setting the state directly, takes the same path as the user, which is also
    // what stores the choice.
    Kontrolka<QCheckBox>(okno, "cb_PokazujUkryteKategorie")->click();
    EXPECT_EQ(Pozycje(), (QStringList{QStringLiteral("Jedzenie"), QStringLiteral("Ukryta")}));

    // A new window reads the check box back from the settings.
    Otworz();
    EXPECT_TRUE(Kontrolka<QCheckBox>(*fOkno, "cb_PokazujUkryteKategorie")->isChecked());
    EXPECT_EQ(Pozycje(), (QStringList{QStringLiteral("Jedzenie"), QStringLiteral("Ukryta")}));
    // Unticking has to be remembered as well, so the choice is tested in both directions.
    Kontrolka<QCheckBox>(*fOkno, "cb_PokazujUkryteKategorie")->click();
    Otworz();
    EXPECT_FALSE(Kontrolka<QCheckBox>(*fOkno, "cb_PokazujUkryteKategorie")->isChecked());
}

TEST_F(OknoTestowe, SortingAlphabeticallySurvivesRefillsUntilSortedByWeight) {
    // The last argument is the weight. It puts the names in an order unlike the alphabetical one,
    // so the two sortings cannot be confused.
    DodajKategorie(1, QStringLiteral("żywność"), false, 1);
    DodajKategorie(2, QStringLiteral("Auto"), false, 2);
    DodajKategorie(3, QStringLiteral("łazienka"), false, 3);
    DodajKategorie(4, QStringLiteral("Mieszkanie"), false, 4);
    TOgraniczeniaFormGlowny& okno = Otworz();
    const QStringList wagowo{QStringLiteral("żywność"), QStringLiteral("Auto"), QStringLiteral("łazienka"),
                             QStringLiteral("Mieszkanie")};
    // Polish order is expected: "ł" comes before "M" and "ż" comes last. Comparing bare character
    // codes would put "łazienka" after "Mieszkanie".
    const QStringList alfabetycznie{QStringLiteral("Auto"), QStringLiteral("łazienka"),
                                    QStringLiteral("Mieszkanie"), QStringLiteral("żywność")};
    EXPECT_EQ(Pozycje(), wagowo);
    Kontrolka<QToolButton>(okno, "sbtn_SortujAZ")->click();
    EXPECT_EQ(Pozycje(), alfabetycznie);
    // Choosing another year fills the list again, which must not fall back to sorting by weight.
    WybierzRok(BiezacyRok() + 1);
    EXPECT_EQ(Pozycje(), alfabetycznie);
    Kontrolka<QToolButton>(okno, "sbtn_SortujWaga")->click();
    EXPECT_EQ(Pozycje(), wagowo);
    WybierzRok(BiezacyRok());
    EXPECT_EQ(Pozycje(), wagowo);
}

// A limit record alone earns no marker: it needs a monthly or yearly amount above zero and has to
// belong to the year on show.
TEST_F(OknoTestowe, MarkerNeedsALimitWithAnAmountInTheSelectedYear) {
    const auto rok = static_cast<uint16_t>(BiezacyRok());
    DodajKategorie(1, QStringLiteral("Zero"));
    DodajKategorie(2, QStringLiteral("Roczny"));
    DodajKategorie(3, QStringLiteral("Inny rok"));
    DodajKategorie(4, QStringLiteral("Brak"));
    // The amounts are the monthly one, then the yearly one. This record has neither, so it counts
    // as no limit.
    DodajOgraniczenie(1, 0, 0, rok);
    DodajOgraniczenie(2, 0, 1200, rok);
    // Adding 1 turns the year into an int, hence the cast back to the type of the parameter.
    DodajOgraniczenie(3, 100, 0, static_cast<uint16_t>(rok + 1));
    TOgraniczeniaFormGlowny& okno = Otworz();
    EXPECT_FALSE(okno.KategoriaMaOgraniczenie(QStringLiteral("Zero")));
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Roczny")));
    EXPECT_FALSE(okno.KategoriaMaOgraniczenie(QStringLiteral("Inny rok")));
    EXPECT_FALSE(okno.KategoriaMaOgraniczenie(QStringLiteral("Brak")));
    // The same record gets its marker once its own year is selected.
    WybierzRok(rok + 1);
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Inny rok")));
    // The list draws without trouble with and without markers.
    EXPECT_FALSE(okno.grab().isNull());
}

// Filling the fields from a record also changes their values, and this must not pass for an edit
// by the user, or merely looking at a category would leave unsaved changes.
TEST_F(OknoTestowe, SelectingLoadsTheLimitWithoutTouchingRecords) {
    const auto rok = static_cast<uint16_t>(BiezacyRok());
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Bez limitu"));
    TOgraniczenie* limit = DodajOgraniczenie(1, 500, 5000, rok);
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_Kategoria")->text(), QStringLiteral("Jedzenie"));
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 500);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->value(), 5000);
    EXPECT_TRUE(Kontrolka<QFrame>(okno, "pan_Warning")->isVisibleTo(&okno)); // 5000 < 12 x 500
    EXPECT_TRUE(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->isEnabled());
    // isVisibleTo() asks whether the panel would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(Kontrolka<QFrame>(okno, "pan_Grid")->isVisibleTo(&okno));
    Wybierz(QStringLiteral("Bez limitu"));
    // A category without a record shows zeros, and the previous category's 500 and 5000 must not
    // linger.
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 0);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->value(), 0);
    EXPECT_FALSE(Kontrolka<QFrame>(okno, "pan_Warning")->isVisibleTo(&okno));
    // Still one record: looking at "Bez limitu" did not create an empty limit for it.
    EXPECT_EQ(K().Ograniczenia().size(), 1u);
    EXPECT_EQ(limit->Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());
}

// Goes through three windows: one closed untouched, one with a changed amount where closing is
// first refused and then confirmed, and one left with OK.
TEST_F(OknoTestowe, ClosingAsksOnlyAboutUnsavedChanges) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    okno.close();
    EXPECT_TRUE(fKomunikaty.empty());
    EXPECT_FALSE(okno.isVisible());

    Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // Setting the amount creates the unsaved change that closing has to ask about.
    Kontrolka<TEdytorKwoty>(*fOkno, "spine_MaxMiesiac")->setValue(300);
    // Nie means the window stays, so both its visibility and the entered 300 are checked after the
    // attempt.
    fOdpowiedz = Odp::Nie;
    fOkno->close();
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(fKomunikaty[0].ikona, TOknoKomunikatu::TIkona::Ostrzezenie);
    EXPECT_EQ(fKomunikaty[0].przyciski, TOknoKomunikatu::TPrzyciski::TakNie);
    EXPECT_EQ(
        fKomunikaty[0].tresc,
        QStringLiteral(
            "Lista ograniczeń została zmieniona.\rAby zapisać dokonane zmiany należy kliknąć w przycisk "
            "\"Zapisz i zamknij\", zamknięcie okna klikając w \"krzyżyk\" spowoduje utratę wprowadzonych "
            "zmian !!!\r\rCzy chcesz zamknąć to okno BEZ ZAPISANIA dokonanych zmian ???"));
    EXPECT_TRUE(fOkno->isVisible());
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(*fOkno, "spine_MaxMiesiac")->value(), 300);

    fOdpowiedz = Odp::Tak;
    // Escape has to ask the same question as the close button. The count of two includes the
    // message from the first attempt.
    QTest::keyClick(fOkno.get(), Qt::Key_Escape);
    EXPECT_EQ(fKomunikaty.size(), 2u);
    EXPECT_FALSE(fOkno->isVisible());
    EXPECT_EQ(fOkno->result(), QDialog::Rejected);

    Otworz();
    // Emptied so that only messages caused by the OK button are counted below.
    fKomunikaty.clear();
    Kontrolka<QPushButton>(*fOkno, "btn_OK")->click();
    EXPECT_TRUE(fKomunikaty.empty());
    // The result tells the ways out apart: Accepted after OK, Rejected after Escape.
    EXPECT_EQ(fOkno->result(), QDialog::Accepted);
    EXPECT_TRUE(fOkno->KliknietoOK());
}

TEST_F(OknoTestowe, F1OpensTheHelpPageFromAnyControl) {
    QStringList otwarte;
    // OtwieraczAdresow() returns a reference to a function shared by all windows. The old one is
    // kept because the replacement captures a local list and must not outlive this test.
    const auto poprzedni = TOgraniczeniaFormGlowny::OtwieraczAdresow();
    TOgraniczeniaFormGlowny::OtwieraczAdresow() = [&](const QString& adres) { otwarte << adres; };
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    // Keyboard focus is only given inside the active window, which a test has to set itself.
    QApplication::setActiveWindow(&okno);
    const QList<QWidget*> kontrolki{
        Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow"), Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac"),
        Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok"),      Kontrolka<QComboBox>(okno, "cbb_Lata"),
        Kontrolka<QTableView>(okno, "grid_Glowny"),         Kontrolka<QPushButton>(okno, "btn_OK")};
    for (QWidget* w : kontrolki) {
        // With no category chosen the amount fields are disabled, and a disabled control can
        // neither take the focus nor receive the key.
        w->setEnabled(true);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
    }
    Kontrolka<QPushButton>(okno, "btn_Pomoc")->click();
    // Put back before the ASSERT below, which would leave the test early on failure and skip it.
    TOgraniczeniaFormGlowny::OtwieraczAdresow() = poprzedni;
    // Six controls with F1 each and one click on the help button make seven.
    ASSERT_EQ(otwarte.size(), 7);
    for (const QString& adres : otwarte)
        EXPECT_TRUE(QUrl(adres).fileName().startsWith(QStringLiteral("pennaro-ograniczenia"))) << adres;
}

TEST_F(OknoTestowe, GridPanelFillsTheSecondColumnBelowLabel4AtEverySize) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    // The grid stays hidden until a category is chosen, and a hidden panel gets no place in the
    // layout.
    Wybierz(QStringLiteral("Jedzenie"));
    auto* panel = Kontrolka<QWidget>(okno, "grdpnl1");
    // The controls may have different parents, so each rectangle is moved into the coordinates of
    // the common panel before any two are compared.
    auto wPanelu = [&](const char* nazwa) {
        QWidget* w = Kontrolka<QWidget>(okno, nazwa);
        return QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
    };
    for (QSize rozmiar : {QSize(964, 634), QSize(1200, 800), QSize(800, 600), QSize(1400, 900)}) {
        // Adds the width to a failure message, which otherwise would not say which size broke the
        // layout.
        SCOPED_TRACE(rozmiar.width());
        okno.resize(rozmiar);
        // Lets the layouts settle after the resize; the positions read next would otherwise still
        // be the old ones.
        QApplication::processEvents();
        const QRect siatka = wPanelu("pan_Grid");
        EXPECT_GT(siatka.top(), wPanelu("Label4").bottom());
        EXPECT_GT(siatka.left(), wPanelu("Label1").right());
        EXPECT_GT(siatka.left(), wPanelu("Label3").right());
        EXPECT_GT(siatka.left(), wPanelu("Panel7").right());
        // Equality, not just fitting inside: the grid has to reach the panel's last column and
        // last row of pixels.
        EXPECT_EQ(siatka.right(), panel->contentsRect().right());
        EXPECT_EQ(siatka.bottom(), panel->contentsRect().bottom());
    }
}

TEST_F(OknoTestowe, AnErrorInAHandlerIsShownAndTheWindowStaysOpen) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Ukryta"), true);
    TOgraniczeniaFormGlowny& okno = Otworz();
    // A folder where the settings file should be: the choice cannot be stored.
    const QString plik = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvarno"),
                                   QStringLiteral("Pennaro"))
                             .fileName();
    // A folder cannot be made where a file of that name stands, so the settings file goes first.
    QFile::remove(plik);
    ASSERT_TRUE(QDir().mkpath(plik));

    Kontrolka<QCheckBox>(okno, "cb_PokazujUkryteKategorie")->click();
    // Removed before the first check, so that a failure cannot leave the folder behind and stop
    // later tests from storing settings.
    QDir(plik).removeRecursively();

    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].ikona, TOknoKomunikatu::TIkona::Blad);
    EXPECT_TRUE(fKomunikaty[0].tresc.startsWith(QStringLiteral(
        "Nie udało się zapisać wartości \"Planer.PokazujUkryteKategorieWydatkow\" w rejestrze")))
        << fKomunikaty[0].tresc;
    // The list was refilled before the write failed, and the window goes on.
    EXPECT_EQ(Pozycje(), (QStringList{QStringLiteral("Jedzenie"), QStringLiteral("Ukryta")}));
    EXPECT_TRUE(okno.isVisible());
}

// On an 800×600 screen less its panel and title bar the designed minimum
// cannot be had: it gives way, the content scrolls, and both buttons stay
// inside the window. A screen that holds the minimum keeps it.
TEST_F(OknoTestowe, OnASmallScreenTheMinimumGivesWayAndTheButtonsStayInReach) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    // 1366 by 740 holds the designed 800 by 600, so the minimum stays untouched.
    okno.DopasujDoEkranu(QRect(0, 0, 1366, 740));
    EXPECT_EQ(okno.minimumSize(), QSize(800, 600));

    okno.DopasujDoEkranu(QRect(0, 0, 800, 570));
    // 570 is less than the designed height of 600, so both the minimum and the present height have
    // to shrink.
    EXPECT_LT(okno.minimumHeight(), 570);
    EXPECT_LE(okno.height(), 570);
    // The smallest size the window allows is the hardest case for the buttons.
    okno.resize(okno.minimumSize());
    QApplication::processEvents();
    for (const char* nazwa : {"btn_OK", "btn_Pomoc"}) {
        QWidget* przycisk = Kontrolka<QWidget>(okno, nazwa);
        // The whole rectangle must lie within the window, so a button cut off at the edge fails as
        // well.
        EXPECT_TRUE(okno.rect().contains(QRect(przycisk->mapTo(&okno, QPoint(0, 0)), przycisk->size())))
            << nazwa;
    }
    // Content that no longer fits has to be reachable by scrolling.
    EXPECT_TRUE(Kontrolka<QScrollArea>(okno, "scr_Tresc")->verticalScrollBar()->isVisible());
}

// Tab into the list puts the keyboard on the first category without choosing
// it: the entry shows it, and nothing is chosen until the user does.
TEST_F(OknoTestowe, TheKeyboardsPlaceInTheListShowsBeforeAChoice) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    QApplication::setActiveWindow(&okno);
    auto* lista = Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow");
    // The reason matters: the focus must arrive as it does from the Tab key, not from a click,
    // which would also choose an entry.
    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus());
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_Kategoria")->text(), QStringLiteral("(wybierz kategorię)"));
    // The picture is taken of the viewport because visualItemRect() gives its rectangles in
    // viewport coordinates.
    const QImage obraz = lista->viewport()->grab().toImage();
    const QRect pierwsza = lista->visualItemRect(lista->item(0));
    const QRect druga = lista->visualItemRect(lista->item(1));
    // Counts the pixels in the focus colour along the top edge of an entry; each comparison adds 1
    // or 0.
    const auto ramka = [&](const QRect& r) {
        int kropek = 0;
        for (int x = r.left(); x < r.right(); ++x)
            kropek += obraz.pixelColor(x, r.top()) == TDelegatKategorii::KolorFokusu;
        return kropek;
    };
    // More than a quarter of the width is enough, so a frame with gaps in its line passes while a
    // few stray pixels do not.
    EXPECT_GT(ramka(pierwsza), pierwsza.width() / 4);
    // The second entry has none, so the colour marks the keyboard's place and is not part of how
    // every entry is drawn.
    EXPECT_EQ(ramka(druga), 0);
}
