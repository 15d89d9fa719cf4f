// The register driven by keyboard as its users drive it, with what the file
// holds after each step read back with SQL.

#include "Kontrolka.h"
#include "TFormularzWpisu.h"
#include "TKolekcjeDanych.h"
#include "TModelRejestru.h"
#include "TOknoDoWykonania.h"
#include "TOknoKomunikatu.h"
#include "TPanelRejestru.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TPoleDaty.h"
#include "TProjektDB.h"
#include "TZapytanieSQLite.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the register on a real database file in a temporary folder, with message boxes answered
// Tak. Keys go to whichever field has the focus, so each helper acts on the state the previous one
// left. The file is checked through separate connections, which see only what has been committed.
class PanelRejestru : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("DataFile.dat"));
        // Dzis() gives a reference to a function shared by the whole process, and TearDown puts
        // the real clock back. The dates, months and percentages expected below hold only for this
        // day.
        TPoleDaty::Dzis() = [] { return QDate(2026, 12, 13); };
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fPytania << k.tresc;
            return TOknoKomunikatu::TOdpowiedz::Tak;
        });
        { TProjektDB pusty(std::make_unique<TPlikiDB>(fPlik)); }
        // The project opened and closed just above leaves the tables in place for these rows, and
        // fProjekt is opened only afterwards so that it loads them. Category 1 starts with 612,30
        // in December and 612,30 + 7198,42 = 7810,72 in the year, against limits of 750 and 8600.
        Sql(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10), (3, 'Stare', "
            "1, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Gotówka', 0, 1, 0, 20);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10),"
            " (2, 'Ewa', 'Kowalska', NULL, NULL, NULL, 0, 20);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1),"
            " (2, 2, 200, '2026-01-01 00:00', 'portfel', 1), (3, 2, 50, '2026-01-01 00:00', 'skarbonka', 1);"
            "INSERT INTO Ograniczenia VALUES (1, 1, 750, 8600, 2026, '2026-01-01 00:00');"
            "INSERT INTO Wydatki VALUES (1, 1, 612.30, 1, '2026-12-03 10:00', 2, 'Biedronka', 0, NULL),"
            " (2, 1, 7198.42, 1, '2026-06-01 10:00', 1, NULL, 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 1, 5000, 1, '2026-12-01 08:00', 1, 'pensja', 0);"));
        fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        fPanel = std::make_unique<TPanelRejestru>();
        fPanel->resize(1100, 600);
        fPanel->UstawProjekt(fProjekt.get());
        fPanel->show();
        // QApplication::focusWidget() is null unless a window of the application is active, and
        // the key helpers depend on it.
        QApplication::setActiveWindow(fPanel.get());
        fPanel->Formularz()->UstawFokus();
    }
    // The panel works with a raw pointer to the project, so it goes first. The hooks are
    // process-wide and one of them captures this fixture, so they must not outlive it.
    void TearDown() override {
        fPanel.reset();
        fProjekt.reset();
        TOknoKomunikatu::UstawOdpowiadajacego({});
        TPoleDaty::Dzis() = [] { return QDate::currentDate(); };
    }

    void Sql(const QString& polecenia) {
        TPolaczenieSQLite polaczenie(fPlik);
        polaczenie.Wykonaj(polecenia);
    }
    // Returns the first column of every row as text. The query already stands on its first row
    // when it is made, so the loop reads before it steps; an empty result gives an empty list.
    QStringList Kolumna(const QString& zapytanie) {
        TPolaczenieSQLite polaczenie(fPlik);
        QStringList wynik;
        for (TZapytanieSQLite z = polaczenie.Zapytanie(zapytanie); !z.Koniec(); z.Nastepny())
            wynik << z.Tekst(0);
        return wynik;
    }
    // One string per expense: id, day, category, amount, savings category, person, comment. The
    // savings column holds the category and not the entry whose balance changed; Salda() shows
    // that. IFNULL is needed because joining NULL with || makes the whole string NULL.
    QStringList Wydatki() {
        return Kolumna(
            QStringLiteral("SELECT Id || ' ' || substr(Data, 1, 10) || ' ' || IdKategoriaWydatki || ' ' || "
                           "printf('%.2f', Ile) || ' ' || IdKategoriaOszczednosci || ' ' || IdOsoba || ' ' "
                           "|| IFNULL(Komentarz, '') FROM Wydatki ORDER BY Id"));
    }
    QStringList Salda() {
        return Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci ORDER BY Id"));
    }

    TFormularzWpisu& F() { return *fPanel->Formularz(); }
    QLineEdit* Data() { return F().PoleDaty(); }
    QLineEdit* Komentarz() { return F().PoleKomentarza(); }
    QLineEdit* Kategoria() { return F().PoleKategorii()->lineEdit(); }
    QLineEdit* Kwota() { return F().PoleKwoty(); }

    // Types into the focused field and moves on with Tab, as a user does.
    void Wpisz(const QString& tekst) {
        // The focus stays where it is, and callers follow with Tab() or Enter(). selectAll matters
        // for fields that are already filled, such as the date, where the keys would otherwise be
        // added to the old text.
        QWidget* pole = QApplication::focusWidget();
        ASSERT_TRUE(pole);
        if (auto* linia = qobject_cast<QLineEdit*>(pole))
            linia->selectAll();
        QTest::keyClicks(pole, tekst);
    }
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    QTemporaryDir fFolder;
    QString fPlik;
    std::unique_ptr<TProjektDB> fProjekt;
    std::unique_ptr<TPanelRejestru> fPanel;
    QStringList fPytania;
};

} // namespace

TEST_F(PanelRejestru, DateKeysMoveTheDayAndTheMonthAndShortDatesMeanTheLatestSuchDay) {
    ASSERT_EQ(QApplication::focusWidget(), Data());
    // Each key starts from the date the previous one left, so the order of the table matters: T
    // gives today, minus goes to the 12th, Page Down to 12 November, plus to the 13th and Page Up
    // back to December.
    const struct {
        Qt::Key klawisz;
        const char* tekst;
    } klawisze[] = {{Qt::Key_T, "13.12.2026"},        {Qt::Key_Minus, "12.12.2026"},
                    {Qt::Key_PageDown, "12.11.2026"}, {Qt::Key_Plus, "13.11.2026"},
                    {Qt::Key_PageUp, "13.12.2026"},   {Qt::Key_D, "13.12.2026"}};
    for (const auto& k : klawisze) {
        QTest::keyClick(Data(), k.klawisz);
        EXPECT_EQ(Data()->text(), QString::fromLatin1(k.tekst)) << k.klawisz;
    }
    Data()->selectAll();
    QTest::keyClicks(Data(), QStringLiteral("5.11"));
    Tab();
    EXPECT_EQ(Data()->text(), QStringLiteral("05.11.2026"));
}

TEST_F(PanelRejestru, AnExpenseTypedByKeyboardLandsWithItsMoneyAndTheLimitLineShowsTheMonth) {
    // A day alone is completed with the current month, so 5 becomes 05.12.2026. The tab order
    // relied on here is date, comment, category, amount.
    Wpisz(QStringLiteral("5"));
    Tab();
    Wpisz(QStringLiteral("Lidl"));
    Tab();
    Wpisz(QStringLiteral("Jedzenie"));
    Tab();
    // Multiplication comes before addition: 12,50 + 3 * 2 is 18,50.
    Wpisz(QStringLiteral("12,50+3*2"));
    // The line already counts the amount being typed. For the month 612,30 / 750 is 81,6 %, shown
    // as 82, and 630,80 / 750 is 84,1 %; for the year 7810,72 / 8600 is 90,8 % and 7829,22 / 8600
    // is 91,04 %, so both show 91.
    EXPECT_EQ(F().LiniaLimitu(),
              QStringLiteral("Jedzenie — grudzień 2026: 612,30 zł z 750,00 zł (82 %), po tym wydatku 84 %; "
                             "rok: 7 810,72 zł z 8 600,00 zł (91 %), po tym wydatku 91 % — blisko limitu"));
    Enter();
    EXPECT_EQ(F().Komunikat(), QStringLiteral("Zapisano wydatek 18,50 zł z 05.12.2026."));
    // Person and savings entry were not touched, so the form's defaults are stored, and the money
    // leaves the first entry: 1000 - 18,50 = 981,50.
    EXPECT_EQ(Wydatki().last(), QStringLiteral("3 2026-12-05 1 18.50 1 1 Lidl"));
    EXPECT_EQ(Salda(), (QStringList{"981.50", "200.00", "50.00"}));
    // The new row is selected, the form ready for the next one, the totals follow.
    const int wiersz = fPanel->Tabela()->currentIndex().row();
    EXPECT_EQ(fPanel->Model()->Id(wiersz), 3);
    EXPECT_TRUE(Kwota()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Data());
    EXPECT_TRUE(fPanel->Sumy().startsWith(
        QStringLiteral("Pokazane: wydatki 7 829,22 zł (3), przychody 5 000,00 zł (1)")))
        << fPanel->Sumy();

    // The limit line now counts the saved expense.
    Tab();
    Tab();
    Wpisz(QStringLiteral("jedzenie"));
    Tab();
    // 630,80 + 44,20 is 675,00, exactly 90 % of 750. The category was typed in lower case and is
    // still recognised.
    Wpisz(QStringLiteral("44,20"));
    EXPECT_TRUE(
        F().LiniaLimitu().contains(QStringLiteral("630,80 zł z 750,00 zł (84 %), po tym wydatku 90 %")))
        << F().LiniaLimitu();
}

TEST_F(PanelRejestru, QuickFillTakesTheLatestEntryWithTheTextAndTheSavingsEntryIsChosenByName) {
    Tab();
    Wpisz(QStringLiteral("Bie"));
    // The signal is emitted directly, in place of picking a text from the completer's list. The
    // entry found by the comment supplies the category, the person and the amount, and the amount
    // is left selected so that the next typing replaces it.
    emit Komentarz()->completer()->activated(QStringLiteral("Biedronka"));
    EXPECT_EQ(Kategoria()->text(), QStringLiteral("Jedzenie"));
    EXPECT_EQ(F().PoleOsoby()->currentText(), QStringLiteral("Ewa Kowalska"));
    EXPECT_EQ(Kwota()->text(), QStringLiteral("612,30"));
    EXPECT_EQ(Kwota()->selectedText(), QStringLiteral("612,30"));
    EXPECT_EQ(QApplication::focusWidget(), Kwota());
    // Paid from the cash box's second entry this time.
    Wpisz(QStringLiteral("20"));
    QComboBox* oszczednosc = F().PoleOszczednosci();
    ASSERT_EQ(oszczednosc->findText(QStringLiteral("Konto")), 0);
    // Konto has a single entry and is listed by its name alone; Gotówka has two, so the comment is
    // added. The choice is entry 3: 50 - 20 = 30, while entry 2 keeps its 200.
    oszczednosc->setCurrentIndex(oszczednosc->findText(QStringLiteral("Gotówka — skarbonka")));
    Enter();
    EXPECT_EQ(Wydatki().last(), QStringLiteral("3 2026-12-13 1 20.00 2 2 Biedronka"));
    EXPECT_EQ(Salda(), (QStringList{"1000.00", "200.00", "30.00"}));
}

TEST_F(PanelRejestru, BadFieldsAreNamedBesideTheFormAndNothingIsWritten) {
    const QStringList przed = Wydatki();
    // One field is wrong in each row. 5-10 is a valid expression with the result -5, so it gets
    // the same message as 0; 31.11 does not exist in the calendar; Jedzeni is only the start of a
    // name and is not completed to Jedzenie.
    const struct {
        const char* data;
        const char* kategoria;
        const char* kwota;
        const char* komunikat;
    } przypadki[] = {
        {"13.12.2026", "Jedzenie", "0", "Kwota: Kwota musi być większa od zera."},
        {"13.12.2026", "Jedzenie", "12,345", "Kwota: Najwyżej dwa miejsca po przecinku."},
        {"13.12.2026", "Jedzenie", "5-10", "Kwota: Kwota musi być większa od zera."},
        {"13.12.2026", "Jedzenie", "", "Kwota: Podaj kwotę."},
        {"31.11.2026", "Jedzenie", "5",
         "Data: nie rozpoznano „31.11.2026”; wpisz np. 5, 5.11 albo 05.11.2026."},
        {"13.12.2026", "Jedzeni", "5", "Kategoria: nie ma kategorii „Jedzeni”."},
        {"13.12.2026", "", "5", "Kategoria: wybierz kategorię."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat);
        Data()->setText(QString::fromUtf8(p.data));
        Kategoria()->setText(QString::fromUtf8(p.kategoria));
        Kwota()->setText(QString::fromUtf8(p.kwota));
        Kwota()->setFocus();
        EXPECT_FALSE(fPanel->Zapisz());
        EXPECT_EQ(F().Komunikat(), QString::fromUtf8(p.komunikat));
        EXPECT_NE(QApplication::focusWidget(), F().PoleOsoby());
    }
    EXPECT_TRUE(fPytania.isEmpty());
    EXPECT_EQ(Wydatki(), przed);
}

TEST_F(PanelRejestru, ARowIsChangedDeletedAndBroughtBackWithItsMoneyEachSavedAtOnce) {
    QTableView* tabela = fPanel->Tabela();
    // Expenses and incomes are numbered separately, and here both have an id 1, so a record is
    // found by its kind and id together; false asks for an expense.
    const int biedronka = fPanel->Model()->Wiersz(false, 1);
    ASSERT_GE(biedronka, 0);
    tabela->setFocus();
    tabela->selectRow(biedronka);
    QTest::keyClick(tabela, Qt::Key_F2);
    EXPECT_EQ(Kwota()->text(), QStringLiteral("612,30"));
    // The old amount is taken out before the new one is added. Counting it twice would give
    // 1224,60 / 750, or 163 %, for an entry that has not changed yet.
    EXPECT_TRUE(F().LiniaLimitu().contains(QStringLiteral("po tej zmianie 82 %"))) << F().LiniaLimitu();
    Wpisz(QStringLiteral("700"));
    Enter();
    EXPECT_EQ(Wydatki().first(), QStringLiteral("1 2026-12-03 1 700.00 1 2 Biedronka"));
    // 612,30 back to the account, 700 taken from it.
    EXPECT_EQ(Salda(), (QStringList{"912.30", "200.00", "50.00"}));

    tabela->setFocus();
    tabela->selectRow(fPanel->Model()->Wiersz(false, 1));
    QTest::keyClick(tabela, Qt::Key_Delete);
    ASSERT_EQ(fPytania.size(), 1);
    EXPECT_EQ(fPytania[0], QStringLiteral("Usunąć wydatek z 03.12.2026 na 700,00 zł („Jedzenie”)?"));
    EXPECT_EQ(Wydatki(), QStringList{"2 2026-06-01 1 7198.42 1 1 "});
    EXPECT_EQ(Salda(), (QStringList{"1612.30", "200.00", "50.00"}));

    // Undo brings the row back as a new row, then the change is undone.
    QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Wydatki().last(), QStringLiteral("3 2026-12-03 1 700.00 1 2 Biedronka"));
    EXPECT_EQ(Salda(), (QStringList{"912.30", "200.00", "50.00"}));
    // This step must reach the row under its new id 3, although the change was made while the id
    // was still 1. The account goes 912,30 + 700 - 612,30 = 1000.
    QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Wydatki().last(), QStringLiteral("3 2026-12-03 1 612.30 1 2 Biedronka"));
    EXPECT_EQ(Salda(), (QStringList{"1000.00", "200.00", "50.00"}));
}

TEST_F(PanelRejestru, ASaveRefusedByALockedFileKeepsWhatWasTypedAndSaysWhy) {
    // A short wait lets the refused save fail quickly instead of holding up the test.
    fProjekt->Polaczenie().UstawCzasOczekiwania(50);
    TPolaczenieSQLite inna(fPlik);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, and keeps it
    // until the ROLLBACK below.
    inna.Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
    Tab();
    Wpisz(QStringLiteral("Orlen"));
    Tab();
    Wpisz(QStringLiteral("Paliwo"));
    Tab();
    Wpisz(QStringLiteral("250"));
    Enter();
    EXPECT_TRUE(F().Komunikat().startsWith(QStringLiteral("Nie zapisano: "))) << F().Komunikat();
    EXPECT_EQ(Kwota()->text(), QStringLiteral("250"));
    EXPECT_EQ(Komentarz()->text(), QStringLiteral("Orlen"));
    inna.Wykonaj(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(fPanel->Model()->rowCount(), 3);
    // The same keys again, once the lock is gone.
    Enter();
    EXPECT_EQ(Wydatki().last(), QStringLiteral("3 2026-12-13 2 250.00 1 1 Orlen"));
}

TEST_F(PanelRejestru, FiltersShowTheirRowsAndTotals) {
    fPanel->UstawOkres(0); // this month
    EXPECT_EQ(fPanel->Model()->rowCount(), 2);
    // The text filter ignores case and works together with the period still set. The totals count
    // only what is shown, so the income drops out of them.
    fPanel->UstawTekstFiltru(QStringLiteral("BIEDR"));
    EXPECT_EQ(fPanel->Model()->rowCount(), 1);
    EXPECT_TRUE(
        fPanel->Sumy().startsWith(QStringLiteral("Pokazane: wydatki 612,30 zł (1), przychody 0,00 zł (0)")))
        << fPanel->Sumy();
    fPanel->UstawTekstFiltru({});
    fPanel->UstawOkres(3); // everything
    EXPECT_EQ(fPanel->Model()->rowCount(), 3);
    // Newest first.
    EXPECT_EQ(fPanel->Model()->Id(0), 1);
    // Expense 1 of 3 December comes first, then the income of 1 December, which also has id 1,
    // then the expense of June.
    EXPECT_TRUE(fPanel->Model()->Przychod(1));
    EXPECT_EQ(fPanel->Model()->Id(2), 2);
}

// An 800×600 screen less the window's frame holds the whole register.
TEST_F(PanelRejestru, FitsASmallScreen) {
    fPanel->resize(780, 480);
    // Pending layout work is done when events run, so the sizes are measured only after that.
    QApplication::processEvents();
    EXPECT_EQ(fPanel->width(), 780);
    EXPECT_LE(fPanel->minimumSizeHint().width(), 780);
    EXPECT_LE(fPanel->minimumSizeHint().height(), 480);
    // Every field of the form stays whole.
    for (QWidget* pole :
         {static_cast<QWidget*>(Data()), static_cast<QWidget*>(Komentarz()),
          static_cast<QWidget*>(F().PoleKategorii()), static_cast<QWidget*>(Kwota()),
          static_cast<QWidget*>(F().PoleOsoby()), static_cast<QWidget*>(F().PoleOszczednosci())}) {
        EXPECT_GE(pole->width(), pole->minimumSizeHint().width()) << pole->objectName();
        // A field's position is relative to its own parent; mapTo turns it into the panel's
        // coordinates so that a field pushed over the edge is noticed.
        EXPECT_TRUE(fPanel->rect().contains(QRect(pole->mapTo(fPanel.get(), QPoint(0, 0)), pole->size())))
            << pole->objectName();
    }
}

// The three pictures of the README, as a user gets there: an expense that
// brings the month close to its limit, a filtered register, an undo. With
// PENNARO_ZRZUTY set to a folder, the window is saved there at each step.
TEST_F(PanelRejestru, TheReadmePicturesShowWhatTheySay) {
    const QString folder = qEnvironmentVariable("PENNARO_ZRZUTY");
    // With the variable unset no picture is written, yet the checks between the steps still run. A
    // failed ASSERT_TRUE here leaves only the lambda.
    const auto zrzut = [&](const char* nazwa) {
        if (!folder.isEmpty()) {
            ASSERT_TRUE(fPanel->grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa)));
        }
    };
    fPanel->resize(1100, 560);
    // Day, comment, category and amount. Those in Jedzenie add 23,17 + 8,40 + 41,07 + 12,99 + 5,50
    // = 91,13 to December's 612,30, giving 703,43.
    const char* wpisy[][4] = {
        {"1", "Lidl", "Jedzenie", "23,17"},     {"2", "Orlen", "Paliwo", "250"},
        {"4", "Piekarnia", "Jedzenie", "8,40"}, {"6", "Biedronka", "Jedzenie", "41,07"},
        {"8", "Orlen", "Paliwo", "180,55"},     {"9", "Rossmann", "Stare", "35"},
        {"10", "Żabka", "Jedzenie", "12,99"},   {"11", "Biedronka", "Jedzenie", "5,50"}};
    for (const auto& w : wpisy) {
        F().PoleDaty()->setText(QString::fromUtf8(w[0]));
        Komentarz()->setText(QString::fromUtf8(w[1]));
        Kategoria()->setText(QString::fromUtf8(w[2]));
        Kwota()->setText(QString::fromUtf8(w[3]));
        ASSERT_TRUE(fPanel->Zapisz()) << F().Komunikat();
    }
    Data()->setFocus();
    Wpisz(QStringLiteral("12"));
    Tab();
    Wpisz(QStringLiteral("Lidl"));
    Tab();
    Wpisz(QStringLiteral("jedzenie"));
    Tab();
    // 19,90 + 4 * 2,5 = 29,90 brings the month to 733,33 of 750, about 98 %, hence the warning.
    Wpisz(QStringLiteral("19,90+4*2,5"));
    EXPECT_TRUE(F().LiniaLimitu().endsWith(QStringLiteral("— blisko limitu"))) << F().LiniaLimitu();
    zrzut("rejestr-wpis.png");
    Enter();

    fPanel->UstawTekstFiltru(QStringLiteral("orlen"));
    EXPECT_EQ(fPanel->Model()->rowCount(), 2);
    EXPECT_TRUE(fPanel->Sumy().startsWith(QStringLiteral("Pokazane: wydatki 430,55 zł (2)")))
        << fPanel->Sumy();
    zrzut("rejestr-filtr.png");

    fPanel->UstawTekstFiltru({});
    fPanel->Tabela()->setFocus();
    // Row 0 is the newest entry, the Lidl expense of 12 December saved above.
    fPanel->Tabela()->selectRow(0);
    QTest::keyClick(fPanel->Tabela(), Qt::Key_Delete);
    ASSERT_TRUE(fPanel->Cofnij());
    EXPECT_EQ(F().Komunikat(), QStringLiteral("Cofnięto usunięcie wydatku."));
    zrzut("rejestr-cofniecie.png");
}

TEST_F(PanelRejestru, WhatIsDueIsCountedAboveTheRowsAndF9BooksItWithThePersonAndEntryChosen) {
    EXPECT_TRUE(fPanel->DoWykonania().isEmpty());
    // The panel lets go of the project before it is destroyed. The rows go in while no project is
    // open, and the new one then loads them.
    fPanel->UstawProjekt(nullptr);
    fProjekt.reset();
    // Yearly orders: one or two occurrences behind, whatever today is.
    const int rok = QDate::currentDate().year();
    // The orders start on 1 January of last year, so that date and this year's are both due: two
    // orders give 2 * 2 = 4. The third order, whose last value is 0, is not counted. The year
    // comes from the real clock, not from the fixed day.
    Sql(QStringLiteral("INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 6, 0, '%1-01-01 00:00', 1),"
                       " (2, 1, 2, 'Internet', 60, 6, 0, '%1-01-01 00:00', 1),"
                       " (3, 1, 1, 'Stare', 60, 6, 0, '%1-01-01 00:00', 0);"
                       "INSERT INTO Plany VALUES (1, 'Remont', 2000, 1, 0, 0, 0, '2020-07-01 00:00', NULL);")
            .arg(rok - 1));
    fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
    fPanel->UstawProjekt(fProjekt.get());
    EXPECT_EQ(fPanel->DoWykonania(), QStringLiteral("Do wykonania: 4 zlecenia stałe, 1 płatność planowana"));

    // The key press returns with the window still open, so it can be looked up as a child of the
    // panel. Its five rows are the 4 occurrences and the plan.
    QTest::keyClick(fPanel->Tabela(), Qt::Key_F9);
    auto* okno = fPanel->findChild<TOknoDoWykonania*>();
    ASSERT_TRUE(okno);
    ASSERT_EQ(okno->Tabela()->rowCount(), 5);
    // Oldest first: the plan of 2020 leads. It is paid by Ewa from the
    // money box rather than the form's defaults.
    EXPECT_TRUE(okno->Tabela()->item(0, 1)->text().contains(QStringLiteral("Remont")));
    auto* osoba = qobject_cast<QComboBox*>(okno->Tabela()->cellWidget(0, 4));
    auto* oszczednosc = qobject_cast<QComboBox*>(okno->Tabela()->cellWidget(0, 5));
    ASSERT_TRUE(osoba && oszczednosc);
    // findData looks for ids: person 2 and, in the next box, savings entry 3. The booked expense
    // stores that entry's category, which is 2.
    osoba->setCurrentIndex(osoba->findData(2));
    oszczednosc->setCurrentIndex(oszczednosc->findData(3));
    // With PENNARO_ZRZUTY set to a folder, the list is saved there for the README.
    if (const QString folder = qEnvironmentVariable("PENNARO_ZRZUTY"); !folder.isEmpty()) {
        EXPECT_TRUE(okno->grab().save(folder + QStringLiteral("/rejestr-do-wykonania.png")));
    }
    okno->accept();
    EXPECT_EQ(F().Komunikat(), QStringLiteral("Zaksięgowano: 4 zlecenia stałe, 1 płatność planowana."))
        << F().Komunikat();
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Wykonany || DodanyDoKolekcji FROM Plany")), QStringList{"11"});
    // The expense carries the plan's own date, not the day of booking.
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT substr(Data, 1, 10) || ' ' || IdKategoriaWydatki || ' ' || "
                               "printf('%.2f', Ile) || ' ' || IdKategoriaOszczednosci || ' ' || IdOsoba || "
                               "' ' || Komentarz FROM Wydatki WHERE Komentarz = 'Remont'")),
        QStringList{"2020-07-01 1 2000.00 2 2 Remont"});
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Komentarz || ' ' || substr(Data, 1, 10) FROM HistoriaZlecenStalych "
                               "ORDER BY Data, Komentarz")),
        (QStringList{
            QStringLiteral("Czynsz %1-01-01").arg(rok - 1), QStringLiteral("Internet %1-01-01").arg(rok - 1),
            QStringLiteral("Czynsz %1-01-01").arg(rok), QStringLiteral("Internet %1-01-01").arg(rok)}));
    // Czynsz takes 2 * 800 from 1000, Internet 2 * 60 from 200 and the plan 2000 from 50; a
    // balance may go below zero.
    EXPECT_EQ(Salda(), (QStringList{"-600.00", "80.00", "-1950.00"}));
    EXPECT_TRUE(fPanel->DoWykonania().isEmpty()) << fPanel->DoWykonania();
    // The expenses are in the register, those of the orders marked as made
    // by a standing order.
    EXPECT_EQ(fPanel->Model()->rowCount(), 3 + 4 + 1);
}

TEST_F(PanelRejestru, TheMedianSuggestionOfACategoryWithoutALimitIsSavedFromTheLimitLine) {
    fPanel->UstawProjekt(nullptr);
    fProjekt.reset();
    QStringList wiersze;
    // Odd months get 180 and even ones 220. Six of the eleven amounts are 180, so the median is
    // 180, while the mean would be about 198 and could not pass for it. The month is padded to two
    // digits to keep the stored date format.
    for (int miesiac = 1; miesiac <= 11; ++miesiac)
        wiersze << QStringLiteral("(%1, 2, %2, 1, '2026-%3-15 10:00', 1, 'Orlen', 0, NULL)")
                       .arg(10 + miesiac)
                       .arg(miesiac % 2 ? 180 : 220)
                       .arg(miesiac, 2, 10, QLatin1Char('0'));
    Sql(QStringLiteral("INSERT INTO Wydatki VALUES ") + wiersze.join(QStringLiteral(", ")) +
        QLatin1Char(';'));
    fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
    fPanel->UstawProjekt(fProjekt.get());
    fPanel->Formularz()->UstawFokus();

    Wpisz(QStringLiteral("12"));
    Tab();
    Wpisz(QStringLiteral("Orlen"));
    Tab();
    Wpisz(QStringLiteral("Paliwo"));
    Tab();
    Wpisz(QStringLiteral("150"));
    QPushButton* sugestia = F().PrzyciskSugestii();
    ASSERT_TRUE(sugestia->isVisible()) << F().LiniaLimitu();
    EXPECT_EQ(sugestia->text(), QStringLiteral("Ustaw limit 180,00 zł/mies. na 2026"));
    sugestia->click();
    // The click writes the limit at once: 180 a month and 0 for the year, for 2026. The limit of
    // category 1 stays as it was.
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT IdKategoriiWydatku || ' ' || MaxMiesiac || ' ' || MaxRok || ' ' || "
                               "RokOgraniczenia FROM Ograniczenia ORDER BY Id")),
        (QStringList{"1 750.0 8600.0 2026", "2 180.0 0.0 2026"}));
    // The typed expense waits in the form, now against the new limit.
    EXPECT_EQ(Kwota()->text(), QStringLiteral("150"));
    EXPECT_FALSE(sugestia->isVisible());
    EXPECT_TRUE(F().LiniaLimitu().contains(QStringLiteral("z 180,00 zł"))) << F().LiniaLimitu();
}
