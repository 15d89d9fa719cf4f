#include "KsiegaPrzegladu.h"
#include "TPrzegladRoku.h"
#include "TTekstPrzegladu.h"

#include <gtest/gtest.h>

using namespace dane;
using TStan = TPozycjaPrzegladu::TStan;

namespace {

// A small household: categories with and without limits, hand-worked sums.
class PrzegladRoku : public KsiegaPrzegladu {
protected:
    TPrzegladRoku Policz(uint16_t rok, TDateTime teraz, bool ukryte = false) {
        return TPrzegladRoku::Policz(k, {rok, teraz, ukryte});
    }
    static QStringList Opisy(const QVector<TPozycjaPrzegladu>& lista) {
        QStringList wynik;
        for (const auto& p : lista)
            wynik << p.Opis;
        return wynik;
    }
};

} // namespace

TEST_F(PrzegladRoku, MonthAndYearEdgesFallWhereTheMonthKeysPutThem) {
    Kategoria(1, "Jedzenie");
    Limit(1, 100, 0, 2013);
    Wydatek(1, 1, D(2012, 12, 31, 23, 59, 59, 999));
    Wydatek(1, 2, D(2013, 1, 1));
    Wydatek(1, 4, D(2013, 1, 31, 23, 59));
    Wydatek(1, 8, D(2013, 2, 1));
    Wydatek(1, 16, D(2013, 12, 31, 23, 59, 59, 999));
    Wydatek(1, 32, D(2014, 1, 1));
    // Half a millisecond before midnight already reads as the next day.
    Wydatek(1, 64, EncodeDate(2013, 3, 1) - 0.4 * OneMillisecond);
    const TPrzegladRoku p = Policz(2013, D(2020, 1, 1));
    ASSERT_EQ(p.ZOgraniczeniem().size(), 1);
    const TPozycjaPrzegladu& j = p.ZOgraniczeniem()[0];
    EXPECT_EQ(j.Miesiace[0], 6);
    EXPECT_EQ(j.Miesiace[1], 8);
    EXPECT_EQ(j.Miesiace[2], 64);
    EXPECT_EQ(j.Miesiace[11], 16);
    EXPECT_EQ(j.WydanoWRoku, 94);
    EXPECT_EQ(j.MiesiacePoprzedniegoRoku[11], 1);
    EXPECT_FALSE(p.BiezacyRok());
    EXPECT_FALSE(j.Prognoza.has_value());
    EXPECT_FALSE(j.WydanoWBiezacymMiesiacu.has_value());
}

TEST_F(PrzegladRoku, LimitsMakeThePlanAndTheMarks) {
    Kategoria(1, "Tylko miesięczny");
    Kategoria(2, "Tylko roczny");
    Kategoria(3, "Bez limitu");
    Kategoria(4, "Zero");
    Kategoria(5, "Inny rok");
    Limit(1, 100, 0, 2013);
    Limit(2, 0, 1000, 2013);
    Limit(4, 0, 0, 2013);
    Limit(5, 50, 600, 2012);
    for (int m = 1; m <= 12; ++m)
        Wydatek(1, m == 3 ? 150 : 95, D(2013, m, 10)); // 11 × 95 + 150 = 1195 of a 1200 plan
    Wydatek(1, 120, D(2013, 7, 11));                   // July: 215
    Wydatek(2, 1001, D(2013, 5, 5));
    Wydatek(3, 7, D(2013, 5, 5));
    Wydatek(5, 9, D(2013, 5, 5));
    const TPrzegladRoku p = Policz(2013, D(2020, 1, 1));
    EXPECT_EQ(Opisy(p.ZOgraniczeniem()), (QStringList{"Tylko miesięczny", "Tylko roczny"}));
    EXPECT_EQ(Opisy(p.Pozostale()), (QStringList{"Bez limitu", "Inny rok"}));

    const TPozycjaPrzegladu& miesieczny = p.ZOgraniczeniem()[0];
    EXPECT_EQ(miesieczny.PlanRoczny(), 1200);
    EXPECT_DOUBLE_EQ(*miesieczny.Udzial(), 1315.0 / 1200);
    EXPECT_EQ(miesieczny.StanUdzialu(), TStan::Ponad);
    EXPECT_EQ(miesieczny.MiesiacePonadLimit, (QVector<int>{3, 7}));

    const TPozycjaPrzegladu& roczny = p.ZOgraniczeniem()[1];
    EXPECT_EQ(roczny.PlanRoczny(), 1000);
    EXPECT_EQ(roczny.StanUdzialu(), TStan::Ponad);
    EXPECT_TRUE(roczny.MiesiacePonadLimit.isEmpty()); // no monthly limit to be over

    const TPozycjaPrzegladu& bez = p.Pozostale()[0];
    EXPECT_FALSE(bez.Udzial().has_value());
    EXPECT_EQ(bez.StanUdzialu(), TStan::Brak);
    // The other year's limit does not count in 2013.
    EXPECT_EQ(p.Pozostale()[1].LimitMiesieczny, 0);

    // Totals: the plans of the two limited categories and their spending.
    EXPECT_EQ(p.Razem().Plan, 2200);
    EXPECT_EQ(p.Razem().WydanoWgPlanu, 1315 + 1001);
    EXPECT_EQ(p.Razem().WydanoWRoku, 1315 + 1001 + 7 + 9);
    EXPECT_EQ(p.Razem().LimitMiesieczny, 100);
}

// The mark follows the percentage as the overview shows it, in whole
// percent: 89,6 % shows "90 %" and is close, never green beside it.
TEST_F(PrzegladRoku, CloseToTheLimitFromNinetyPercentAsShown) {
    struct Przypadek {
        double wydano;
        TStan stan;
    } przypadki[] = {{0, TStan::Brak},          {894.99, TStan::Brak},  {896, TStan::Blisko},
                     {899.99, TStan::Blisko},   {900, TStan::Blisko},   {1000, TStan::Blisko},
                     {1000.004, TStan::Blisko}, {1000.01, TStan::Ponad}};
    for (const auto& c : przypadki) {
        TPozycjaPrzegladu p;
        p.LimitRoczny = 1000;
        p.Plan = p.PlanRoczny();
        p.WydanoWRoku = p.WydanoWgPlanu = c.wydano;
        EXPECT_EQ(p.StanUdzialu(), c.stan) << c.wydano;
    }
}

TEST_F(PrzegladRoku, ProjectionRunsThePaceSoFarToTheYearsEnd) {
    Kategoria(1, "Jedzenie");
    Limit(1, 0, 3650, 2013);
    Wydatek(1, 10, D(2013, 1, 1, 8));
    Wydatek(1, 355, D(2013, 6, 1));
    Wydatek(1, 1000, D(2013, 12, 31, 20));
    struct Przypadek {
        TDateTime teraz;
        double prognoza, biezacy;
    } przypadki[] = {
        {D(2013, 1, 1, 12), 10 * 365.0, 10},       // day 1 of 365
        {D(2013, 7, 2, 12), 365 * 365.0 / 183, 0}, // day 183
        {D(2013, 12, 31, 23, 59), 1365, 1000},     // day 365: what was spent
    };
    for (const auto& c : przypadki) {
        const TPrzegladRoku p = Policz(2013, c.teraz);
        ASSERT_TRUE(p.BiezacyRok());
        const TPozycjaPrzegladu& j = p.ZOgraniczeniem()[0];
        ASSERT_TRUE(j.Prognoza.has_value());
        EXPECT_DOUBLE_EQ(*j.Prognoza, c.prognoza);
        EXPECT_EQ(*j.WydanoWBiezacymMiesiacu, c.biezacy);
    }
    // A future-dated expense counts in the year but not in the pace.
    const TPrzegladRoku lipiec = Policz(2013, D(2013, 7, 2, 12));
    EXPECT_EQ(lipiec.ZOgraniczeniem()[0].WydanoWRoku, 1365);
    EXPECT_EQ(lipiec.ZOgraniczeniem()[0].StanPrognozy(), TStan::Brak);
}

TEST_F(PrzegladRoku, SuggestionsFromTheCompleteMonthsBeforeTheReference) {
    Kategoria(1, "Jedzenie");
    Kategoria(2, "Inne");
    Limit(1, 100, 0, 2014);
    // The ledger starts in March 2013 (another category's expense).
    Wydatek(2, 1, D(2013, 3, 5));
    const double kwoty[] = {0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}; // April..December 2013 = 10..90
    for (int m = 4; m <= 12; ++m)
        Wydatek(1, kwoty[m - 1], D(2013, m, 15));
    Wydatek(1, 1000, D(2014, 1, 10));
    Wydatek(1, 500, D(2014, 2, 10));

    // A past year: the twelve months before January 2014, only ten of them in the ledger.
    const TPrzegladRoku przeszly = Policz(2014, D(2020, 1, 1));
    const TPozycjaPrzegladu& rok = przeszly.ZOgraniczeniem()[0];
    EXPECT_EQ(rok.MiesiaceHistorii, 10);
    EXPECT_DOUBLE_EQ(*rok.Srednia3, 80);
    EXPECT_DOUBLE_EQ(*rok.Srednia6, 65);
    EXPECT_DOUBLE_EQ(*rok.Srednia12, 45); // (0 + 10 + ... + 90) / 10, March counted as 0
    EXPECT_DOUBLE_EQ(*rok.Mediana12, 45); // between 40 and 50

    // The current year: the months before the current one, January 2014 included.
    const TPrzegladRoku wBiezacym = Policz(2014, D(2014, 2, 20));
    const TPozycjaPrzegladu& biezacy = wBiezacym.ZOgraniczeniem()[0];
    EXPECT_EQ(biezacy.MiesiaceHistorii, 11);
    EXPECT_DOUBLE_EQ(*biezacy.Srednia3, (1000 + 90 + 80) / 3.0);
    EXPECT_DOUBLE_EQ(*biezacy.Mediana12, 50);
}

TEST_F(PrzegladRoku, NoHistoryGivesNoSuggestion) {
    Kategoria(1, "Jedzenie");
    Limit(1, 100, 0, 2013);
    Wydatek(1, 50, D(2013, 1, 10));
    const TPrzegladRoku przeglad = Policz(2013, D(2013, 1, 20));
    const TPozycjaPrzegladu& p = przeglad.ZOgraniczeniem()[0];
    EXPECT_EQ(p.MiesiaceHistorii, 0);
    EXPECT_FALSE(p.Srednia3.has_value());
    EXPECT_FALSE(p.Mediana12.has_value());
}

TEST_F(PrzegladRoku, HiddenCategoriesOnlyWhenAskedAndDeletedNever) {
    Kategoria(1, "Widoczna");
    Kategoria(2, "Ukryta", true);
    k.KategorieWydatki().push_back(
        std::make_unique<TKategoriaWydatki>(3, QStringLiteral("Usunięta"), false, Z::Usunieto, 10));
    for (int32_t id : {1, 2, 3})
        Wydatek(id, 5, D(2013, 5, 5));
    EXPECT_EQ(Opisy(Policz(2013, D(2013, 6, 1)).Pozostale()), (QStringList{"Widoczna"}));
    EXPECT_EQ(Opisy(Policz(2013, D(2013, 6, 1), true).Pozostale()), (QStringList{"Ukryta", "Widoczna"}));
}

TEST_F(PrzegladRoku, YearsOfExpensesAndLimitsWithTheCurrentOne) {
    Kategoria(1, "Jedzenie");
    Wydatek(1, 5, D(2011, 5, 5));
    Wydatek(1, 5, D(2011, 6, 5));
    Limit(1, 10, 0, 2016);
    EXPECT_EQ(TPrzegladRoku::Lata(k, D(2014, 3, 3)), (std::vector<uint16_t>{2011, 2014, 2016}));
}

TEST_F(PrzegladRoku, CsvForSpreadsheetsByteForByte) {
    Kategoria(1, "Jedzenie");
    Kategoria(2, "=SUMA(A1); \"x\"");
    Limit(1, 100, 1000, 2013);
    Wydatek(1, 1234.5, D(2013, 1, 10));
    Wydatek(2, 0.1, D(2013, 2, 10));
    const QByteArray csv = TTekstPrzegladu::Csv(Policz(2013, D(2014, 1, 1)));
    const QByteArray oczekiwany =
        "\xEF\xBB\xBF"
        "Kategoria;Limit miesięczny;Limit roczny;Wydano w roku;Wykorzystanie planu [%];Bieżący miesiąc;"
        "Miesiące ponad limit;Prognoza na koniec roku;Średnia 3 m-cy;Średnia 6 m-cy;Średnia 12 m-cy;"
        "Mediana 12 m-cy\r\n"
        // 123.45 % as the double it is, a hair below the half.
        "Jedzenie;100,00;1000,00;1234,50;123,4;;1;;;;;\r\n"
        "\"'=SUMA(A1); \"\"x\"\"\";;;0,10;;;;;;;;\r\n"
        // The limits stand against the spending of their own categories; the
        // spending of all comes on a row of its own.
        "Razem (kategorie z limitem);100,00;1000,00;1234,50;123,4;;;;;;;\r\n"
        "Razem (wszystkie pokazane);;;1234,60;;;;;;;;\r\n";
    EXPECT_EQ(csv, oczekiwany);
    // With the others left out, as the window may show it: one total.
    const QByteArray bezPozostalych = TTekstPrzegladu::Csv(Policz(2013, D(2014, 1, 1)), false);
    EXPECT_FALSE(bezPozostalych.contains("SUMA"));
    EXPECT_TRUE(
        bezPozostalych.endsWith("\r\nRazem (kategorie z limitem);100,00;1000,00;1234,50;123,4;;;;;;;\r\n"));
    EXPECT_FALSE(bezPozostalych.contains("wszystkie pokazane"));
}

// A spreadsheet skips a leading tab or line break and runs what follows as
// a formula: such a description stays a text too.
TEST_F(PrzegladRoku, DescriptionsThatASpreadsheetWouldRunStayTexts) {
    const struct {
        const char* opis;
        const char* pole;
    } przypadki[] = {
        {"=1+1", "'=1+1"},        {"+48 600", "'+48 600"}, {"-5", "'-5"},
        {"@SUMA", "'@SUMA"},      {"\t=1+1", "'\t=1+1"},   {"\r=1+1", "\"'\r=1+1\""},
        {"Jedzenie", "Jedzenie"}, {"a=b", "a=b"},
    };
    int32_t id = 0;
    for (const auto& p : przypadki) {
        Kategoria(++id, p.opis);
        Wydatek(id, 1, D(2013, 1, 10));
    }
    const QByteArray csv = TTekstPrzegladu::Csv(Policz(2013, D(2014, 1, 1)));
    for (const auto& p : przypadki)
        EXPECT_TRUE(csv.contains("\n" + QByteArray(p.pole) + ";;;1,00;")) << p.opis;
}

TEST_F(PrzegladRoku, TextTableIsAligned) {
    Kategoria(1, "Jedzenie");
    Kategoria(2, "Kino");
    Limit(1, 100, 0, 2013);
    Wydatek(1, 50, D(2013, 1, 10));
    Wydatek(2, 7.5, D(2013, 1, 11));
    const QString tabela = TTekstPrzegladu::Tabela(Policz(2013, D(2013, 1, 20)));
    const QStringList linie = tabela.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 9);
    EXPECT_EQ(linie[0], QStringLiteral("Przegląd roku 2013"));
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("Kategoria  ")));
    EXPECT_TRUE(linie[1].contains(QStringLiteral("  Limit miesięczny  Limit roczny  Wydano w roku")));
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("-----")));
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("Jedzenie   ")));
    EXPECT_TRUE(linie[4].startsWith(QStringLiteral("-----")));
    EXPECT_TRUE(linie[5].startsWith(QStringLiteral("Kino       ")));
    EXPECT_TRUE(linie[6].startsWith(QStringLiteral("-----")));
    EXPECT_TRUE(linie[7].startsWith(QStringLiteral("Razem (kategorie z limitem)  ")));
    EXPECT_EQ(linie[7].indexOf(QStringLiteral("50,00")) + 5,
              linie[1].indexOf(QStringLiteral("Wydano w roku")) + 13);
    EXPECT_TRUE(linie[8].startsWith(QStringLiteral("Razem (wszystkie pokazane)  ")));
    EXPECT_TRUE(linie[8].contains(QStringLiteral("57,50"))) << linie[8];
    // Figures end under the end of their header.
    const qsizetype koniecWydano = linie[1].indexOf(QStringLiteral("Wydano w roku")) + 13;
    EXPECT_EQ(linie[3].indexOf(QStringLiteral("50,00")) + 5, koniecWydano);
    EXPECT_EQ(linie[5].indexOf(QStringLiteral("7,50")) + 4, koniecWydano);
    // The current month's share of the plan: 50 of 1200 is 4,2 %.
    EXPECT_TRUE(linie[3].contains(QStringLiteral("  4,2  ")));
}

// Next year chosen in December: December is not over, so the suggestions
// come from the complete months up to November, never from what December
// has spent so far.
TEST_F(PrzegladRoku, AFutureYearsSuggestionsCountOnlyCompleteMonths) {
    Kategoria(1, "Jedzenie");
    Limit(1, 100, 0, 2027);
    for (int m = 1; m <= 11; ++m)
        Wydatek(1, 100, D(2026, m, 10));
    Wydatek(1, 332.71, D(2026, 12, 5));
    // A copy: the overview computed here ends with the statement.
    const TPozycjaPrzegladu p = Policz(2027, D(2026, 12, 13)).ZOgraniczeniem()[0];
    EXPECT_EQ(p.MiesiaceHistorii, 11);
    EXPECT_DOUBLE_EQ(*p.Srednia3, 100);
    EXPECT_DOUBLE_EQ(*p.Mediana12, 100);
    EXPECT_EQ(TPrzegladRoku::OkresHistorii(p, 2027, D(2026, 12, 13)),
              QStringLiteral("styczeń–listopad 2026"));
    // The months before the ledger's first expense do not count.
    Wydatek(1, 5, D(2025, 6, 1));
    const TPozycjaPrzegladu przeszly = Policz(2026, D(2027, 3, 1)).Pozostale()[0];
    EXPECT_EQ(TPrzegladRoku::OkresHistorii(przeszly, 2026, D(2027, 3, 1)),
              QStringLiteral("czerwiec–grudzień 2025"));
    const TPozycjaPrzegladu biezacy = Policz(2026, D(2026, 3, 5)).Pozostale()[0];
    EXPECT_EQ(TPrzegladRoku::OkresHistorii(biezacy, 2026, D(2026, 3, 5)),
              QStringLiteral("czerwiec 2025–luty 2026"));
    // Two years ahead, no complete month lies in the two years it looks at.
    Limit(1, 100, 0, 2028);
    EXPECT_EQ(Policz(2028, D(2026, 12, 13)).ZOgraniczeniem()[0].MiesiaceHistorii, 0);
}

// The median of an even count is the exact mean of the middle two in half
// grosze, a half rounded to even, whatever the binary sums said.
TEST_F(PrzegladRoku, AMedianOnAHalfGroszRoundsToEven) {
    struct {
        double a, b;
        double mediana;
    } const przypadki[] = {
        {265.83, 265.84, 265.84}, {265.84, 265.85, 265.84}, {0.36, 0.37, 0.36}, {0.35, 0.36, 0.36}};
    for (const auto& c : przypadki) {
        k.Wydatki().clear();
        k.KategorieWydatki().clear();
        k.Ograniczenia().clear();
        Kategoria(1, "Jedzenie");
        Limit(1, 100, 0, 2014);
        // Each month's sum made of three parts, as a long session leaves it.
        Wydatek(1, c.a - 0.3, D(2013, 11, 10));
        Wydatek(1, 0.1, D(2013, 11, 11));
        Wydatek(1, 0.2, D(2013, 11, 12));
        Wydatek(1, c.b, D(2013, 12, 10));
        const TPozycjaPrzegladu p = Policz(2014, D(2020, 1, 1)).ZOgraniczeniem()[0];
        EXPECT_EQ(WGroszach(*p.Mediana12), WGroszach(c.mediana)) << c.a << " " << c.b;
    }
}
