// The series are computed by grouping records by month in one pass. These
// tests hold them against the plain algorithm (every month walks the whole
// list and compares month keys as texts) on random ledgers: the same keys,
// the same sums to the last bit and the same list order left behind.

#include "DaneAnalizy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace dane;

namespace {

// The order in which the generated lists stand before a test starts. The whole suite runs once per
// value, because the sums and the order of first use both depend on how the list stands.
enum class Kolejnosc { Losowa, NajnowszePierwsze, NajstarszePierwsze };

// These texts become part of the test names, so they must differ from each other and hold only
// letters, digits or underscores. A value added to the enum without its own case would be called
// NajstarszePierwsze too.
const char* Nazwa(Kolejnosc k) {
    switch (k) {
    case Kolejnosc::Losowa:
        return "Losowa";
    case Kolejnosc::NajnowszePierwsze:
        return "NajnowszePierwsze";
    default:
        return "NajstarszePierwsze";
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// enum. With it, failure messages show the name instead of a number or raw bytes.
void PrintTo(Kolejnosc k, std::ostream* os) {
    *os << Nazwa(k);
}

// Dates mostly over five years, with clusters on one moment, neighbours less
// than a millisecond apart, times a hair before midnight at month ends (shown
// as the next day), dates around 30 December 1899 (negative day counts) and
// dates past year 9999 that have no month key.
TDateTime LosowaData(std::mt19937& g) {
    // One draw out of 100 picks the kind of date: 3% past year 9999, 5% around the zero day, 6%
    // just before a month ends, 6% on the cluster and the remaining 80% plain. The same draw also
    // varies the fractions below.
    std::uniform_int_distribution<int> rodzaj(0, 99);
    std::uniform_int_distribution<int> rok(2010, 2014), miesiac(1, 12), dzien(1, 28), minuta(0, 24 * 60 - 1);
    const int r = rodzaj(g);
    if (r < 3)
        return 2958466.0 + std::uniform_real_distribution<double>(0, 100)(g);
    if (r < 8)
        return std::uniform_real_distribution<double>(-40, 40)(g);
    // The last day of the month plus one is the following midnight, and r from 8 to 13 takes off a
    // whole, a half, a third or a quarter of a millisecond. For r = 11 that is 1 / (1 + 3), a
    // quarter.
    if (r < 14) {
        const int y = rok(g), m = miesiac(g);
        return DayNumber(y, m, DaysInMonth(y, m)) + 1 - OneMillisecond / (1 + (r % 4));
    }
    // With r from 14 to 19, r % 3 adds 0, 1/3 or 2/3 of a millisecond, which gives many equal
    // dates and others that differ by less than a millisecond. Sorting has to treat such ties
    // alike in both ledgers.
    if (r < 20)
        return D(2012, 6, 30, 23, 59, 59, 999) + (r % 3) * OneMillisecond / 3;
    // Days stop at 28, so each combination of year and month drawn here is a valid date.
    return D(rok(g), miesiac(g), dzien(g)) + minuta(g) * OneMinute;
}

// Fills both lists from one generator, so the same seed, count and order give the same ledger
// again. An extra draw anywhere shifts all values after it.
void Generuj(TKolekcjeDanych& k, uint32_t ziarno, int ilosc, Kolejnosc kolejnosc) {
    std::mt19937 g(ziarno);
    // Ids come from half as many values as there are records, so with 3000 records some ids must
    // repeat. The count must be at least 2, or the id range is empty.
    std::uniform_int_distribution<int> kategoria(1, 8), grosze(-5000, 500000), id(1, ilosc / 2);
    for (int i = 0; i < ilosc; ++i) {
        // Amounts run from -50.00 to 5000.00, and one in seven gets an extra 0.001. Most such
        // fractions have no exact binary form, so adding them in another order can change the last
        // bits of a sum, which is what the comparison is to notice.
        const double ile = grosze(g) / 100.0 + (i % 7 == 0 ? 1e-3 : 0);
        // The running number goes in as the comment. It is unique within the list, and Znaczniki
        // later uses it to tell records apart even when their dates are equal.
        k.Wydatki().push_back(std::make_unique<TWydatek>(id(g), kategoria(g), ile, kategoria(g),
                                                         LosowaData(g), kategoria(g), QString::number(i),
                                                         TTypModyfikacji::BezZmian, QString(), false));
        k.Przychody().push_back(std::make_unique<TPrzychod>(id(g), kategoria(g), ile * 1.5, -1, LosowaData(g),
                                                            -1, QString::number(i), TTypModyfikacji::BezZmian,
                                                            false));
    }
    // Both shuffles draw from the generator that made the records, so the seed fixes the two
    // orders as well.
    if (kolejnosc == Kolejnosc::Losowa) {
        std::shuffle(k.Wydatki().begin(), k.Wydatki().end(), g);
        std::shuffle(k.Przychody().begin(), k.Przychody().end(), g);
    } else if (kolejnosc == Kolejnosc::NajnowszePierwsze) {
        k.PosortujWydatki();
        k.PosortujPrzychody();
    } else {
        k.PosortujWydatkiPoDacieMalejaco();
        k.PosortujPrzychodyPoDacieMalejaco();
    }
}

// Lists the records' numbers in their present order. Two ledgers from the same seed give equal
// lists only if their records stand in the same places, ties included.
template <class Lista> QStringList Znaczniki(const Lista& lista) {
    QStringList z;
    for (const auto& r : lista)
        z.append(r->Komentarz());
    return z;
}

// ---- The plain algorithms -----------------------------------------------------

TKwotyWMiesiacach WzorzecWydatkiWMiesiacu(TKolekcjeDanych& k, int32_t id) {
    TKwotyWMiesiacach wynik;
    // Fetched before the summing starts. The collection is passed as non-const, and any reordering
    // done by this call has to be in place before the amounts are added.
    const QStringList miesiace = k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 0);
    for (const QString& klucz : miesiace) {
        double suma = 0;
        for (const auto& w : k.Wydatki())
            if (w->IdKategoriaWydatki() == id && TekstyRowneBezWielkosciLiter(w->Miesiac(), klucz))
                suma += w->Ile();
        // A month without a record of this category is still inserted, with 0. For category 9,
        // which is not generated, the result has all the months and each is 0.
        wynik.insert(klucz, suma);
    }
    return wynik;
}

TKwotyWMiesiacach WzorzecPrzychodyWMiesiacu(TKolekcjeDanych& k, int32_t id) {
    TKwotyWMiesiacach wynik;
    const QStringList miesiace = k.PobierzNazwyMiesiecyZKolekcji(TTabele::Przychody, 0);
    for (const QString& klucz : miesiace) {
        double suma = 0;
        for (const auto& p : k.Przychody())
            if (p->IdKategoriaPrzychody() == id && TekstyRowneBezWielkosciLiter(p->Miesiac(), klucz))
                suma += p->Ile();
        wynik.insert(klucz, suma);
    }
    return wynik;
}

// The yearly counterpart compares year numbers instead of texts. Years in which the category has
// no record stay in the result with 0.
TKwotyWLatach WzorzecWydatkiWRoku(TKolekcjeDanych& k, int32_t id) {
    TKwotyWLatach wynik;
    for (uint16_t rok : k.PobierzLataZKolekcji(TTabele::Wydatki)) {
        double suma = 0;
        for (const auto& w : k.Wydatki())
            if (w->IdKategoriaWydatki() == id && w->Rok() == rok)
                suma += w->Ile();
        wynik.insert(rok, suma);
    }
    return wynik;
}

// Returns the ids in order of first appearance, so the answer depends on how the list stands at
// the moment of the call.
std::vector<int32_t> WzorzecUzyteID(const TKolekcjeDanych& k) {
    std::vector<int32_t> ids;
    for (const auto& w : k.Wydatki())
        if (std::find(ids.begin(), ids.end(), w->IdKategoriaWydatki()) == ids.end())
            ids.push_back(w->IdKategoriaWydatki());
    return ids;
}

// Unlike the series above, this has entries just for months in which some record passed the
// filter. Nothing is filled with 0, and if no record passes the result is empty.
template <class Lista, class FFiltr>
TKwotyWMiesiacach WzorzecSumyPoMiesiacach(const Lista& lista, FFiltr filtr) {
    TKwotyWMiesiacach wynik;
    for (const auto& r : lista) {
        if (!filtr(*r))
            continue;
        const QString klucz = r->Miesiac();
        if (wynik.contains(klucz))
            wynik[klucz] += r->Ile();
        else
            wynik.insert(klucz, r->Ile());
    }
    return wynik;
}

// ---- Comparison -----------------------------------------------------------------

template <class Slownik> void OczekujTakichSamych(const Slownik& wynik, const Slownik& wzorzec) {
    // Equal sizes together with each expected key being present mean that the key sets are the
    // same. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(wynik.size(), wzorzec.size());
    for (auto it = wzorzec.cbegin(); it != wzorzec.cend(); ++it) {
        ASSERT_TRUE(wynik.contains(it.key())) << it.key();
        // Compares the bits instead of allowing a tolerance, so a sum added up in another order
        // can fail here.
        EXPECT_EQ(Bity(wynik.value(it.key())), Bity(it.value())) << it.key();
    }
}

class ZgodnoscZWzorcem : public ::testing::TestWithParam<Kolejnosc> {
protected:
    static constexpr int Ilosc = 3000;
    // One ledger for the code under test, an identical one for the plain
    // algorithm.
    Ksiega badana, wzorcowa;
    // The same seed fills both ledgers. They must be separate because calls reorder the lists, and
    // sharing one would let the reference change the order that the tested code starts from.
    void SetUp() override {
        Generuj(badana.kolekcje, 20130301, Ilosc, GetParam());
        Generuj(wzorcowa.kolekcje, 20130301, Ilosc, GetParam());
    }
    void OczekujTejSamejKolejnosci() {
        EXPECT_EQ(Znaczniki(badana.kolekcje.Wydatki()), Znaczniki(wzorcowa.kolekcje.Wydatki()));
        EXPECT_EQ(Znaczniki(badana.kolekcje.Przychody()), Znaczniki(wzorcowa.kolekcje.Przychody()));
    }
};

TEST_P(ZgodnoscZWzorcem, MonthlySeriesOfEveryCategory) {
    // Generated categories run from 1 to 8, so 0 and 9 check ids that no record has. The order is
    // compared after each id because the next call starts from the list this one left.
    for (int32_t id = 0; id <= 9; ++id) {
        OczekujTakichSamych(badana.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(id),
                            WzorzecWydatkiWMiesiacu(wzorcowa.kolekcje, id));
        OczekujTejSamejKolejnosci();
    }
}

TEST_P(ZgodnoscZWzorcem, IncomeSeriesOfEveryCategory) {
    for (int32_t id = 0; id <= 9; ++id) {
        OczekujTakichSamych(badana.analiza.PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(id),
                            WzorzecPrzychodyWMiesiacu(wzorcowa.kolekcje, id));
        OczekujTejSamejKolejnosci();
    }
}

TEST_P(ZgodnoscZWzorcem, YearlySeriesOfEveryCategory) {
    for (int32_t id = 0; id <= 9; ++id) {
        OczekujTakichSamych(badana.analiza.PobierzWydatkiWRokuDlaOkreslonejKategorii(id),
                            WzorzecWydatkiWRoku(wzorcowa.kolekcje, id));
        OczekujTejSamejKolejnosci();
    }
}

TEST_P(ZgodnoscZWzorcem, RecordsOfAllCategoriesPerMonthAndYear) {
    // Taken before the reference sums run, since those can reorder the list and with it the order
    // of first use. The tested call starts from this same original order.
    const std::vector<int32_t> ids = WzorzecUzyteID(wzorcowa.kolekcje);
    const auto miesiace = badana.analiza.GetWydatkiDlaKategoriiWMiesiacu();
    std::vector<TKwotyWMiesiacach> wzorceMiesiecy;
    for (int32_t id : ids)
        wzorceMiesiecy.push_back(WzorzecWydatkiWMiesiacu(wzorcowa.kolekcje, id));
    OczekujTejSamejKolejnosci();

    // Each category's records form one run, categories in order of first use.
    size_t i = 0;
    // The index i runs through the flat result once. The inner loop stops where the category
    // changes, so each pass collects one run and compares it with the reference for the category
    // expected next.
    for (size_t s = 0; s < ids.size(); ++s) {
        TKwotyWMiesiacach zListy;
        for (; i < miesiace.size() && miesiace[i]->IDKategoriiWydatkow() == ids[s]; ++i)
            zListy.insert(miesiace[i]->Miesiac(), miesiace[i]->Kwota());
        OczekujTakichSamych(zListy, wzorceMiesiecy[s]);
    }
    // Records left over here mean an unexpected category, a wrong order, or a category split into
    // two runs.
    EXPECT_EQ(i, miesiace.size());

    // The list is oldest first now, and so is the order of the categories.
    const auto lata = badana.analiza.GetWydatkiDlaKategoriiWRoku();
    i = 0;
    // The ids are collected anew because the order has changed since the first half. The range
    // expression is evaluated once, before the loop body touches the list.
    for (int32_t id : WzorzecUzyteID(wzorcowa.kolekcje)) {
        TKwotyWLatach zListy;
        for (; i < lata.size() && lata[i]->IDKategoriiWydatkow() == id; ++i)
            zListy.insert(lata[i]->Rok(), lata[i]->Kwota());
        OczekujTakichSamych(zListy, WzorzecWydatkiWRoku(wzorcowa.kolekcje, id));
    }
    EXPECT_EQ(i, lata.size());
}

TEST_P(ZgodnoscZWzorcem, MonthlyTotals) {
    const auto wszystkie = badana.analiza.WydatkiWMiesiacu();
    // The reference list is sorted before it is summed, so that the amounts are added in the same
    // order as in the tested code. Expenses and incomes below need opposite sorts for their bits
    // to match.
    wzorcowa.kolekcje.PosortujWydatkiPoDacieRosnaco();
    ASSERT_TRUE(wszystkie.has_value());
    OczekujTakichSamych(*wszystkie, WzorzecSumyPoMiesiacach(wzorcowa.kolekcje.Wydatki(),
                                                            [](const TWydatek&) { return true; }));

    const auto przychody = badana.analiza.PrzychodyWMiesiacu();
    wzorcowa.kolekcje.PosortujPrzychodyPoDacieMalejaco();
    ASSERT_TRUE(przychody.has_value());
    OczekujTakichSamych(*przychody, WzorzecSumyPoMiesiacach(wzorcowa.kolekcje.Przychody(),
                                                            [](const TPrzychod&) { return true; }));

    // 1899 is reached just by the dates around the zero day, while 2012 and 2014 lie in the main
    // range. No generated date falls in 2020, so that year must give a present but empty result.
    for (uint16_t rok : {uint16_t(1899), uint16_t(2012), uint16_t(2014), uint16_t(2020)}) {
        const auto wRoku = badana.analiza.PobierzWydatkiNaMiesiacWRoku(rok);
        wzorcowa.kolekcje.PosortujWydatkiPoDacieRosnaco();
        ASSERT_TRUE(wRoku.has_value());
        OczekujTakichSamych(*wRoku,
                            WzorzecSumyPoMiesiacach(wzorcowa.kolekcje.Wydatki(),
                                                    [rok](const TWydatek& w) { return w.Rok() == rok; }));
    }
    OczekujTejSamejKolejnosci();
}

TEST_P(ZgodnoscZWzorcem, SelectionsByMonthKey) {
    const QStringList miesiace = wzorcowa.kolekcje.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 0);
    // Ids are expected in order of first use, and the last bits of the sums depend on order too,
    // so the tested list is sorted before the selections are compared.
    badana.kolekcje.PosortujWydatkiPoDacieMalejaco();
    QStringList klucze = miesiace.mid(0, 6);
    // Adds the empty key, a key in capitals and the month of the zero day. The reference compares
    // with == here, so letter case counts, unlike in the monthly series.
    klucze << QString() << QStringLiteral("LUTY 2012") << QStringLiteral("grudzień 1899");
    for (const QString& klucz : klucze) {
        TKwotyDlaID wzorzec;
        std::vector<int32_t> ids;
        for (const auto& w : wzorcowa.kolekcje.Wydatki())
            if (w->Miesiac() == klucz) {
                if (wzorzec.contains(w->IdOsoba()))
                    wzorzec[w->IdOsoba()] += w->Ile();
                else
                    wzorzec.insert(w->IdOsoba(), w->Ile());
                if (std::find(ids.begin(), ids.end(), w->IdKategoriaWydatki()) == ids.end())
                    ids.push_back(w->IdKategoriaWydatki());
            }
        // Comparing the vectors checks the order of the ids as well as their values. A key without
        // records has to give an empty vector.
        EXPECT_EQ(badana.analiza.PobierzUzyteIDWydatkowWMiesiacu(klucz), ids) << klucz;
        const auto naOsobe = badana.analiza.PobierzWydatkiNaOsobeWMiesiacu(klucz);
        ASSERT_TRUE(naOsobe.has_value());
        OczekujTakichSamych(*naOsobe, wzorzec);
    }
}

// The last argument names each run after its order, as in
// Kolejnosci/ZgodnoscZWzorcem.MonthlyTotals/Losowa.
INSTANTIATE_TEST_SUITE_P(Kolejnosci, ZgodnoscZWzorcem,
                         ::testing::Values(Kolejnosc::Losowa, Kolejnosc::NajnowszePierwsze,
                                           Kolejnosc::NajstarszePierwsze),
                         [](const ::testing::TestParamInfo<Kolejnosc>& p) {
                             return std::string(Nazwa(p.param));
                         });

} // namespace
