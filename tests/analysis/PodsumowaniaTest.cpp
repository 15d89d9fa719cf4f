/*
 * Checks the counts, totals, date spans, monthly sums and daily averages that TAnaliza draws from
 * a ledger. Some of these calls sort the ledger's own expense or income list as they work, so
 * several tests read the ids back afterwards and fix the order that is left. The clock of Ksiega
 * stands still, which lets results that depend on now be compared exactly. An analysis over
 * nullptr gives zeros, or no value where the result is optional.
 */
#include "DaneAnalizy.h"

#include <gtest/gtest.h>

using namespace dane;

namespace {

TEST(Podsumowania, CountsAndTotalsTakeEveryStateAndEveryList) {
    Ksiega k;
    // The second expense is marked as deleted and still counts: 2 records and 10.25 + 4.5 = 14.75.
    Dodaj(k.kolekcje, {{1, D(2013, 1, 5), 10.25}, {2, D(2013, 1, 6), 4.5, 1, -1, -1, Z::Usunieto}});
    DodajPrzychody(k.kolekcje, {{1, D(2013, 1, 5), 1000}});
    k.kolekcje.Oszczednosci().push_back(
        std::make_unique<TOszczednosc>(1, 3, 250.0, D(2013, 1, 1), QString(), uint8_t{1}, Z::BezZmian));
    k.kolekcje.KategorieWydatki().push_back(
        std::make_unique<TKategoriaWydatki>(1, QStringLiteral("Dom"), false, Z::BezZmian, 0));
    k.kolekcje.KategorieOszczednosci().push_back(std::make_unique<TKategoriaOszczednosci>(
        3, QStringLiteral("Konto"), false, true, false, Z::BezZmian, 0));
    k.kolekcje.Osoby().push_back(std::make_unique<TOsoba>());
    // Type 0 is counted as an expense plan and type 1 as an income plan, so 2 and 1 of the 3.
    for (int8_t typ : {0, 0, 1})
        k.kolekcje.Plany().push_back(std::make_unique<TPlan>(-1, QStringLiteral("p"), 1, 10.0, D(2013, 2, 1),
                                                             QString(), Z::Dodano, typ));
    k.kolekcje.ZleceniaStaleWydatki().push_back(std::make_unique<TZlecenieStale>());
    k.kolekcje.ZleceniaStalePrzychody().push_back(std::make_unique<TZlecenieStale>());
    k.kolekcje.ZleceniaStalePrzychody().push_back(std::make_unique<TZlecenieStale>());

    const TAnaliza& a = k.analiza;
    EXPECT_EQ(a.WydatkiIlosc(), 2);
    EXPECT_EQ(a.PrzychodyIlosc(), 1);
    EXPECT_EQ(a.OszczednosciIlosc(), 1);
    // Adds up expenses, incomes and savings, 2 + 1 + 1; plans and standing orders stay out. The
    // total amount covers the same three lists: 14.75 + 1000 + 250.
    EXPECT_EQ(a.LacznaIlosc(), 4);
    EXPECT_EQ(a.KategorieWydatkiIlosc(), 1);
    EXPECT_EQ(a.KategoriePrzychodyIlosc(), 0);
    EXPECT_EQ(a.KategorieOszczednosciIlosc(), 1);
    EXPECT_EQ(a.LacznaIloscKategorii(), 2);
    EXPECT_EQ(a.OsobyIlosc(), 1);
    EXPECT_EQ(a.PlanyIlosc(), 3);
    EXPECT_EQ(a.PlanyWydatkiIlosc(), 2);
    EXPECT_EQ(a.PlanyPrzychodyIlosc(), 1);
    EXPECT_EQ(a.ZleceniaStaleWydatkiIlosc(), 1);
    EXPECT_EQ(a.ZleceniaStalePrzychodyIlosc(), 2);
    EXPECT_EQ(a.ZleceniaStaleIlosc(), 3);
    EXPECT_EQ(a.WydatkiKwotaLaczna(), 14.75);
    EXPECT_EQ(a.PrzychodyKwotaLaczna(), 1000);
    EXPECT_EQ(a.OszczednosciKwotaLaczna(), 250);
    EXPECT_EQ(a.LacznaKwota(), 1264.75);

    TAnaliza bez(nullptr);
    EXPECT_EQ(bez.LacznaIlosc(), 0);
    EXPECT_EQ(bez.ZleceniaStaleIlosc(), 0);
    EXPECT_EQ(bez.LacznaKwota(), 0);
    EXPECT_EQ(bez.WydatkiWTymMiesiacu(), 0);
}

TEST(Podsumowania, FirstAndLastDatesAndSpan) {
    // Read on 20 January 2013 at 00:00.
    Ksiega k(D(2013, 1, 20));
    Dodaj(k.kolekcje, {{2, D(2013, 1, 10, 8, 0), 1}, {1, D(2013, 1, 1), 1}, {3, D(2013, 1, 5), 1}});

    // Asking for the first date sorts the expenses oldest first, which the ids on the next line
    // confirm: 1 January, 5 January, 10 January.
    EXPECT_EQ(k.analiza.PierwszyWydatekData(), D(2013, 1, 1));
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 3, 2}));
    // The latest expense is older than now, so now counts.
    EXPECT_EQ(k.analiza.OstatniWydatekData(), D(2013, 1, 20));
    // The span runs from the first expense to the last date, which is now: 1 to 20 January is 19
    // days. The weeks, months and years below divide the same 19 days.
    EXPECT_DOUBLE_EQ(k.analiza.IloscDniZapisanychWydatkow(), 19);
    EXPECT_DOUBLE_EQ(k.analiza.IloscTygodniZapisanychWydatkow(), 19 / 7.0);
    EXPECT_DOUBLE_EQ(k.analiza.IloscMiesiecyZapisanychWydatkow(), 19 / 30.4375);
    EXPECT_DOUBLE_EQ(k.analiza.IloscLatZapisanychWydatkow(), 19 / 365.25);

    // An expense in the future is the last date.
    Dodaj(k.kolekcje, {{4, D(2013, 2, 1, 12, 0), 1}});
    EXPECT_EQ(k.analiza.OstatniWydatekData(), D(2013, 2, 1, 12, 0));

    // Less than a millisecond before now is not earlier than now.
    Ksiega prawieTeraz(D(2013, 1, 20, 12, 0));
    // Half a millisecond is too little to count as earlier, so the stored date itself comes back;
    // at two milliseconds the answer becomes now.
    const TDateTime chwilaWczesniej = D(2013, 1, 20, 12, 0) - OneMillisecond / 2;
    Dodaj(prawieTeraz.kolekcje, {{1, chwilaWczesniej, 1}});
    EXPECT_EQ(prawieTeraz.analiza.OstatniWydatekData(), chwilaWczesniej);
    prawieTeraz.kolekcje.Wydatki()[0]->SetData(D(2013, 1, 20, 12, 0) - 2 * OneMillisecond);
    EXPECT_EQ(prawieTeraz.analiza.OstatniWydatekData(), D(2013, 1, 20, 12, 0));
}

TEST(Podsumowania, WithoutRecordsBothDatesAreNow) {
    const TDateTime teraz = D(2013, 5, 7, 10, 30);
    Ksiega k(teraz);
    EXPECT_EQ(k.analiza.PierwszyWydatekData(), teraz);
    EXPECT_EQ(k.analiza.OstatniWydatekData(), teraz);
    EXPECT_EQ(k.analiza.PierwszyPrzychodData(), teraz);
    EXPECT_EQ(k.analiza.OstatniPrzychodData(), teraz);
    // Exactly 0, because both ends of the span read the same standing clock.
    EXPECT_EQ(k.analiza.IloscDniZapisanychPrzychodow(), 0);

    // With the real clock the two reads are a moment apart.
    TAnaliza bez(nullptr);
    EXPECT_NEAR(bez.IloscDniZapisanychWydatkow(), 0, 1.0 / 24);
}

TEST(Podsumowania, IncomeDatesSortIncomesOldestFirst) {
    Ksiega k(D(2013, 1, 1));
    // Incomes 5 and 4 share a date, and 4 comes out first although 5 was added first: equal dates
    // are ordered by id.
    DodajPrzychody(k.kolekcje, {{5, D(2013, 3, 1), 1}, {6, D(2012, 3, 1), 1}, {4, D(2013, 3, 1), 1}});
    EXPECT_EQ(k.analiza.PierwszyPrzychodData(), D(2012, 3, 1));
    EXPECT_EQ(k.analiza.OstatniPrzychodData(), D(2013, 3, 1));
    EXPECT_EQ(IdPrzychodow(k.kolekcje), (std::vector<int32_t>{6, 4, 5}));
    // The span starts on 1 March 2012, after that year's 29 February, so it is 365 days and not
    // 366.
    EXPECT_DOUBLE_EQ(k.analiza.IloscDniZapisanychPrzychodow(), 365);
}

TEST(Podsumowania, DateRangeText) {
    Ksiega k(D(2013, 1, 1));
    // Added newest first, yet the text runs from the older date to the newer one.
    Dodaj(k.kolekcje, {{1, D(2013, 4, 20, 9, 30), 1}, {2, D(2012, 11, 3, 14, 5), 1}});
    EXPECT_EQ(k.analiza.WydatkiPrzedzialDatStr(), QStringLiteral("2012-11-03 14:05 do 2013-04-20 09:30"));
}

TEST(Podsumowania, CurrentAndPreviousMonth) {
    // 31 March: the month before is February.
    Ksiega k(D(2013, 3, 31, 18, 0));
    // The expense of 23:00 lies after now, 18:00, but is in the same month and counts: 12.5 + 7.5
    // = 20. The one from March 2012 shares only the month's name and is left out.
    Dodaj(k.kolekcje, {{1, D(2013, 3, 1), 12.5},
                       {2, D(2013, 2, 28), 100},
                       {3, D(2013, 3, 31, 23, 0), 7.5},
                       {4, D(2012, 3, 10), 1000}});
    DodajPrzychody(k.kolekcje, {{1, D(2013, 2, 1), 300},
                                {2, D(2013, 2, 28, 23, 59), 20},
                                {3, D(2013, 3, 2), 55},
                                {4, D(2013, 1, 31), 9}});
    EXPECT_EQ(k.analiza.WydatkiWTymMiesiacu(), 20);
    EXPECT_EQ(k.analiza.PrzychodyWTymMiesiacu(), 55);
    // February has no 31st, so this fails if stepping back from 31 March lands in March again. The
    // sum is 300 + 20; the income of 31 January stays out.
    EXPECT_EQ(k.analiza.PrzychodyWMinionymMiesiacu(), 320);
    // No list was reordered.
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(Podsumowania, SumsPerMonthAndTheOrderTheyLeave) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2013, 1, 5), 10}, {2, D(2013, 2, 5), 20}, {3, D(2013, 1, 25), 0.5}});
    DodajPrzychody(k.kolekcje, {{2, D(2013, 2, 5), 3}, {1, D(2013, 1, 5), 4}});

    const auto wydatki = k.analiza.WydatkiWMiesiacu();
    ASSERT_TRUE(wydatki.has_value());
    EXPECT_EQ(*wydatki, (TKwotyWMiesiacach{{QStringLiteral("styczeń 2013"), 10.5},
                                           {QStringLiteral("luty 2013"), 20.0}}));
    // Expenses are left newest first, while the incomes below end with January before February.
    // Code that relies on the order of either list must not assume they agree.
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{2, 3, 1}));

    const auto przychody = k.analiza.PrzychodyWMiesiacu();
    ASSERT_TRUE(przychody.has_value());
    EXPECT_EQ(*przychody,
              (TKwotyWMiesiacach{{QStringLiteral("styczeń 2013"), 4.0}, {QStringLiteral("luty 2013"), 3.0}}));
    EXPECT_EQ(IdPrzychodow(k.kolekcje), (std::vector<int32_t>{1, 2}));

    Ksiega pusta;
    // An empty ledger gives a present but empty result; only the analysis without a container
    // gives none.
    ASSERT_TRUE(pusta.analiza.WydatkiWMiesiacu().has_value());
    EXPECT_TRUE(pusta.analiza.WydatkiWMiesiacu()->isEmpty());
    TAnaliza bez(nullptr);
    EXPECT_FALSE(bez.WydatkiWMiesiacu().has_value());
    EXPECT_FALSE(bez.PrzychodyWMiesiacu().has_value());
}

TEST(Podsumowania, AveragePerDayIsAStepSeriesOverMonthsWithExpenses) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2013, 1, 10), 300}, {2, D(2013, 1, 20), 10}, {3, D(2013, 2, 3), 280}});
    const auto srednie = k.analiza.SrednieWydatkiNaDzien();
    ASSERT_TRUE(srednie.has_value());
    // Each point holds the days counted so far and the average of the month that ends there: 310 /
    // 31 = 10 at day 31, then 280 / 28 = 10 at day 59. The pair {0, 0.0} opens the series.
    EXPECT_EQ(*srednie, (TSrednieNaDzien{{0, 0.0}, {31, 10.0}, {59, 10.0}}));

    // A month with incomes only adds no days; a month with neither is not
    // there at all.
    Ksiega luka;
    Dodaj(luka.kolekcje, {{1, D(2013, 3, 10), 62}, {2, D(2013, 6, 1), 15}});
    DodajPrzychody(luka.kolekcje, {{1, D(2013, 2, 10), 5000}, {2, D(2013, 5, 1), 1}});
    // March is 62 / 31 = 2 and June 15 / 30 = 0.5. The days run 31, then 31 + 30 = 61, as if June
    // followed March directly.
    EXPECT_EQ(*luka.analiza.SrednieWydatkiNaDzien(), (TSrednieNaDzien{{0, 0.0}, {31, 2.0}, {61, 0.5}}));
    EXPECT_EQ(IdWydatkow(luka.kolekcje), (std::vector<int32_t>{2, 1}));
    // Only the expenses' series has been asked for so far, yet the incomes are sorted newest first
    // as well.
    EXPECT_EQ(IdPrzychodow(luka.kolekcje), (std::vector<int32_t>{2, 1}));
    // The incomes' own series: February 5000 / 28, May 1 / 31.
    EXPECT_EQ(*luka.analiza.SredniePrzychodyNaDzien(),
              (TSrednieNaDzien{{0, 0.0}, {28, 5000.0 / 28}, {59, 1.0 / 31}}));

    Ksiega pusta;
    // Unlike the monthly sums, an empty ledger gives no value here, so a caller must test the
    // result before reading it.
    EXPECT_FALSE(pusta.analiza.SrednieWydatkiNaDzien().has_value());
    EXPECT_FALSE(pusta.analiza.SredniePrzychodyNaDzien().has_value());
}

} // namespace
