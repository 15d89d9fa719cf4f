/*
 * Checks the series of amounts per month or year for one category, the records listing such series
 * for the categories in use, the categories with spending limits, and the month list taken from a
 * kept series. The queries share one list of expenses, and many of them sort it as a side effect,
 * so tests check the order of ids as well as the sums. Monthly series are kept between calls,
 * which is why several tests change an expense and ask again. Calls within a test therefore depend
 * on the ones before them.
 */
#include "DaneAnalizy.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace dane;

namespace {

const QString Marzec = QStringLiteral("marzec 2013");
const QString Kwiecien = QStringLiteral("kwiecień 2013");

// Newest first, as loading leaves the list: two expenses of category 3 in
// March, one of category 7 in April.
void MarzecIKwiecien(TKolekcjeDanych& k) {
    // The ids run 3, 2, 1 here, so an order of 1, 2, 3 seen later proves that a query sorted the
    // list.
    Dodaj(k, {{3, D(2013, 4, 1, 9, 0), 100, 7}, {2, D(2013, 3, 20), 10.5, 3}, {1, D(2013, 3, 2), 4.25, 3}});
}

TEST(SerieKategorii, MonthlySeriesHasEveryMonthOfAllExpensesAndLeavesThemOldestFirst) {
    Ksiega k;
    MarzecIKwiecien(k.kolekcje);

    // No expense has category 5, yet March and April appear with 0: the months come from all
    // expenses, and the category only decides what is added.
    const TKwotyWMiesiacach bez = k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(5);
    EXPECT_EQ(bez, (TKwotyWMiesiacach{{Marzec, 0.0}, {Kwiecien, 0.0}}));
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 2, 3}));

    EXPECT_EQ(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3),
              (TKwotyWMiesiacach{{Marzec, 14.75}, {Kwiecien, 0.0}}));
    EXPECT_EQ(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(7),
              (TKwotyWMiesiacach{{Marzec, 0.0}, {Kwiecien, 100.0}}));
}

// Series are kept between calls while the expenses stay as they were; every
// kind of change to them must still show in the next series.
TEST(SerieKategorii, MonthlySeriesFollowsEveryChangeToTheExpenses) {
    Ksiega k;
    MarzecIKwiecien(k.kolekcje);
    auto seria = [&k](int32_t id) { return k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(id); };
    // Looks the expense up by id each time, because a series call may reorder the list and a
    // position would then point at another expense. An unknown id throws, as there is no expense
    // to refer to.
    auto wydatek = [&k](int32_t id) -> TWydatek& {
        for (const auto& w : k.kolekcje.Wydatki())
            if (w->Id() == id)
                return *w;
        throw std::logic_error("no such expense");
    };
    EXPECT_EQ(seria(3), (TKwotyWMiesiacach{{Marzec, 14.75}, {Kwiecien, 0.0}}));

    // March becomes 20.5 + 4.25 = 24.75; a stale series would still show 14.75.
    wydatek(2).SetIle(20.5);
    EXPECT_EQ(seria(3), (TKwotyWMiesiacach{{Marzec, 24.75}, {Kwiecien, 0.0}}));
    // Changing the category moves the 100 of April from series 7 to series 3. April stays in
    // series 7 with 0, since the expense itself still exists.
    wydatek(3).SetIdKategoriaWydatki(3);
    EXPECT_EQ(seria(3), (TKwotyWMiesiacach{{Marzec, 24.75}, {Kwiecien, 100.0}}));
    EXPECT_EQ(seria(7), (TKwotyWMiesiacach{{Marzec, 0.0}, {Kwiecien, 0.0}}));
    // Moving expense 1 from March to April changes two sums at once: March drops to 20.5 and April
    // rises to 100 + 4.25.
    wydatek(1).SetData(D(2013, 4, 2));
    EXPECT_EQ(seria(3), (TKwotyWMiesiacach{{Marzec, 20.5}, {Kwiecien, 104.25}}));
    Dodaj(k.kolekcje, {{4, D(2013, 5, 1), 1, 7}});
    EXPECT_EQ(seria(7),
              (TKwotyWMiesiacach{{Marzec, 0.0}, {Kwiecien, 0.0}, {QStringLiteral("maj 2013"), 1.0}}));
    // The previous call left the list oldest first, so the last element is expense 4, the only one
    // in May. Removing it must remove the month too, not leave it with 0.
    k.kolekcje.Wydatki().pop_back();
    EXPECT_EQ(seria(7), (TKwotyWMiesiacach{{Marzec, 0.0}, {Kwiecien, 0.0}}));
}

// The series is added up while the list's order is checked; a list that
// turns out to need sorting, even one whose ends look sorted, must start
// the sums again.
TEST(SerieKategorii, MonthlySeriesIsTheSameWhateverOrderTheListStartsIn) {
    // Must start in ascending id order: next_permutation stops after the last arrangement, so only
    // a sorted start visits all 24. Among them is 1, 3, 2, 4, whose ends are in order while its
    // middle is not.
    std::vector<W> wydatki{{1, D(2013, 3, 2), 4.25, 3},
                           {2, D(2013, 3, 20), 10.5, 3},
                           {3, D(2013, 4, 1, 9, 0), 100, 7},
                           {4, D(2013, 4, 2), 0.5, 3}};
    do {
        // A new book for each arrangement, so that neither a kept series nor an already sorted
        // list carries over.
        Ksiega k;
        for (const W& w : wydatki)
            Dodaj(k.kolekcje, w);
        EXPECT_EQ(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3),
                  (TKwotyWMiesiacach{{Marzec, 14.75}, {Kwiecien, 0.5}}));
        EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 2, 3, 4}));
    } while (std::next_permutation(wydatki.begin(), wydatki.end(),
                                   [](const W& a, const W& b) { return a.id < b.id; }));
}

TEST(SerieKategorii, ExpenseWithoutMonthKeyBelongsToNoMonth) {
    Ksiega k;
    MarzecIKwiecien(k.kolekcje);
    // Past 31 December 9999: the date has no month key.
    Dodaj(k.kolekcje, {{9, 2958466.5, 1000, 3}});
    // The 1000 belongs to category 3 but appears nowhere: it is not added to a neighbouring month,
    // and no entry with an empty key is created.
    EXPECT_EQ(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3),
              (TKwotyWMiesiacach{{Marzec, 14.75}, {Kwiecien, 0.0}}));
}

TEST(SerieKategorii, MonthFollowsTheRoundedMillisecond) {
    Ksiega k;
    // A quarter of a millisecond before midnight of 31 March is shown as 1 April, so
    // it is an April expense.
    const TDateTime prawiePolnoc = D(2013, 4, 1) - OneMillisecond / 4;
    // Cutting the time off instead of rounding it would put both expenses in March, giving 3 there
    // and no April at all.
    Dodaj(k.kolekcje, {{1, D(2013, 3, 5), 1, 3}, {2, prawiePolnoc, 2, 3}});
    EXPECT_EQ(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3),
              (TKwotyWMiesiacach{{Marzec, 1.0}, {Kwiecien, 2.0}}));
}

// The months come from the incomes alone: January and February, without the March and April of the
// expenses. January has only category 6 and so shows 0 for category 4, while February adds 50 + 5.
TEST(SerieKategorii, IncomeSeriesUsesIncomeMonthsAndCategory) {
    Ksiega k;
    MarzecIKwiecien(k.kolekcje);
    DodajPrzychody(k.kolekcje,
                   {{12, D(2013, 2, 10), 50, 4}, {11, D(2013, 1, 10), 20, 6}, {13, D(2013, 2, 1), 5, 4}});
    EXPECT_EQ(
        k.analiza.PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(4),
        (TKwotyWMiesiacach{{QStringLiteral("styczeń 2013"), 0.0}, {QStringLiteral("luty 2013"), 55.0}}));
    EXPECT_EQ(IdPrzychodow(k.kolekcje), (std::vector<int32_t>{11, 13, 12}));
    // The expenses are not touched.
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{3, 2, 1}));
}

TEST(SerieKategorii, YearlySeriesHasEveryYearOfAllExpenses) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2011, 5, 1), 10, 3},
                       {2, D(2013, 1, 1), 7, 4},
                       {3, D(2012, 3, 1), 2.5, 3},
                       {4, D(2011, 12, 31, 23, 59), 1, 3}});
    // The expense at 23:59 on 31 December still counts in 2011, making 10 + 1 = 11. The year 2013
    // has only category 4 and is listed with 0.
    EXPECT_EQ(k.analiza.PobierzWydatkiWRokuDlaOkreslonejKategorii(3),
              (TKwotyWLatach{{2011, 11.0}, {2012, 2.5}, {2013, 0.0}}));
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 4, 3, 2}));
}

TEST(SerieKategorii, WithoutExpensesSeriesAreEmpty) {
    Ksiega k;
    EXPECT_TRUE(k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3).isEmpty());
    EXPECT_TRUE(k.analiza.PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(3).isEmpty());
    EXPECT_TRUE(k.analiza.PobierzWydatkiWRokuDlaOkreslonejKategorii(3).isEmpty());
    EXPECT_TRUE(k.analiza.GetWydatkiDlaKategoriiWMiesiacu().empty());
    EXPECT_TRUE(k.analiza.GetWydatkiDlaKategoriiWRoku().empty());
    // An empty list gives an empty dictionary, no container none at all.
    const auto naMiesiac = k.analiza.PobierzWydatkiNaMiesiacWRoku(2013);
    ASSERT_TRUE(naMiesiac.has_value());
    EXPECT_TRUE(naMiesiac->isEmpty());

    TAnaliza bezKolekcji(nullptr);
    EXPECT_FALSE(bezKolekcji.PobierzWydatkiNaMiesiacWRoku(2013).has_value());
    EXPECT_TRUE(bezKolekcji.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(3).isEmpty());
    EXPECT_TRUE(bezKolekcji.PobierzWydatkiWRokuDlaOkreslonejKategorii(3).isEmpty());
    EXPECT_TRUE(bezKolekcji.GetWydatkiDlaKategoriiWMiesiacu().empty());
    EXPECT_TRUE(bezKolekcji.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(2013).empty());
}

// The result holds one record per category and month, also where the amount is 0. Categories are
// ordered by the list as it stands when the call begins, even though the call leaves it sorted
// oldest first, so repeating the query can change the order of the records.
TEST(SerieKategorii, RecordsPerCategoryFollowFirstUseInTheListAsFound) {
    Ksiega k;
    MarzecIKwiecien(k.kolekcje);
    const auto lista = k.analiza.GetWydatkiDlaKategoriiWMiesiacu();
    // Stops the test on a wrong size, since the loop below indexes a table of four rows.
    ASSERT_EQ(lista.size(), 4u);
    // Category 7 comes first: the newest-first list meets it first.
    const struct {
        int32_t id;
        QString miesiac;
        double kwota;
    } oczekiwane[] = {{7, Marzec, 0}, {7, Kwiecien, 100}, {3, Marzec, 14.75}, {3, Kwiecien, 0}};
    for (size_t i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i]->IDKategoriiWydatkow(), oczekiwane[i].id) << i;
        EXPECT_EQ(lista[i]->Miesiac(), oczekiwane[i].miesiac) << i;
        EXPECT_EQ(lista[i]->Kwota(), oczekiwane[i].kwota) << i;
    }
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{1, 2, 3}));

    // Now the list is oldest first and meets category 3 first. The year does
    // not narrow the list.
    const auto naRok = k.analiza.PobierzWydatkiDlaKategoriiWMiesiacuNaRok(1999);
    ASSERT_EQ(naRok.size(), lista.size());
    for (size_t i = 0; i < lista.size(); ++i) {
        // Shifting by two of the four rows swaps the category blocks: i = 0 reads row 2, category
        // 3 in March, and i = 2 reads row 0, category 7 in March.
        EXPECT_EQ(naRok[i]->IDKategoriiWydatkow(), oczekiwane[(i + 2) % 4].id) << i;
        EXPECT_EQ(naRok[i]->Miesiac(), oczekiwane[(i + 2) % 4].miesiac) << i;
        EXPECT_EQ(naRok[i]->Kwota(), oczekiwane[(i + 2) % 4].kwota) << i;
    }
}

TEST(SerieKategorii, YearRecordsPerCategory) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2012, 3, 1), 5, 8}, {2, D(2013, 3, 1), 6, 2}, {3, D(2013, 4, 1), 1.5, 8}});
    const auto lista = k.analiza.GetWydatkiDlaKategoriiWRoku();
    ASSERT_EQ(lista.size(), 4u);
    const struct {
        int32_t id;
        uint16_t rok;
        double kwota;
    } oczekiwane[] = {{8, 2012, 5}, {8, 2013, 1.5}, {2, 2012, 0}, {2, 2013, 6}};
    for (size_t i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i]->IDKategoriiWydatkow(), oczekiwane[i].id) << i;
        EXPECT_EQ(lista[i]->Rok(), oczekiwane[i].rok) << i;
        EXPECT_EQ(lista[i]->Kwota(), oczekiwane[i].kwota) << i;
    }
}

TEST(SerieKategorii, MonthlyTotalsOfOneYearLeaveExpensesNewestFirst) {
    Ksiega k;
    Dodaj(k.kolekcje, {{1, D(2013, 3, 2), 4.25, 3},
                       {2, D(2012, 3, 20), 99, 3},
                       {3, D(2013, 4, 1), 100, 7},
                       {4, D(2013, 3, 20), 10.5, 9}});
    const auto wynik = k.analiza.PobierzWydatkiNaMiesiacWRoku(2013);
    ASSERT_TRUE(wynik.has_value());
    // March adds categories 3 and 9 together, 4.25 + 10.5 = 14.75. The 99 from March 2012 is left
    // out of the sums, but that expense is still sorted with the rest, to the end of the list.
    EXPECT_EQ(*wynik, (TKwotyWMiesiacach{{Marzec, 14.75}, {Kwiecien, 100.0}}));
    EXPECT_EQ(IdWydatkow(k.kolekcje), (std::vector<int32_t>{3, 4, 1, 2}));
}

// A maximum of 0 counts as no limit. For the year 2014, category 6 is therefore skipped; for a
// month of 2014, category 2 is. Categories keep the order of their first matching limit and appear
// once, so the second entry for category 4 adds nothing.
TEST(SerieKategorii, CategoriesWithLimits) {
    Ksiega k;
    auto limit = [&k](int32_t kategoria, double maxMiesiac, double maxRok, uint16_t rok) {
        k.kolekcje.Ograniczenia().push_back(
            std::make_unique<TOgraniczenie>(kategoria, maxMiesiac, maxRok, rok, TTypModyfikacji::BezZmian));
    };
    limit(4, 100, 1200, 2014);
    limit(2, 0, 500, 2014);
    limit(4, 0, 900, 2014); // the same category again
    limit(6, 50, 0, 2014);  // monthly only
    limit(3, 70, 800, 2013);

    EXPECT_EQ(k.analiza.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(2014),
              (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(k.analiza.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(QStringLiteral("marzec 2014")),
              (std::vector<int32_t>{4, 6}));
    // Only the limit from 2013 applies: the year in the month key selects the limits.
    EXPECT_EQ(k.analiza.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(Marzec),
              (std::vector<int32_t>{3}));
    EXPECT_TRUE(k.analiza.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(2015).empty());
}

// The month keys of the list as it stands, each at its first appearance:
// what walking the list would give.
QStringList MiesiacePoKolei(const TKolekcjeDanych& k) {
    QStringList wynik;
    QSet<QString> znane;
    for (const auto& w : k.Wydatki()) {
        const QString klucz = w->Miesiac();
        // Keys are compared case-folded but returned as first written; an expense with an empty
        // key is skipped.
        if (!klucz.isEmpty() && !znane.contains(klucz.toCaseFolded())) {
            znane.insert(klucz.toCaseFolded());
            wynik.append(klucz);
        }
    }
    return wynik;
}

struct TPrzypadekMiesiecy {
    const char* nazwa;
    std::vector<W> wydatki;
    // Whether the list sorted newest first is exactly the series' walk
    // reversed, so the months must come without a walk.
    bool bezPrzegladania;
};

// Half a millisecond before February: one moment with midnight, ordered by id.
const TDateTime KoniecStycznia = D(2013, 1, 31, 23, 59, 59, 999) + OneMillisecond / 2;

// With ids deciding a shared moment, the second case runs 1, 3, 5 in time order and 5, 3, 1 newest
// first. Both list January before February, so reversing the month list would be wrong. In the
// third case two expenses share the moment and the id, so nothing fixes their order and a walk is
// needed. In the last, NaN compares false with every number, yet the two sort orders must still be
// exact reverses.
const TPrzypadekMiesiecy PrzypadkiMiesiecy[] = {
    {"months of two years",
     {{1, D(2012, 11, 5), 1},
      {2, D(2013, 2, 1), 2},
      {3, D(2012, 12, 31, 23, 59), 3},
      {4, D(2013, 1, 1), 4},
      {5, D(2013, 2, 28), 5}},
     true},
    // February's only expense sorts before January's last one in time order
    // and after it newest first: the two orders do not list the months as
    // each other's reverse.
    {"a moment across a month's edge",
     {{1, D(2013, 1, 10), 1}, {5, KoniecStycznia, 2}, {3, D(2013, 2, 1), 3}},
     true},
    {"equal ids in one moment",
     {{7, D(2013, 3, 31, 23, 59, 59, 999) + OneMillisecond / 2, 1},
      {7, D(2013, 4, 1), 2},
      {2, D(2013, 3, 2), 3}},
     false},
    {"dates without a month key and before 1900",
     {{1, std::numeric_limits<double>::quiet_NaN(), 1},
      {2, D(1899, 12, 30), 2},
      {3, -700.25, 3},
      {4, D(2013, 5, 5), 4},
      {5, 1e300, 5}},
     true},
};

TEST(SerieKategorii, MonthsTakenFromTheKeptSeriesAreTheWalksOwnInEitherOrder) {
    for (const TPrzypadekMiesiecy& przypadek : PrzypadkiMiesiecy) {
        SCOPED_TRACE(przypadek.nazwa);
        Ksiega k;
        for (const W& w : przypadek.wydatki)
            Dodaj(k.kolekcje, w);
        QStringList miesiace;
        EXPECT_FALSE(k.analiza.MiesiaceWydatkowBezPrzegladania(miesiace)) << "no series kept yet";

        // Any category would do: the call is made to have a series kept and the list sorted oldest
        // first.
        k.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(1);
        ASSERT_TRUE(k.analiza.MiesiaceWydatkowBezPrzegladania(miesiace));
        EXPECT_EQ(miesiace, MiesiacePoKolei(k.kolekcje));

        k.kolekcje.PosortujWydatki();
        // Emptied so that months from the first answer cannot pass for the second one.
        miesiace.clear();
        const bool bezPrzegladania = k.analiza.MiesiaceWydatkowBezPrzegladania(miesiace);
        EXPECT_EQ(bezPrzegladania, przypadek.bezPrzegladania);
        // After a false result the list of months is not an answer, so it is not compared.
        if (bezPrzegladania) {
            EXPECT_EQ(miesiace, MiesiacePoKolei(k.kolekcje));
        }

        // Changing just an amount alters no month, but it still ends the use of the kept series,
        // so the query must refuse until a new one is built.
        k.kolekcje.Wydatki().front()->SetIle(1000);
        EXPECT_FALSE(k.analiza.MiesiaceWydatkowBezPrzegladania(miesiace)) << "after a change";
    }
}

} // namespace
