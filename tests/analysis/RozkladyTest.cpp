/*
 * Checks totals and counts of expenses and incomes grouped by weekday, person, savings category
 * and category, for the whole book, one year or one month. A test fills the collections of a fresh
 * Ksiega, queries its analiza and compares the result exactly. Some queries also reorder the
 * shared list, so the tests read the ids back afterwards, and the order of calls inside a test
 * matters.
 */
#include "DaneAnalizy.h"

#include <gtest/gtest.h>

using namespace dane;

namespace {

// 4 March 2013 was a Monday.
TDateTime Dzien(int dzienTygodnia, int tydzien = 0) {
    // Weekdays count from Sunday 1 to Saturday 7. Monday 2 gives (2 + 5) % 7 = 0, so 4 March;
    // Sunday 1 gives 6, so 10 March, the end of that same week.
    const int przesuniecie = (dzienTygodnia + 5) % 7; // Monday 0 .. Sunday 6
    return D(2013, 3, 4) + przesuniecie + 7 * tydzien;
}

// Amounts sort highest first, but their difference is first rounded to a whole number. When that
// gives 0 the lower weekday number wins, so 10 on Monday stays ahead of 10.4 on Friday.
TEST(Rozklady, WeekdaysWithinHalfAUnitAreOrderedByNumber) {
    ASSERT_EQ(DayOfWeek(Dzien(2)), 2);
    ASSERT_EQ(DayOfWeek(Dzien(1)), 1);
    const struct {
        double poniedzialek, piatek;
        TListaParIDWartosc wynik;
    } przypadki[] = {
        {10, 10.4, {{2, 10}, {6, 10.4}}},
        {10, 10.6, {{6, 10.6}, {2, 10}}},
        // A difference of exactly a half rounds to the even 0.
        {10, 10.5, {{2, 10}, {6, 10.5}}},
        // 1.5 rounds to 2.
        {10, 11.5, {{6, 11.5}, {2, 10}}},
        {12, 10, {{2, 12}, {6, 10}}},
    };
    for (const auto& p : przypadki) {
        Ksiega k;
        // Friday is added first and has the lower id, so a result with Monday in front cannot come
        // from insertion order or ids.
        Dodaj(k.kolekcje, {{1, Dzien(6), p.piatek}, {2, Dzien(2), p.poniedzialek}});
        EXPECT_EQ(k.analiza.KwotaWydatkowNaDzienTygodnia(), p.wynik) << p.poniedzialek << " " << p.piatek;
    }
}

// Values and counts rank the same days differently: Saturday leads by amount with one expense of
// 40, Wednesday by count with three expenses of 1. The 0.99 added to the last date is a late hour,
// which must not push it into Thursday.
TEST(Rozklady, WeekdayValuesAndCounts) {
    Ksiega k;
    // Sunday twice (2 + 3), Wednesday three times (1 each), Saturday once (40).
    Dodaj(k.kolekcje, {{1, Dzien(1), 2},
                       {2, Dzien(4), 1},
                       {3, Dzien(1, 1), 3},
                       {4, Dzien(4, 1), 1},
                       {5, Dzien(7), 40},
                       {6, Dzien(4, 2) + 0.99, 1}});
    EXPECT_EQ(k.analiza.KwotaWydatkowNaDzienTygodnia(), (TListaParIDWartosc{{7, 40}, {1, 5}, {4, 3}}));
    EXPECT_EQ(k.analiza.IloscWydatkowNaDzienTygodnia(), (TListaParIDWartosc{{4, 3}, {1, 2}, {7, 1}}));
    // All of them fall in March.
    EXPECT_EQ(k.analiza.PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(QStringLiteral("marzec 2013")),
              (TListaParIDWartosc{{4, 3}, {1, 2}, {7, 1}}));
    // Month keys match by case: a capital M finds nothing.
    EXPECT_TRUE(
        k.analiza.PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(QStringLiteral("Marzec 2013")).empty());
    EXPECT_EQ(k.analiza.PobierzKwoteWydatkowNaDzienTygodniaWRoku(2013),
              (TListaParIDWartosc{{7, 40}, {1, 5}, {4, 3}}));
    EXPECT_TRUE(k.analiza.PobierzKwoteWydatkowNaDzienTygodniaWRoku(2012).empty());
    EXPECT_EQ(k.analiza.PobierzIloscWydatkowNaDzienTygodniaWRoku(2013),
              (TListaParIDWartosc{{4, 3}, {1, 2}, {7, 1}}));
    EXPECT_EQ(k.analiza.PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(QStringLiteral("marzec 2013")),
              (TListaParIDWartosc{{7, 40}, {1, 5}, {4, 3}}));

    DodajPrzychody(k.kolekcje, {{1, Dzien(3), 100}, {2, Dzien(3, 1), 0.25}});
    EXPECT_EQ(k.analiza.KwotaPrzychodowNaDzienTygodnia(), (TListaParIDWartosc{{3, 100.25}}));
    EXPECT_EQ(k.analiza.IloscPrzychodowNaDzienTygodnia(), (TListaParIDWartosc{{3, 2}}));
    // Weekday queries leave the order alone.
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

// An empty collection and a missing one differ only for the dictionary queries: the first gives an
// empty dictionary, the second no value. Weekday lists are empty either way.
TEST(Rozklady, WithoutRecordsWeekdayListsAreEmpty) {
    Ksiega k;
    EXPECT_TRUE(k.analiza.KwotaWydatkowNaDzienTygodnia().empty());
    EXPECT_TRUE(k.analiza.IloscPrzychodowNaDzienTygodnia().empty());
    TAnaliza bez(nullptr);
    EXPECT_TRUE(bez.KwotaWydatkowNaDzienTygodnia().empty());
    EXPECT_FALSE(bez.WydatkiNaOsobe().has_value());
    EXPECT_FALSE(bez.WydatkiPoKategoriiWydatkow().has_value());
    EXPECT_FALSE(bez.PrzychodyPoKategoriiPrzychodow().has_value());
    ASSERT_TRUE(k.analiza.WydatkiNaOsobe().has_value());
    EXPECT_TRUE(k.analiza.WydatkiNaOsobe()->isEmpty());
}

// The last two numbers of a record are the person and the savings category. Person 3 has 30 + 20 =
// 50 over both years. The list is added out of date order, so ids 2, 3, 1 show that the query
// sorted it.
TEST(Rozklady, PerPersonAndPerSavingsCategoryLeaveExpensesOldestFirst) {
    Ksiega k;
    Dodaj(k.kolekcje, {{3, D(2013, 3, 9), 30, 1, 3, 11},
                       {1, D(2013, 4, 1), 7, 1, 5, 12},
                       {2, D(2012, 3, 1), 20, 1, 3, 11}});
    const auto naOsobe = k.analiza.WydatkiNaOsobe();
    ASSERT_TRUE(naOsobe.has_value());
    EXPECT_EQ(*naOsobe, (TKwotyDlaID{{3, 50.0}, {5, 7.0}}));
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{2, 3, 1}));

    EXPECT_EQ(*k.analiza.PobierzWydatkiNaOsobeWRoku(2013), (TKwotyDlaID{{3, 30.0}, {5, 7.0}}));
    EXPECT_EQ(*k.analiza.PobierzWydatkiNaOsobeWMiesiacu(QStringLiteral("marzec 2012")),
              (TKwotyDlaID{{3, 20.0}}));
    EXPECT_EQ(*k.analiza.WydatkiPoKategoriiOszczednosci(), (TKwotyDlaID{{11, 50.0}, {12, 7.0}}));
    EXPECT_EQ(*k.analiza.PobierzWydatkiPoKategoriiOszczednosciWRoku(2012), (TKwotyDlaID{{11, 20.0}}));
    // The dictionary is present but empty, because the capital K matches no month key.
    EXPECT_TRUE(
        k.analiza.PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(QStringLiteral("Kwiecień 2013"))->isEmpty());
    EXPECT_EQ(*k.analiza.PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(QStringLiteral("kwiecień 2013")),
              (TKwotyDlaID{{12, 7.0}}));
}

TEST(Rozklady, PerCategoryLeavesTheListByCategoryHighestFirst) {
    Ksiega k;
    Dodaj(k.kolekcje, {{4, D(2013, 3, 1), 1.5, 2},
                       {2, D(2013, 3, 2), 10, 9},
                       {3, D(2012, 3, 3), 2, 2},
                       {1, D(2013, 4, 4), 0.25, 2}});
    // Category 2 adds up 1.5 + 2 + 0.25 = 3.75; for 2013 alone the 2 from 2012 drops out, leaving
    // 1.75.
    EXPECT_EQ(*k.analiza.WydatkiPoKategoriiWydatkow(), (TKwotyDlaID{{2, 3.75}, {9, 10.0}}));
    // Category 9 first, then category 2 by id ascending.
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_EQ(*k.analiza.PobierzWydatkiPoKategoriiWydatkowWRoku(2013), (TKwotyDlaID{{2, 1.75}, {9, 10.0}}));
    EXPECT_EQ(*k.analiza.PobierzWydatkiPoKategoriiWydatkowWMiesiacu(QStringLiteral("marzec 2013")),
              (TKwotyDlaID{{2, 1.5}, {9, 10.0}}));

    DodajPrzychody(k.kolekcje,
                   {{1, D(2013, 1, 1), 5, 3}, {2, D(2013, 1, 2), 6, 8}, {3, D(2013, 1, 3), 7, 3}});
    EXPECT_EQ(*k.analiza.PrzychodyPoKategoriiPrzychodow(), (TKwotyDlaID{{3, 12.0}, {8, 6.0}}));
    // Incomes follow the same rule: category 8 first, then category 3 with ids 1 and 3.
    EXPECT_EQ(IdPrzychodow(k.kolekcje), (std::vector<int32_t>{2, 1, 3}));
}

} // namespace
