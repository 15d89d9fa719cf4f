/*
 * Checks how categories are ranked by use, which ids count as used in a year or month, and the
 * calculators for saving, inflation, month names and the rating invitation. Tests that need
 * records or a date build a Ksiega, whose fixed clock makes the expected years and day counts
 * constant. Calculators that need neither run on a TAnaliza over nullptr, which must still answer.
 */
#include "DaneAnalizy.h"

#include "EBlad.h"

#include <gtest/gtest.h>

using namespace dane;

namespace {

void KategoriaWydatkow(TKolekcjeDanych& k, int32_t id, const QString& opis) {
    k.KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(id, opis, false, Z::BezZmian, 0));
}

TEST(NajczesciejUzywane, EqualUsesAreOrderedByDescriptionFromZToA) {
    Ksiega k;
    KategoriaWydatkow(k.kolekcje, 1, QStringLiteral("Auto"));
    KategoriaWydatkow(k.kolekcje, 2, QStringLiteral("Dom"));
    KategoriaWydatkow(k.kolekcje, 3, QStringLiteral("Zdrowie"));
    KategoriaWydatkow(k.kolekcje, 4, QStringLiteral("łódka"));
    // Categories 1 and 2 get three uses each, 3 and 4 one each, so the descriptions alone settle
    // both ties: Dom before Auto, Zdrowie before łódka. By bare code points 'ł' is above 'Z', and
    // 4 would come before 3.
    Dodaj(k.kolekcje, {{1, D(2013, 1, 1), 1, 3},
                       {2, D(2013, 1, 2), 1, 1},
                       {3, D(2013, 1, 3), 1, 2},
                       {4, D(2013, 1, 4), 1, 1},
                       {5, D(2013, 1, 5), 1, 2},
                       {6, D(2013, 1, 6), 1, 1},
                       {7, D(2013, 1, 7), 1, 2},
                       {8, D(2013, 1, 8), 1, 4}});
    // 'łódka' folds to the l's, between 'Dom' and 'Zdrowie'.
    EXPECT_EQ(k.analiza.NajczesciejUzywaneKategorieWydatkow(),
              (TListaParIDWartosc{{2, 3}, {1, 3}, {3, 1}, {4, 1}}));
}

TEST(NajczesciejUzywane, SavingsCountIncomesAndExpensesButNeedIncomes) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2013, 1, 1), 1, 1, -1, 9}, {2, D(2013, 1, 2), 1, 1, -1, 4}});
    // The two expenses name savings 9 and 4, yet without an income the list stays empty.
    EXPECT_TRUE(k.analiza.NajczesciejUzywaneKategorieOszczednosci().empty());
    DodajPrzychody(k.kolekcje, {{1, D(2013, 1, 1), 1, 1, 4}, {2, D(2013, 1, 2), 1, 1, 4}});
    // Savings 4 has one expense and two incomes, so 3 uses; savings 9 has its one expense.
    EXPECT_EQ(k.analiza.NajczesciejUzywaneKategorieOszczednosci(), (TListaParIDWartosc{{4, 3}, {9, 1}}));
    EXPECT_EQ(k.analiza.NajczesciejUzywaneKategoriePrzychodow(), (TListaParIDWartosc{{1, 2}}));
}

TEST(NajczesciejUzywane, EmptyWithoutRecords) {
    Ksiega k;
    EXPECT_TRUE(k.analiza.NajczesciejUzywaneKategorieWydatkow().empty());
    EXPECT_TRUE(k.analiza.NajczesciejUzywaneKategoriePrzychodow().empty());
    TAnaliza bez(nullptr);
    EXPECT_TRUE(bez.NajczesciejUzywaneKategorieWydatkow().empty());
    EXPECT_TRUE(bez.UzyteIDWydatkow().empty());
}

TEST(UzyteID, EachIdOnceInOrderOfFirstUse) {
    Ksiega k;
    // The rows are not in date order: category 3, from 2012, stays second in the result because
    // the position in the list decides, not the date.
    Dodaj(k.kolekcje, {{1, D(2013, 3, 1), 1, 7, -1, 20},
                       {2, D(2012, 3, 1), 1, 3, -1, 21},
                       {3, D(2013, 3, 9), 1, 7, -1, 20},
                       {4, D(2013, 4, 1), 1, 5, -1, 22}});
    DodajPrzychody(k.kolekcje, {{1, D(2013, 3, 1), 1, 8, 23}, {2, D(2013, 3, 2), 1, 6, 21}});

    EXPECT_EQ(k.analiza.UzyteIDWydatkow(), (std::vector<int32_t>{7, 3, 5}));
    EXPECT_EQ(k.analiza.UzyteIDPrzychodow(), (std::vector<int32_t>{8, 6}));
    // Expenses first, then the incomes' new ones.
    EXPECT_EQ(k.analiza.UzyteIDOszczednosci(), (std::vector<int32_t>{20, 21, 22, 23}));

    EXPECT_EQ(k.analiza.PobierzUzyteIDWydatkowWRoku(2013), (std::vector<int32_t>{7, 5}));
    EXPECT_EQ(k.analiza.PobierzUzyteIDOszczednosciWRoku(2012), (std::vector<int32_t>{21}));
    EXPECT_EQ(k.analiza.PobierzUzyteIDPrzychodowWRoku(2012), (std::vector<int32_t>{}));

    const QString marzec = QStringLiteral("marzec 2013");
    EXPECT_EQ(k.analiza.PobierzUzyteIDWydatkowWMiesiacu(marzec), (std::vector<int32_t>{7}));
    EXPECT_EQ(k.analiza.PobierzUzyteIDPrzychodowWMiesiacu(marzec), (std::vector<int32_t>{8, 6}));
    // Here 21 comes from the income of 2 March, as the expense with 21 is from March 2012; so it
    // follows 23, unlike in the list over all years.
    EXPECT_EQ(k.analiza.PobierzUzyteIDOszczednosciWMiesiacu(marzec), (std::vector<int32_t>{20, 23, 21}));
    // Month keys are matched exactly.
    EXPECT_TRUE(k.analiza.PobierzUzyteIDWydatkowWMiesiacu(QStringLiteral("Marzec 2013")).empty());
}

TEST(Kalkulatory, RegularSaving) {
    const TAnaliza a(nullptr);
    EXPECT_DOUBLE_EQ(a.PoliczKwoteRegularnegoOszczedzania(100, 12, 1), 100.81);
    // The first deposit has grown to 100.81; the second is added before the next growth: (100.81 +
    // 100) × 1.0081 = 202.436561.
    EXPECT_DOUBLE_EQ(a.PoliczKwoteRegularnegoOszczedzania(100, 12, 2), 202.436561);
    EXPECT_EQ(a.PoliczKwoteRegularnegoOszczedzania(0, 12, 12), 0);
    EXPECT_EQ(a.PoliczKwoteRegularnegoOszczedzania(-5, 12, 12), 0);
    EXPECT_EQ(a.PoliczKwoteRegularnegoOszczedzania(100, 12, 0), 0);
    // A zero rate is valid and leaves the bare deposits, 3 × 100, while a zero deposit or zero
    // count gives 0.
    EXPECT_EQ(a.PoliczKwoteRegularnegoOszczedzania(100, 0, 3), 300);
}

TEST(Kalkulatory, Inflation) {
    Ksiega k(D(2013, 8, 1));
    const TAnaliza& a = k.analiza;
    // The amount is divided, not reduced by a tenth: 1000 / 1.1 = 909.09, then 1000 / 1.21 =
    // 826.45. The first year comes from the clock.
    EXPECT_EQ(a.PoliczInflacje(1000, 10, 3),
              (TListaParRokKwota{{2013, 1000}, {2014, 909.09}, {2015, 826.45}, {2016, 751.31}}));
    // Each zero argument adds a row of its own, so three zeros give three rows, with the {0, 0} of
    // zero years in the middle. A negative rate or number of years gives an empty list.
    const struct {
        double kwota, procent;
        int lata;
        TListaParRokKwota wynik;
    } przypadki[] = {
        {1000, 10, 0, {{0, 0}}},
        {1000, 0, 3, {{2013, 1000}}},
        {0, 0, 0, {{2013, 0}, {0, 0}, {2013, 0}}},
        {0, 5, 2, {{2013, 0}}},
        {1000, -2, 2, {}},
        {1000, 10, -1, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(a.PoliczInflacje(p.kwota, p.procent, p.lata), p.wynik)
            << p.kwota << " " << p.procent << " " << p.lata;
}

TEST(Kalkulatory, MonthKeysToDates) {
    const TAnaliza a(nullptr);
    EXPECT_TRUE(a.KonwertujListeNazwMiesiecyNaListeDoubli(nullptr).isEmpty());
    // A capital letter is accepted here, although the month lookups of the used ids match their
    // key exactly. Each name becomes the first day of its month.
    const QStringList nazwy{QStringLiteral("luty 2013"), QStringLiteral("Grudzień 1999")};
    EXPECT_EQ(a.KonwertujListeNazwMiesiecyNaListeDoubli(&nazwy),
              (QList<double>{D(2013, 2, 1), D(1999, 12, 1)}));
    // One foreign name makes the whole call throw, even after a good one.
    const QStringList obce{QStringLiteral("luty 2013"), QStringLiteral("February 2013")};
    EXPECT_THROW(a.KonwertujListeNazwMiesiecyNaListeDoubli(&obce), EConvertError);
}

TEST(Kalkulatory, RatingInvitationAfterHalfAYearAndManyRecords) {
    const TDateTime teraz = D(2013, 9, 1, 12, 0);
    // One list alone must hold more than 500 records: 500 expenses and 500 incomes are not enough
    // together. Half of 2013 is 182.5 days, so 183 days pass and 182 do not.
    const struct {
        double dniTemu;
        int wydatki, przychody;
        bool wynik;
    } przypadki[] = {
        {200, 501, 0, true},  {200, 0, 501, true}, {200, 500, 500, false},
        {150, 501, 0, false}, {183, 501, 0, true}, {182, 501, 0, false},
    };
    for (const auto& p : przypadki) {
        Ksiega k(teraz);
        for (int i = 0; i < p.wydatki; ++i)
            Dodaj(k.kolekcje, W{i, D(2013, 1, 1), 1});
        for (int i = 0; i < p.przychody; ++i)
            DodajPrzychody(k.kolekcje, {{i, D(2013, 1, 1), 1}});
        EXPECT_EQ(k.analiza.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(teraz - p.dniTemu), p.wynik)
            << p.dniTemu << " " << p.wydatki << " " << p.przychody;
    }
    // In a leap year half the year is 183 days, and equal is not enough.
    Ksiega przestepny(D(2012, 9, 1));
    for (int i = 0; i < 501; ++i)
        Dodaj(przestepny.kolekcje, W{i, D(2012, 1, 1), 1});
    EXPECT_FALSE(przestepny.analiza.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(D(2012, 9, 1) - 183));
    EXPECT_TRUE(przestepny.analiza.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(D(2012, 9, 1) - 184));
}

} // namespace
