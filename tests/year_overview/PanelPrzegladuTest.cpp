/*
 * Drives the year overview panel through its own controls and checks what reaches the database
 * file, the table, the exports and the message boxes. The fixture joins a project on a temporary
 * file with categories and expenses kept in memory, a clock fixed at 15 March 2026 and an answerer
 * that replies to boxes in the user's place. A test first saves its limits, then builds the panel,
 * then selects a category and applies a suggestion. File contents are read through a separate
 * connection, so a change made in memory alone does not pass for a saved one.
 */
#include "Kontrolka.h"
#include "MalyDysk.h"
#include "TDelegatUdzialu.h"
#include "TKolekcjeDanych.h"
#include "TModelPrzegladu.h"
#include "TOknoKomunikatu.h"
#include "TPanelPrzegladu.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"
#include "TSugestiaLimitu.h"
#include "TTekstPrzegladu.h"
#include "TZapytanieSQLite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The hour is fixed at noon, so only the calendar day distinguishes the fixture's dates.
TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// A ledger on a file whose expenses the test puts in memory; limits go
// through the file, as the panel saves them.
class PanelPrzegladu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("DataFile.dat"));
        fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        // Zegar hands out a reference to the clock the panel reads, so this assignment lasts
        // beyond the test until TearDown sets the real one again.
        TPanelPrzegladu::Zegar() = [] { return D(2026, 3, 15); };
        // Every box is recorded and answered without waiting for a user. The answer is read when
        // the box appears, so a test can change fOdpowiedz between two clicks.
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty.push_back(k);
            return fOdpowiedz;
        });
        K().KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
            1, QStringLiteral("Jedzenie"), false, TTypModyfikacji::BezZmian, 1));
        K().KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
            2, QStringLiteral("Paliwo"), false, TTypModyfikacji::BezZmian, 2));
        // Jedzenie: 100 a month through 2025, then 400 and 700.
        for (int m = 1; m <= 12; ++m)
            Wydatek(1, 100, D(2025, m, 10));
        Wydatek(1, 400, D(2026, 1, 10));
        Wydatek(1, 700, D(2026, 2, 10));
        Wydatek(2, 90, D(2026, 2, 11));
    }
    // The panel goes first, while the project it was given by plain pointer still exists. The
    // answerer captured this fixture, so it must be gone before the fixture is.
    void TearDown() override {
        fPanel.reset();
        TOknoKomunikatu::UstawOdpowiadajacego({});
        TPanelPrzegladu::Zegar() = [] { return Now(); };
    }

    TKolekcjeDanych& K() { return *fProjekt->Kolekcje(); }
    void Wydatek(int32_t kategoria, double ile, TDateTime data) {
        const auto id = static_cast<int32_t>(K().Wydatki().size()) + 1;
        K().Wydatki().push_back(std::make_unique<TWydatek>(id, kategoria, ile, -1, data, -1, QString(),
                                                           TTypModyfikacji::BezZmian, QString(), false));
    }
    // A limit written to the file and read back, as a saved one is.
    void ZapisanyLimit(int32_t kategoria, double miesiac, double rok, uint16_t wRoku) {
        // The new limit is marked as added and the collection as changed, then saved, cleared and
        // read again. Memory then holds it as an unchanged row, and the limits saved by earlier
        // calls come back with it, so calls add up to one row each.
        K().Ograniczenia().push_back(
            std::make_unique<TOgraniczenie>(kategoria, miesiac, rok, wRoku, TTypModyfikacji::Dodano));
        K().SetZmienionoINiezapisanoOgraniczenia(true);
        fProjekt->ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
        // A failed ASSERT ends only this helper; the calling test goes on.
        ASSERT_TRUE(fProjekt->OstatniZapisUdany());
        K().Ograniczenia().clear();
        K().SetZmienionoINiezapisanoOgraniczenia(false);
        fProjekt->WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
    }
    // The limit rows in the file, as "category|monthly|yearly|year".
    QStringList WierszeLimitow() {
        // A connection of its own sees only what was really committed to the file, whatever the
        // project holds in memory.
        TPolaczenieSQLite polaczenie(fPlik);
        TZapytanieSQLite z = polaczenie.Zapytanie(QStringLiteral(
            "SELECT IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia FROM Ograniczenia ORDER BY Id"));
        QStringList wynik;
        // The query already stands on its first row, so the loop tests for the end before it moves
        // on; an empty table gives an empty list.
        for (; !z.Koniec(); z.Nastepny())
            wynik << QStringLiteral("%1|%2|%3|%4")
                         .arg(z.Int(0))
                         .arg(z.Double(1))
                         .arg(z.Double(2))
                         .arg(z.Int(3));
        return wynik;
    }
    // Builds a new panel and destroys the one before, so a reference from an earlier call is no
    // longer valid. Limits saved beforehand are in the collections when the project is handed
    // over.
    TPanelPrzegladu& Panel() {
        fPanel = std::make_unique<TPanelPrzegladu>();
        fPanel->resize(1000, 700);
        fPanel->UstawProjekt(fProjekt.get());
        fPanel->show();
        return *fPanel;
    }
    // Needs a panel with a category selected. The click runs its handler to the end before
    // returning, boxes included, so the file can be checked on the next line.
    void Zastosuj(int sugestia) {
        Kontrolka<QRadioButton>(*fPanel, QStringLiteral("rb_Sugestia%1").arg(sugestia).toLatin1().constData())
            ->setChecked(true);
        Kontrolka<QPushButton>(*fPanel, "btn_ZastosujSugestie")->click();
    }

    QTemporaryDir fFolder;
    QString fPlik;
    std::unique_ptr<TProjektDB> fProjekt;
    // Declared after the project, so it is also destroyed before it should TearDown not run.
    std::unique_ptr<TPanelPrzegladu> fPanel;
    // In order of appearance: the question comes first, and an error, if there is one, after it.
    std::vector<TOknoKomunikatu::TKomunikat> fKomunikaty;
    TOknoKomunikatu::TOdpowiedz fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Tak;
};

} // namespace

TEST_F(PanelPrzegladu, ApplyingASuggestionWritesExactlyOneLimitRow) {
    ZapisanyLimit(2, 80, 0, 2026);
    const QStringList przed = WierszeLimitow();
    ASSERT_EQ(przed, (QStringList{"2|80|0|2026"}));
    TPanelPrzegladu& panel = Panel();
    // The year comes from the replaced clock, as the test never sets it.
    EXPECT_EQ(panel.Rok(), 2026);
    ASSERT_TRUE(panel.WybierzKategorie(1));

    // Declined: nothing written.
    fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Nie;
    Zastosuj(0);
    ASSERT_EQ(fKomunikaty.size(), 1u);
    // The amount offered is (100 + 400 + 700) / 3 = 400; the unfinished March is left out.
    EXPECT_TRUE(fKomunikaty[0].tresc.contains(QStringLiteral("\"Jedzenie\" na rok 2026 na 400,00 zł")))
        << fKomunikaty[0].tresc.toStdString();
    EXPECT_EQ(WierszeLimitow(), przed);

    // The average of the last three months, December 2025 to February 2026.
    fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Tak;
    Zastosuj(0);
    EXPECT_EQ(WierszeLimitow(), (QStringList{"2|80|0|2026", "1|400|0|2026"}));
    // The overview follows: Jedzenie now has a limit.
    const TPrzegladRoku& przeglad = panel.Model()->Przeglad();
    // Two limited categories now: Paliwo from the start and Jedzenie from the click. Jedzenie
    // stands first although its row was written second.
    ASSERT_EQ(przeglad.ZOgraniczeniem().size(), 2);
    EXPECT_EQ(przeglad.ZOgraniczeniem()[0].Opis, QStringLiteral("Jedzenie"));
    EXPECT_EQ(przeglad.ZOgraniczeniem()[0].LimitMiesieczny, 400);
    // Nothing is left waiting for a later save.
    EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());

    // Applying again changes that one row.
    Zastosuj(3);
    EXPECT_EQ(WierszeLimitow(), (QStringList{"2|80|0|2026", "1|100|0|2026"}));
}

// Jedzenie's 1 200 is twelve times 100, so a new monthly 400 takes the yearly limit to 4 800.
// Paliwo's 1 000 is not twelve times 50, so it stays while the monthly limit becomes (0 + 0 + 90)
// / 3 = 30.
TEST_F(PanelPrzegladu, TheYearlyLimitFollowsOnlyWhereItWasDerived) {
    ZapisanyLimit(1, 100, 1200, 2026);
    ZapisanyLimit(2, 50, 1000, 2026);
    TPanelPrzegladu& panel = Panel();
    ASSERT_TRUE(panel.WybierzKategorie(1));
    Zastosuj(0);
    ASSERT_TRUE(panel.WybierzKategorie(2));
    Zastosuj(0);
    // Paliwo's history: nothing before February 2026 but the ledger's months, then 90.
    EXPECT_EQ(WierszeLimitow(), (QStringList{"1|400|4800|2026", "2|30|1000|2026"}));
}

TEST_F(PanelPrzegladu, AYearlyLimitOfTwelveMonthsToTheGroszFollowsTheMonthlyOne) {
    // Twelve times these amounts is not, in binary, the yearly amount the
    // file gives back (12 × 50,05 ≠ 600,60), yet the yearly limit was derived.
    const double miesieczne[] = {50.05, 0.1, 33.33, 19.99, 1234.57, 0.07};
    // Each amount gets a year of its own, from 2010 on, so that every search by category and year
    // finds just the limit saved in that turn.
    uint16_t rok = 2010;
    for (double m : miesieczne) {
        SCOPED_TRACE(m);
        // Rounded to the grosz as a derived yearly limit is: 12 × 0,07 is saved as 0,84.
        ZapisanyLimit(1, m, Zaokraglij(12 * m, -2), rok);
        QString blad;
        // Called without the panel, so no box is shown and the new monthly amount of 100 is given
        // directly.
        ASSERT_TRUE(TSugestiaLimitu::Zastosuj(*fProjekt, 1, rok, 100, blad)) << blad.toStdString();
        const TOgraniczenie* o = K().PobierzOgraniczenieDlaIDKategoriiWydatku(1, rok);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->MaxMiesiac(), 100);
        EXPECT_EQ(o->MaxRok(), 1200);
        ++rok;
    }
    // A yearly limit a grosz off twelve months is the user's own: it stays.
    ZapisanyLimit(1, 50.05, 600.61, rok);
    QString blad;
    ASSERT_TRUE(TSugestiaLimitu::Zastosuj(*fProjekt, 1, rok, 100, blad));
    EXPECT_EQ(K().PobierzOgraniczenieDlaIDKategoriiWydatku(1, rok)->MaxRok(), 600.61);
}

// Another program that holds the file locked makes the save fail: the box
// names the cause, nothing escapes the button, memory keeps the old limit.
TEST_F(PanelPrzegladu, ApplyingASuggestionToALockedFileSaysWhyAndChangesNothing) {
    ZapisanyLimit(1, 100, 1200, 2026);
    // An immediate transaction keeps other writers out, while an exclusive one can shut out
    // readers as well, so the save may fail at different steps.
    for (const char* blokada : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(blokada);
        // The fixture's list outlives the turn of the loop; without this the second turn would
        // count the boxes of the first.
        fKomunikaty.clear();
        TPanelPrzegladu& panel = Panel();
        ASSERT_TRUE(panel.WybierzKategorie(1));
        {
            // The block closes the second connection after its rollback, so the file is free again
            // when WierszeLimitow reads it.
            TPolaczenieSQLite inny(fPlik);
            inny.Wykonaj(QString::fromLatin1(blokada));
            Zastosuj(0);
            inny.Wykonaj(QStringLiteral("ROLLBACK"));
        }
        // The first box asks for consent and the second reports the failure.
        ASSERT_EQ(fKomunikaty.size(), 2u);
        EXPECT_TRUE(fKomunikaty[1].tresc.contains(QStringLiteral("zablokowany przez inny program")))
            << fKomunikaty[1].tresc.toStdString();
        EXPECT_EQ(WierszeLimitow(), QStringList{"1|100|1200|2026"});
        const TOgraniczenie* o = K().PobierzOgraniczenieDlaIDKategoriiWydatku(1, 2026);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->MaxMiesiac(), 100);
        // The limit must not stay marked as changed either, or a later save of the collection
        // could write the refused amount.
        EXPECT_EQ(o->Zmiany(), TTypModyfikacji::BezZmian);
        EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());
        EXPECT_EQ(panel.Model()->Przeglad().ZOgraniczeniem()[0].LimitMiesieczny, 100);
    }
}

// The limits' total stands against the spending of the limited categories
// alone, whatever else is shown; the spending of everything shown has a row
// of its own; the window's CSV holds the rows the window shows.
TEST_F(PanelPrzegladu, TheLimitsTotalCountsOnlyLimitedCategoriesAndTheCsvFollowsTheWindow) {
    ZapisanyLimit(1, 100, 1200, 2026);
    TPanelPrzegladu& panel = Panel();
    auto* pozostale = panel.findChild<QCheckBox*>(QStringLiteral("cb_Pozostale"));
    ASSERT_TRUE(pozostale);
    // The last rows as the user sees them, in the form "category|spent|share". The texts come from
    // the display role, so formatting and rounding are checked along with the sums.
    const auto ostatnie = [&](int ile) {
        QStringList wiersze;
        const TModelPrzegladu& m = *panel.Model();
        for (int w = m.rowCount() - ile; w < m.rowCount(); ++w)
            wiersze << QStringLiteral("%1|%2|%3")
                           .arg(m.data(m.index(w, static_cast<int>(TModelPrzegladu::TKolumna::Kategoria)),
                                       Qt::DisplayRole)
                                    .toString(),
                                m.data(m.index(w, static_cast<int>(TModelPrzegladu::TKolumna::Wydano)),
                                       Qt::DisplayRole)
                                    .toString(),
                                m.data(m.index(w, static_cast<int>(TModelPrzegladu::TKolumna::Udzial)),
                                       Qt::DisplayRole)
                                    .toString());
        return wiersze;
    };
    // Only Jedzenie has a limit: 1 100 of 1 200 rounds to 92 %. Paliwo's 90 enters the second
    // total alone, which has no limit to be a share of.
    const QString zLimitem = QStringLiteral("Razem (kategorie z limitem)|1 100,00 zł|92 %");
    EXPECT_EQ(ostatnie(2),
              (QStringList{zLimitem, QStringLiteral("Razem (wszystkie pokazane)|1 190,00 zł|")}));
    // With the unlimited categories hidden both totals would be equal, and only the one for
    // limited categories remains: Jedzenie and one total make two rows.
    pozostale->setChecked(false);
    EXPECT_EQ(ostatnie(1), QStringList{zLimitem});
    EXPECT_EQ(panel.Model()->rowCount(), 2);

    const QString csv = fFolder.filePath(QStringLiteral("przeglad.csv"));
    ASSERT_TRUE(panel.ZapiszCsv(csv));
    QFile plik(csv);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(plik.readAll());
    EXPECT_FALSE(tresc.contains(QStringLiteral("Paliwo")));
    // The 5425,68 equals 1 100 / 74 × 365, 15 March being the 74th day of the year. Amounts in the
    // CSV are not grouped, unlike those in the window.
    EXPECT_TRUE(tresc.endsWith(
        QStringLiteral("\r\nRazem (kategorie z limitem);100,00;1200,00;1100,00;91,7;0,00;;5425,68;;;;\r\n")))
        << tresc.toStdString();
}

// 89,6 % shows as "90 %": the bar is amber like the figure, not green.
TEST_F(PanelPrzegladu, TheShareBarTakesTheMarkOfThePercentageShown) {
    // 1 100 / 1 227,68 is 0,896.
    ZapisanyLimit(1, 0, 1227.68, 2026);
    TPanelPrzegladu& panel = Panel();
    auto* tabela = panel.findChild<QTableView*>();
    ASSERT_TRUE(tabela);
    // A selected row could be painted in the highlight colour, and the pixel read below would then
    // not be the bar's.
    tabela->clearSelection();
    const QModelIndex udzial = panel.Model()->index(0, static_cast<int>(TModelPrzegladu::TKolumna::Udzial));
    ASSERT_EQ(udzial.data(Qt::DisplayRole).toString(), QStringLiteral("90 %"));
    const QRect pole = tabela->visualRect(udzial);
    const QImage obraz = tabela->viewport()->grab().toImage();
    // Six pixels from the cell's left edge, at half its height, lies within a bar filled to nine
    // tenths. The rectangle and the grabbed picture both use the viewport's coordinates.
    EXPECT_EQ(obraz.pixelColor(pole.left() + 6, pole.center().y()), TDelegatUdzialu::PasekBlisko);
}

TEST_F(PanelPrzegladu, CsvAndPdfOfTheYearShown) {
    TPanelPrzegladu& panel = Panel();
    ASSERT_TRUE(panel.WybierzKategorie(1));
    const QString csv = fFolder.filePath(QStringLiteral("przeglad.csv"));
    ASSERT_TRUE(panel.ZapiszCsv(csv));
    QFile plikCsv(csv);
    ASSERT_TRUE(plikCsv.open(QIODevice::ReadOnly));
    // Compared byte for byte with the text made from the model's own overview, so encoding and
    // line ends count too.
    EXPECT_EQ(plikCsv.readAll(), TTekstPrzegladu::Csv(panel.Model()->Przeglad()));

    const QString pdf = fFolder.filePath(QStringLiteral("przeglad.pdf"));
    // Three rows (two categories and the totals), no category with a limit to chart: one page.
    EXPECT_EQ(panel.ZapiszPdf(pdf), 1);
    QFile plikPdf(pdf);
    ASSERT_TRUE(plikPdf.open(QIODevice::ReadOnly));
    const QByteArray tresc = plikPdf.readAll();
    EXPECT_TRUE(tresc.startsWith("%PDF-"));
    // The character after "Page" is part of each search, because "/Type /Page" alone would also
    // count the "/Type /Pages" node of the page tree.
    EXPECT_EQ(tresc.count("/Type /Page\n") + tresc.count("/Type /Page\r") + tresc.count("/Type /Page "), 1)
        << "pages counted in the file itself";

    const QString xlsx = fFolder.filePath(QStringLiteral("przeglad.xlsx"));
    ASSERT_TRUE(panel.ZapiszXlsx(xlsx));
    QFile plikXlsx(xlsx);
    ASSERT_TRUE(plikXlsx.open(QIODevice::ReadOnly));
    // The four bytes that begin the first entry of a zip file.
    EXPECT_TRUE(plikXlsx.readAll().startsWith("PK\x03\x04")) << "a zip package";

    // A file that cannot be written is reported, not taken for a success.
    EXPECT_FALSE(panel.ZapiszCsv(fFolder.filePath(QStringLiteral("brak/przeglad.csv"))));
}

// An export that does not fit keeps the good file it would have replaced
// and says why.
TEST_F(PanelPrzegladu, AnExportToAFullDiskKeepsTheOldFileAndSaysWhy) {
    TPanelPrzegladu& panel = Panel();
    QTemporaryDir dysk;
    ASSERT_TRUE(dysk.isValid());
    // The function given here reports by its returned text: empty when all went well, otherwise
    // the reasons joined together. The folder serves as the place of the small disk.
    const auto wynik = NaMalymDysku(dysk.path(), "256k", [&] {
        QStringList bledy;
        for (const QString& rozszerzenie :
             {QStringLiteral("csv"), QStringLiteral("xlsx"), QStringLiteral("pdf")}) {
            const QString plik = dysk.filePath(QStringLiteral("przeglad.") + rozszerzenie);
            {
                // The block closes the old file before the disk is filled, so its ten bytes are
                // really stored by then.
                QFile stary(plik);
                if (!stary.open(QIODevice::WriteOnly) || stary.write("dobry plik") != 10)
                    return QStringLiteral("no old file");
            }
            const QString wypelnienie = dysk.filePath(QStringLiteral("wypelnienie"));
            if (!ZapelnijDysk(wypelnienie))
                return QStringLiteral("disk not filled");
            QString blad;
            // ZapiszPdf gives a page count, so more than zero means success; the other two return
            // a plain yes or no.
            const bool zapisano = rozszerzenie == QLatin1String("csv")    ? panel.ZapiszCsv(plik, &blad)
                                  : rozszerzenie == QLatin1String("xlsx") ? panel.ZapiszXlsx(plik, &blad)
                                                                          : panel.ZapiszPdf(plik, &blad) > 0;
            if (zapisano)
                bledy << rozszerzenie + QStringLiteral(": reported success");
            if (!zapisano && blad.isEmpty())
                bledy << rozszerzenie + QStringLiteral(": no reason given");
            // Read back even after a reported failure, since an export that had emptied or
            // shortened the file would show only here.
            QFile stary(plik);
            if (!stary.open(QIODevice::ReadOnly) || stary.readAll() != "dobry plik")
                bledy << rozszerzenie + QStringLiteral(": the old file was replaced");
            // Frees the space again, or the next format could not store its old file.
            QFile::remove(wypelnienie);
        }
        return bledy.join(QStringLiteral("; "));
    });
    // An empty result means the small disk could not be set up, so the export was not tried and
    // the test is skipped, not passed.
    if (!wynik)
        GTEST_SKIP() << "this system does not let a test mount a small file system";
    EXPECT_EQ(*wynik, QString());
}

TEST_F(PanelPrzegladu, ManyCategoriesSpreadTheTableOverPages) {
    // Ids 10 to 74 make 65 categories clear of the fixture's two.
    for (int32_t id = 10; id < 75; ++id) {
        K().KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
            id, QStringLiteral("Kategoria %1").arg(id), false, TTypModyfikacji::BezZmian, id));
        Wydatek(id, 5, D(2026, 1, 5));
    }
    TPanelPrzegladu& panel = Panel();
    // 67 categories and the totals: 68 rows, as many a page as fit, and no category with a limit to chart.
    Kontrolka<QTableView>(panel, "tbl_Przeglad")->setCurrentIndex({});
    EXPECT_EQ(panel.ZapiszPdf(fFolder.filePath(QStringLiteral("dlugi.pdf"))), 3);
}

namespace {

// WCAG's contrast ratio of two colours.
double Kontrast(const QColor& a, const QColor& b) {
    // Relative luminance: each channel is turned from its sRGB value into linear light and
    // weighted by how bright the eye finds it, green most. The weights sum to 1, so white gives 1
    // and black 0.
    const auto jasnosc = [](const QColor& k) {
        const auto liniowa = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * liniowa(k.redF()) + 0.7152 * liniowa(k.greenF()) + 0.0722 * liniowa(k.blueF());
    };
    const double la = jasnosc(a), lb = jasnosc(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. Black
    // on white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The marks are read, not only seen: their text stands out from every
// background it is drawn on, and a screen reader hears the mark in words.
TEST_F(PanelPrzegladu, TheMarksAreReadableAndSaidInWords) {
    // Each text colour is paired with a background it can lie on. A new mark or background colour
    // needs its pairs added here, as the list is not derived from the model.
    const struct {
        const char* Opis;
        QColor Tekst, Tlo;
    } pary[] = {
        {"over the limit on white", TModelPrzegladu::KolorPonad, Qt::white},
        {"near the limit on white", TModelPrzegladu::KolorBlisko, Qt::white},
        {"over the limit on the totals", TModelPrzegladu::KolorPonad, TModelPrzegladu::TloRazem},
        {"near the limit on the totals", TModelPrzegladu::KolorBlisko, TModelPrzegladu::TloRazem},
        {"over the limit on its bar", TModelPrzegladu::KolorPonad, TDelegatUdzialu::PasekPonad},
        {"near the limit on its bar", TModelPrzegladu::KolorBlisko, TDelegatUdzialu::PasekBlisko},
        {"near the limit beside its bar", TModelPrzegladu::KolorBlisko, TDelegatUdzialu::TloPaska},
        {"plain text on the green bar", Qt::black, TDelegatUdzialu::PasekPonizej},
    };
    // 4.5 is the ratio WCAG asks at level AA for text of normal size.
    for (const auto& p : pary)
        EXPECT_GE(Kontrast(p.Tekst, p.Tlo), 4.5) << p.Opis;

    // Jedzenie spent 1 100 of 1 200 by March: 92 %, near its limit.
    ZapisanyLimit(1, 100, 1200, 2026);
    TPanelPrzegladu& panel = Panel();
    const TModelPrzegladu& m = *panel.Model();
    const int wiersz = m.WierszKategorii(1);
    // A negative row would mean that the category is not in the table, and the indexes made from
    // it below would be invalid.
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(
        m.data(m.index(wiersz, static_cast<int>(TModelPrzegladu::TKolumna::Udzial)), Qt::AccessibleTextRole)
            .toString(),
        QStringLiteral("92 %, blisko limitu"));
    // The category cell says its name alone; the mark is spoken with the share.
    EXPECT_EQ(m.data(m.index(wiersz, static_cast<int>(TModelPrzegladu::TKolumna::Kategoria)),
                     Qt::AccessibleTextRole)
                  .toString(),
              QStringLiteral("Jedzenie"));

    // The chart is told in words too.
    ASSERT_TRUE(panel.WybierzKategorie(1));
    const QString opis = Kontrolka<QWidget>(panel, "wykres_Kategorii")->accessibleDescription();
    // January's 400 and February's 700 exceed the monthly 100, while March with nothing spent is
    // read out but not named as over the limit.
    EXPECT_TRUE(opis.startsWith(QStringLiteral("Jedzenie — 2026")) &&
                opis.contains(QStringLiteral("styczeń: 400,00 zł; luty: 700,00 zł; marzec: 0,00 zł")) &&
                opis.endsWith(QStringLiteral("Limit miesięczny: 100,00 zł; ponad limitem: styczeń, luty.")))
        << opis.toStdString();
}
