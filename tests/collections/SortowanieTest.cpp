/*
 * Checks the sort methods of TKolekcjeDanych: the order by date, amount, category, weight, name or
 * period, and how ties are settled. For dates, a table binds each method to a way of filling and
 * reading its list and to the expected ids, and one loop runs the rows from several starting
 * orders. Further tests cover undefined dates, noisy dates and chains of dates that lie less than
 * a millisecond apart. The last ones change a list after it was sorted both ways and compare the
 * next sorts with an order worked out on copies, then check the number that identifies the state
 * of the expense list.
 */
#include "Rekordy.h"
#include "SortowanieRekordow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace rekordy;

namespace {

// Dates of the shared fixture: three days in any order, two records at the
// same moment (ids 4 and 9), and two records half a millisecond apart whose
// later one has the lower id (14).
struct IdIData {
    int32_t id;
    TDateTime data;
};

// Within both simultaneous pairs the higher id is listed first, so the ascending tie-break has
// work to do even when the records start as given.
std::vector<IdIData> DatyWzorcowe() {
    const TDateTime chwila = D(2013, 3, 7, 8, 0);
    return {
        {1, D(2013, 3, 3, 10)},
        {2, D(2013, 3, 1, 10)},
        {3, D(2013, 3, 2, 10)},
        {9, D(2013, 3, 5, 12)},
        {4, D(2013, 3, 5, 12)},
        {19, chwila},
        {14, chwila + OneMillisecond / 2},
    };
}

// By date: 2 on 1 March, 3 on 2 March, 1 on 3 March, then 4 and 9 on the 5th, 14 and 19 on the
// 7th. A strict comparison would put 19 before 14, since 14 is half a millisecond later; within
// one moment the id decides.
const std::vector<int32_t> NajstarszeIdRosnaco{2, 3, 1, 4, 9, 14, 19};
// The exact reverse of the list above: the id order inside a moment turns along with the dates.
const std::vector<int32_t> NajnowszeIdMalejaco{19, 14, 9, 4, 1, 3, 2};
// Newest first, but ids still ascend inside a moment: 14 before 19 and 4 before 9. It is therefore
// the reverse of neither list above.
const std::vector<int32_t> NajnowszeIdRosnaco{14, 19, 4, 9, 1, 3, 2};

using Wypelnij = std::function<void(TKolekcjeDanych&, const std::vector<IdIData>&)>;
using Czytaj = std::function<std::vector<int32_t>(const TKolekcjeDanych&)>;

// Ties one list of the container to a function that fills it and one that reads its ids. The
// accessors are overloaded on const, and the two parameter types pick the right overload: the
// mutable one for filling, the const one for reading.
template <class T, class FTworz>
std::pair<Wypelnij, Czytaj> Lista(TListaRekordow<T>& (TKolekcjeDanych::*lista)(),
                                  const TListaRekordow<T>& (TKolekcjeDanych::*listaStala)() const,
                                  FTworz tworz) {
    // The member pointer and the factory are captured by value because the function objects
    // outlive this call; references would dangle. Filling appends, so the container should start
    // empty.
    Wypelnij w = [lista, tworz](TKolekcjeDanych& k, const std::vector<IdIData>& dane) {
        for (const IdIData& d : dane)
            (k.*lista)().push_back(tworz(d.id, d.data));
    };
    Czytaj c = [listaStala](const TKolekcjeDanych& k) { return Id((k.*listaStala)()); };
    return {w, c};
}

// These pairs are built at start-up and copied into przypadkiDat. Objects in one source file are
// initialised in order of definition, so they must stay above that table.
const auto wydatki = Lista<TWydatek>(&TKolekcjeDanych::Wydatki, &TKolekcjeDanych::Wydatki,
                                     [](int32_t id, TDateTime d) { return Wydatek(id, d); });
const auto przychody = Lista<TPrzychod>(&TKolekcjeDanych::Przychody, &TKolekcjeDanych::Przychody,
                                        [](int32_t id, TDateTime d) { return Przychod(id, d); });
const auto oszczednosci =
    Lista<TOszczednosc>(&TKolekcjeDanych::Oszczednosci, &TKolekcjeDanych::Oszczednosci,
                        [](int32_t id, TDateTime d) { return Oszczednosc(id, 1, 0, 1, Z::BezZmian, d); });
const auto plany = Lista<TPlan>(&TKolekcjeDanych::Plany, &TKolekcjeDanych::Plany,
                                [](int32_t id, TDateTime d) { return Plan(id, d); });
const auto przelewy = Lista<THistoriaPrzelewu>(
    &TKolekcjeDanych::HistoriaPrzelewow, &TKolekcjeDanych::HistoriaPrzelewow, [](int32_t id, TDateTime d) {
        return std::make_unique<THistoriaPrzelewu>(id, 1, 1, 2, d, QString(), Z::BezZmian);
    });
const auto stany = Lista<TStanOszczednosci>(
    &TKolekcjeDanych::StanyOszczednosci, &TKolekcjeDanych::StanyOszczednosci,
    [](int32_t id, TDateTime d) { return std::make_unique<TStanOszczednosci>(id, 1, d, Z::BezZmian); });
const auto zleceniaWydatki =
    Lista<TZlecenieStale>(&TKolekcjeDanych::ZleceniaStaleWydatki, &TKolekcjeDanych::ZleceniaStaleWydatki,
                          [](int32_t id, TDateTime d) { return Zlecenie(id, d); });
const auto zleceniaPrzychody =
    Lista<TZlecenieStale>(&TKolekcjeDanych::ZleceniaStalePrzychody, &TKolekcjeDanych::ZleceniaStalePrzychody,
                          [](int32_t id, TDateTime d) { return Zlecenie(id, d); });
// A period of one day for each deposit, so the end dates keep the order of the starts.
const auto lokatyPoStarcie =
    Lista<TLokata>(&TKolekcjeDanych::Lokaty, &TKolekcjeDanych::Lokaty,
                   [](int32_t id, TDateTime d) { return Lokata(id, d, 1, TJednostkaOkresu::Dni); });
// The estimated end is the start plus one month, which keeps the fixture's
// order and its half-millisecond gap.
const auto lokatyPoKoncu =
    Lista<TLokata>(&TKolekcjeDanych::Lokaty, &TKolekcjeDanych::Lokaty,
                   [](int32_t id, TDateTime d) { return Lokata(id, d, 1, TJednostkaOkresu::Miesiace); });

// The first function of lista fills the container, the second reads it. oczekiwane points to one
// of the shared vectors above, which last as long as the program.
struct PrzypadekDaty {
    const char* nazwa;
    void (TKolekcjeDanych::*sortuj)();
    std::pair<Wypelnij, Czytaj> lista;
    const std::vector<int32_t>* oczekiwane;
};

// Take the direction from the last column, not from the method name. For expenses, incomes and
// plans, Rosnaco ends with the newest first and Malejaco with the oldest first; for the transfer
// history it is the other way round. The standing-order method has two rows because one call sorts
// both lists.
const PrzypadekDaty przypadkiDat[] = {
    {"PosortujWydatki", &TKolekcjeDanych::PosortujWydatki, wydatki, &NajnowszeIdMalejaco},
    {"PosortujPrzychody", &TKolekcjeDanych::PosortujPrzychody, przychody, &NajnowszeIdMalejaco},
    {"PosortujWydatkiPoDacieRosnaco", &TKolekcjeDanych::PosortujWydatkiPoDacieRosnaco, wydatki,
     &NajnowszeIdMalejaco},
    {"PosortujPrzychodyPoDacieRosnaco", &TKolekcjeDanych::PosortujPrzychodyPoDacieRosnaco, przychody,
     &NajnowszeIdMalejaco},
    {"PosortujWydatkiPoDacieMalejaco", &TKolekcjeDanych::PosortujWydatkiPoDacieMalejaco, wydatki,
     &NajstarszeIdRosnaco},
    {"PosortujPrzychodyPoDacieMalejaco", &TKolekcjeDanych::PosortujPrzychodyPoDacieMalejaco, przychody,
     &NajstarszeIdRosnaco},
    {"PosortujOszczednosciPoDacieMalejaco", &TKolekcjeDanych::PosortujOszczednosciPoDacieMalejaco,
     oszczednosci, &NajstarszeIdRosnaco},
    {"PosortujPlanyPoDacieRosnaco", &TKolekcjeDanych::PosortujPlanyPoDacieRosnaco, plany,
     &NajnowszeIdMalejaco},
    {"PosortujPlanyPoDacieMalejaco", &TKolekcjeDanych::PosortujPlanyPoDacieMalejaco, plany,
     &NajstarszeIdRosnaco},
    {"PosortujHistoriePrzelewowPoDacieRosnaco", &TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieRosnaco,
     przelewy, &NajstarszeIdRosnaco},
    {"PosortujHistoriePrzelewowPoDacieMalejaco", &TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieMalejaco,
     przelewy, &NajnowszeIdMalejaco},
    {"PosortujStanyOszczednosciPoDacieRosnaco", &TKolekcjeDanych::PosortujStanyOszczednosciPoDacieRosnaco,
     stany, &NajstarszeIdRosnaco},
    {"PosortujZleceniaStalePoDacieDodaniaMalejaco/wydatki",
     &TKolekcjeDanych::PosortujZleceniaStalePoDacieDodaniaMalejaco, zleceniaWydatki, &NajnowszeIdRosnaco},
    {"PosortujZleceniaStalePoDacieDodaniaMalejaco/przychody",
     &TKolekcjeDanych::PosortujZleceniaStalePoDacieDodaniaMalejaco, zleceniaPrzychody, &NajnowszeIdRosnaco},
    {"PosortujLokatyPoDacieRozpoczecia", &TKolekcjeDanych::PosortujLokatyPoDacieRozpoczecia, lokatyPoStarcie,
     &NajstarszeIdRosnaco},
    {"PosortujLokatyPoDacieZakonczenia", &TKolekcjeDanych::PosortujLokatyPoDacieZakonczenia, lokatyPoKoncu,
     &NajstarszeIdRosnaco},
};

// The same records in several starting orders: as given, already in the
// expected order, in order but for the ids of simultaneous records, exactly
// reversed and shuffled. Every start must end alike.
std::vector<std::vector<IdIData>> KolejnosciStartowe(const std::vector<int32_t>& oczekiwane) {
    const std::vector<IdIData> dane = DatyWzorcowe();
    // The result of find_if is dereferenced without a check, so each expected id must occur in
    // DatyWzorcowe.
    const auto wgId = [&dane](int32_t id) {
        return *std::find_if(dane.begin(), dane.end(), [id](const IdIData& d) { return d.id == id; });
    };
    std::vector<IdIData> posortowane;
    for (int32_t id : oczekiwane)
        posortowane.push_back(wgId(id));
    std::vector<IdIData> remisyOdwrotnie = posortowane;
    // Swaps neighbours that share a moment: 4, 9 becomes 9, 4. Moments in the fixture hold at most
    // two records; with three, the swaps would carry the first to the end instead of reversing the
    // group.
    for (size_t i = 1; i < remisyOdwrotnie.size(); ++i)
        if (SameDateTime(remisyOdwrotnie[i - 1].data, remisyOdwrotnie[i].data))
            std::swap(remisyOdwrotnie[i - 1], remisyOdwrotnie[i]);
    std::vector<IdIData> odwrocone(posortowane.rbegin(), posortowane.rend());
    std::vector<std::vector<IdIData>> wynik{dane, posortowane, remisyOdwrotnie, odwrocone};
    // The fixed seed repeats the same five shuffles on each run with the same standard library, so
    // a failure can be reproduced. With the four orders above that makes nine starts.
    std::mt19937 los(7);
    for (int i = 0; i < 5; ++i) {
        std::vector<IdIData> tasowane = dane;
        std::shuffle(tasowane.begin(), tasowane.end(), los);
        wynik.push_back(tasowane);
    }
    return wynik;
}

} // namespace

TEST(Sortowanie, DateOrdersAndTheirTieBreaks) {
    for (const PrzypadekDaty& p : przypadkiDat) {
        for (const auto& start : KolejnosciStartowe(*p.oczekiwane)) {
            // A new container for each start, since filling appends to what is there. Sixteen rows
            // with nine starts make 144 sorts.
            TKolekcjeDanych k;
            p.lista.first(k, start);
            (k.*p.sortuj)();
            EXPECT_EQ(p.lista.second(k), *p.oczekiwane) << p.nazwa;
        }
    }
}

TEST(Sortowanie, StandingOrderListsAreSortedEachByItself) {
    TKolekcjeDanych k;
    k.ZleceniaStaleWydatki().push_back(Zlecenie(1, D(2013, 1, 1)));
    k.ZleceniaStaleWydatki().push_back(Zlecenie(2, D(2013, 2, 1)));
    k.ZleceniaStalePrzychody().push_back(Zlecenie(3, D(2012, 1, 1)));
    k.ZleceniaStalePrzychody().push_back(Zlecenie(4, D(2014, 1, 1)));
    // One call must order both lists without mixing them. The income dates, 2012 and 2014, lie on
    // either side of the expense dates, so a record that crossed over would be noticed.
    k.PosortujZleceniaStalePoDacieDodaniaMalejaco();
    EXPECT_EQ(Id(k.ZleceniaStaleWydatki()), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(Id(k.ZleceniaStalePrzychody()), (std::vector<int32_t>{4, 3}));
}

TEST(Sortowanie, AmountCategoryAndWeightOrders) {
    TKolekcjeDanych k;
    // Amounts: largest first, equal amounts by id ascending.
    for (auto [id, ile] : std::vector<std::pair<int32_t, double>>{{5, 10}, {3, 30}, {7, 10}, {1, -2}})
        k.Wydatki().push_back(Wydatek(id, D(2013, 1, 1), ile, Z::BezZmian, 100 - id));
    k.PosortujWydatkiPoKwocieMalejaco();
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{3, 5, 7, 1}));
    // Category id highest first (95 for id 5, 93 for 7, 97 for 3, 99 for 1).
    k.PosortujWydatkiPoKategoriiWydatkowMalejaco();
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{1, 3, 5, 7}));

    // Ids 8 and 4 tie at amount 5. In the category sort that follows, 2 and 8 tie in category 2
    // and must come out as 2, 8, although the amount sort left them as 8, 2; the tie is not
    // settled by their previous places.
    for (auto [id, ile] : std::vector<std::pair<int32_t, double>>{{2, 1}, {8, 5}, {4, 5}})
        k.Przychody().push_back(Przychod(id, D(2013, 1, 1), ile, Z::BezZmian, id % 3));
    k.PosortujPrzychodyPoKwocieMalejaco();
    EXPECT_EQ(Id(k.Przychody()), (std::vector<int32_t>{4, 8, 2}));
    // Categories: 2 for ids 2 and 8, 1 for id 4.
    k.PosortujPrzychodyPoKategoriiPrzychodowMalejaco();
    EXPECT_EQ(Id(k.Przychody()), (std::vector<int32_t>{2, 8, 4}));

    // Savings: by amount largest first, and by category weight lowest first
    // with ids descending.
    for (auto [id, waga, ile] : std::vector<std::tuple<int32_t, uint32_t, double>>{
             {1, 5, 100}, {2, 1, 50}, {3, 5, 100}, {4, 1, 70}}) {
        auto o = Oszczednosc(id, 1, ile);
        o->SetWagaIdKatOszczednosci(waga);
        k.Oszczednosci().push_back(std::move(o));
    }
    // Ties run in opposite directions in the two savings sorts. Ids 1 and 3 share amount 100 and
    // weight 5: by amount they come out as 1, 3 and by weight as 3, 1.
    k.PosortujOszczednosciPoKwocieMalejaco();
    EXPECT_EQ(Id(k.Oszczednosci()), (std::vector<int32_t>{1, 3, 4, 2}));
    k.PosortujOszczednosci();
    EXPECT_EQ(Id(k.Oszczednosci()), (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST(Sortowanie, WeightThenDescriptionIgnoringCaseAndPolishLetters) {
    TKolekcjeDanych k;
    k.KategorieWydatki().push_back(KategoriaWydatkow(1, QStringLiteral("żywność"), 1));
    k.KategorieWydatki().push_back(KategoriaWydatkow(2, QStringLiteral("Auto"), 2));
    k.KategorieWydatki().push_back(KategoriaWydatkow(3, QStringLiteral("Dom"), 1));
    // Weight goes before the description: 'Auto' comes last with weight 2 although it is first in
    // the alphabet. 'Dom' and 'żywność' share weight 1 and are ordered by text.
    k.PosortujKategorieWydatkow();
    EXPECT_EQ(Id(k.KategorieWydatki()), (std::vector<int32_t>{3, 1, 2}));

    // 'Łódź' sorts after 'lody' and before 'Mleko' whatever the case.
    k.KategoriePrzychody().push_back(KategoriaPrzychodow(1, QStringLiteral("Mleko")));
    k.KategoriePrzychody().push_back(KategoriaPrzychodow(2, QStringLiteral("łÓDŹ")));
    k.KategoriePrzychody().push_back(KategoriaPrzychodow(3, QStringLiteral("LODY")));
    k.PosortujKategoriePrzychodow();
    EXPECT_EQ(Id(k.KategoriePrzychody()), (std::vector<int32_t>{3, 2, 1}));

    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(1, QStringLiteral("b"), true, false, false, Z::BezZmian, 0));
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(2, QStringLiteral("A"), true, false, false, Z::BezZmian, 0));
    // A default weight (the largest signed value) goes last.
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(3, QStringLiteral("a"), true, false, false, Z::BezZmian, 2147483647));
    k.PosortujKategorieOszczednosci();
    EXPECT_EQ(Id(k.KategorieOszczednosci()), (std::vector<int32_t>{2, 1, 3}));

    k.Osoby().push_back(Osoba(1, QStringLiteral("jan"), QStringLiteral("Nowak"), 3));
    k.Osoby().push_back(Osoba(2, QStringLiteral("Jan"), QStringLiteral("kowalski"), 3));
    k.Osoby().push_back(Osoba(3, QStringLiteral("Zofia"), QStringLiteral("Zięba"), 0));
    // Weight 0 puts Zofia first. 'jan' and 'Jan' are equal without case, so the surname decides,
    // and 'kowalski' precedes 'Nowak'.
    k.PosortujOsoby();
    EXPECT_EQ(Id(k.Osoby()), (std::vector<int32_t>{3, 2, 1}));
}

TEST(Sortowanie, DepositOrders) {
    TKolekcjeDanych k;
    k.Lokaty().push_back(
        Lokata(1, D(2013, 1, 1), 6, TJednostkaOkresu::Miesiace, true, QStringLiteral("beta"), 500));
    k.Lokaty().push_back(
        Lokata(2, D(2013, 1, 1), 2, TJednostkaOkresu::Tygodnie, true, QStringLiteral("Beta"), 100));
    k.Lokaty().push_back(
        Lokata(3, D(2013, 1, 1), 1, TJednostkaOkresu::Lata, true, QStringLiteral("alfa"), 100));
    k.Lokaty().push_back(
        Lokata(4, D(2013, 1, 1), 3, TJednostkaOkresu::Dni, true, QStringLiteral("alfa"), 700));
    // Smallest amount first, unlike the expense, income and savings sorts by amount. Ids 2 and 3
    // tie at 100 and follow the lower id.
    k.PosortujLokatyPoKwocie();
    EXPECT_EQ(Id(k.Lokaty()), (std::vector<int32_t>{2, 3, 1, 4}));
    // The units differ, so the period numbers alone mislead: 1, 2, 3, 6 would give 3, 2, 4, 1.
    // Compared as durations, 3 days come before 2 weeks, 6 months and 1 year.
    k.PosortujLokatyPoCzasieTrwania();
    EXPECT_EQ(Id(k.Lokaty()), (std::vector<int32_t>{4, 2, 1, 3}));
    // Names compare exactly: 'beta' and 'Beta' are different names, so the
    // collation, not the id, puts them in order.
    k.PosortujLokatyPoNazwie();
    // Which of the two spellings comes first depends on the collation, so the expected order is
    // asked from PorownajTeksty instead of being fixed. The two 'alfa' deposits have equal names
    // and follow their ids.
    const bool malaPierwsza = PorownajTeksty(QStringLiteral("beta"), QStringLiteral("Beta")) < 0;
    EXPECT_EQ(Id(k.Lokaty()),
              malaPierwsza ? (std::vector<int32_t>{3, 4, 1, 2}) : (std::vector<int32_t>{3, 4, 2, 1}));
}

TEST(Sortowanie, OffersByBankNamePeriodRateAndId) {
    TKolekcjeDanych k;
    // Refers to the container's own list, so the sorted order can be read through it after the
    // call.
    auto& h = k.HarmonogramyLokatBankowych();
    h.push_back(Harmonogram(6, QStringLiteral("Bank"), QStringLiteral("Lokata"), 3, 5.001));
    h.push_back(Harmonogram(5, QStringLiteral("Bank"), QStringLiteral("Lokata"), 3, 5.004));
    h.push_back(Harmonogram(4, QStringLiteral("Bank"), QStringLiteral("Lokata"), 3, 4.5));
    h.push_back(Harmonogram(3, QStringLiteral("Bank"), QStringLiteral("Lokata"), 1, 9));
    h.push_back(Harmonogram(2, QStringLiteral("Bank"), QStringLiteral("Inna"), 12, 1));
    h.push_back(Harmonogram(1, QStringLiteral("Zbank"), QStringLiteral("A"), 1, 1));
    // The keys apply in turn. 'Zbank' goes last whatever its name. Within 'Bank', 'Inna' comes
    // first in spite of its 12 months, then the one-month 'Lokata', even at rate 9, then the
    // three-month ones from the lowest rate.
    k.PosortujHarmonogramy();
    // Rates 5.001 and 5.004 differ by less than half a hundredth: the lower id
    // comes first.
    EXPECT_EQ(Id(h), (std::vector<int32_t>{2, 3, 4, 5, 6, 1}));
}

// A broken date must not break the sort: it goes before every real date.
TEST(Sortowanie, UndefinedDateSortsFirst) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1)));
    // NaN compares false with everything, itself included. A plain comparison of dates would then
    // give std::sort no valid ordering, and its behaviour would be undefined.
    k.Wydatki().push_back(Wydatek(2, std::nan("")));
    k.Wydatki().push_back(Wydatek(3, D(2012, 1, 1)));
    k.Wydatki().push_back(Wydatek(4, std::nan("")));
    k.PosortujWydatkiPoDacieMalejaco();
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{2, 4, 3, 1}));
    // Newest first is the exact reverse here too: the undefined dates move to the end, with their
    // ids descending.
    k.PosortujWydatki();
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{1, 3, 4, 2}));
}

TEST(Sortowanie, AbsentAndTinyListsAreLeftAlone) {
    TKolekcjeDanych k;
    // The lists are still empty here; sorting them must simply return.
    k.PosortujWydatki();
    k.PosortujHarmonogramy();
    k.PosortujOsoby();
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1)));
    k.PosortujWydatkiPoDacieMalejaco();
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{1}));
}

// Dates on a coarse grid with sub-millisecond noise, so that the one
// millisecond rule is consistent; the result must equal a plain stable sort
// with that rule, whichever order the list started in.
TEST(Sortowanie, DateSortMatchesTheMillisecondRuleOnNoisyDates) {
    std::mt19937 los(11);
    std::uniform_int_distribution<int> minuta(0, 40);
    // Dates in the same minute differ by less than 0.45 ms and those in different minutes by
    // almost a full minute. 'Same moment' is thus transitive, as a comparison sort requires.
    std::uniform_real_distribution<double> szum(0, 0.45 * OneMillisecond);
    std::vector<IdIData> dane;
    // 3001 is prime and does not divide 7919, so the ids are the numbers 1 to 3000 in scrambled
    // order, without repeats. With 41 possible minutes, many records share a moment and the id
    // tie-break is used heavily.
    for (int32_t id = 1; id <= 3000; ++id)
        dane.push_back({id * 7919 % 3001, D(2013, 5, 1) + minuta(los) * OneMinute + szum(los)});

    // Independent reference for both directions. Ids are unique, so date and id together leave no
    // ties and only one result is correct.
    const auto wzorzec = [&dane](bool najnowsze) {
        std::vector<IdIData> w = dane;
        std::stable_sort(w.begin(), w.end(), [najnowsze](const IdIData& a, const IdIData& b) {
            const int c = CompareDateTime(a.data, b.data);
            if (c != 0)
                return najnowsze ? c > 0 : c < 0;
            return najnowsze ? a.id > b.id : a.id < b.id;
        });
        std::vector<int32_t> ids;
        for (const IdIData& d : w)
            ids.push_back(d.id);
        return ids;
    };
    const std::vector<int32_t> rosnaco = wzorzec(false);
    const std::vector<int32_t> malejaco = wzorzec(true);

    TKolekcjeDanych k;
    wydatki.first(k, dane);
    k.PosortujWydatkiPoDacieMalejaco();
    EXPECT_EQ(Id(k.Wydatki()), rosnaco);
    k.PosortujWydatkiPoDacieMalejaco(); // already in order
    EXPECT_EQ(Id(k.Wydatki()), rosnaco);
    k.PosortujWydatki(); // exact reverse
    EXPECT_EQ(Id(k.Wydatki()), malejaco);
    // Two records far apart change places while the others stay in order, which a check of only
    // the ends or a few neighbours could miss.
    std::swap(k.Wydatki()[0], k.Wydatki()[1500]); // nearly sorted
    k.PosortujWydatki();
    EXPECT_EQ(Id(k.Wydatki()), malejaco);
}

// A chain of dates each less than a millisecond after the previous one, but
// more than a millisecond from end to end, has no consistent order under the
// rule. The whole chain counts as one moment: ordered by id, the same for every
// starting order, and the two directions stay exact reverses.
TEST(Sortowanie, ChainOfNearDatesCountsAsOneMoment) {
    // Neighbours 3, 2 and 1 are 0.6 ms apart, the ends 1.2 ms. Compared in pairs, 3 precedes 1 by
    // date, yet 1 precedes 2 and 2 precedes 3 by id, which is a circle. Ids 7 and 0 lie a minute
    // away and stay outside the chain.
    const TDateTime t = D(2013, 5, 1, 12);
    std::vector<IdIData> dane{{3, t},
                              {2, t + 0.6 * OneMillisecond},
                              {1, t + 1.2 * OneMillisecond},
                              {7, t - OneMinute},
                              {0, t + OneMinute}};
    // next_permutation runs through all orders only from the smallest one, so the records are
    // first sorted by the comparison it uses. Five distinct ids give 120 starting orders.
    std::sort(dane.begin(), dane.end(), [](const IdIData& a, const IdIData& b) { return a.id < b.id; });
    do {
        TKolekcjeDanych k;
        wydatki.first(k, dane);
        k.PosortujWydatkiPoDacieMalejaco();
        EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{7, 1, 2, 3, 0}));
        k.PosortujWydatki();
        EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{0, 3, 2, 1, 7}));
    } while (std::next_permutation(dane.begin(), dane.end(),
                                   [](const IdIData& a, const IdIData& b) { return a.id < b.id; }));
}

// A list sorted by date one way and then the other is known to be in order,
// so sorting it again costs no pass over the records. Whatever changes the
// list or a record afterwards must be seen: the next sorts then give what a
// list that was never sorted before gives. Amounts mark the records, since
// ids are not unique here (4 appears twice at one moment).
namespace zmiany {

std::vector<double> Znaczniki(const TKolekcjeDanych& k) {
    std::vector<double> z;
    for (const auto& w : k.Wydatki())
        z.push_back(w->Ile());
    return z;
}

// The order the date sort gives the same keys in the same places, worked out
// on plain copies: making records would itself count as a change.
struct Kopia {
    int32_t id;
    TDateTime data;
    double ile;
};

// Runs the date sort on pointers to fresh copies, so nothing remembered about the container's list
// can affect the result. The container is const and is only read.
std::vector<double> Wzorzec(const TKolekcjeDanych& k, SortowanieRekordow::Kierunek kierunek) {
    std::vector<Kopia> kopie;
    for (const auto& w : k.Wydatki())
        kopie.push_back({w->Id(), w->Data(), w->Ile()});
    // The pointers are taken once kopie is complete. Adding copies later could move the vector's
    // storage and leave them dangling.
    std::vector<Kopia*> lista;
    for (Kopia& kopia : kopie)
        lista.push_back(&kopia);
    // The direction is passed twice so that dates and ids run the same way: oldest first with
    // ascending ids, or newest first with descending ids.
    SortowanieRekordow::PoDacie(
        lista, [](const Kopia& r) { return r.data; }, [](const Kopia& r) { return r.id; }, kierunek,
        kierunek);
    std::vector<double> z;
    for (const Kopia* kopia : lista)
        z.push_back(kopia->ile);
    return z;
}

// Amounts 1 to 7 number the records in fixture order. The optional eighth repeats id 4 at the same
// moment, and only its amount tells it from the first.
void WypelnijZnaczone(TKolekcjeDanych& k, bool powtorzoneId) {
    double znacznik = 1;
    for (const IdIData& d : DatyWzorcowe())
        k.Wydatki().push_back(Wydatek(d.id, d.data, znacznik++));
    if (powtorzoneId)
        k.Wydatki().push_back(Wydatek(4, D(2013, 3, 5, 12), znacznik++));
}

} // namespace zmiany

TEST(Sortowanie, ChangesAfterADateSortAreSeenByTheNextSorts) {
    using namespace zmiany;
    // zmien receives the list after it was sorted both ways, newest first last. Without a repeated
    // id it then stands as 19, 14, 9, 4, 1, 3, 2, which is what the positions used below refer to.
    struct Przypadek {
        const char* nazwa;
        bool powtorzoneId;
        std::function<void(TListaRekordow<TWydatek>&)> zmien;
    };
    const std::vector<Przypadek> przypadki{
        {"nothing changed", false, [](TListaRekordow<TWydatek>&) {}},
        {"two ids shared at one moment", true, [](TListaRekordow<TWydatek>&) {}},
        {"a date moved", false, [](TListaRekordow<TWydatek>& l) { l.back()->SetData(D(2014, 1, 1)); }},
        {"an id changed inside a moment", false,
         [](TListaRekordow<TWydatek>& l) {
             // Before the change 9 stands ahead of 4 at their common moment. As 3 it must go
             // behind 4 when the newest come first, although no date has changed.
             for (auto& w : l)
                 if (w->Id() == 9)
                     w->SetId(3);
         }},
        {"two places swapped", false, [](TListaRekordow<TWydatek>& l) { std::swap(l[1], l[5]); }},
        {"a record copied over another", false, [](TListaRekordow<TWydatek>& l) { *l[0] = *l[6]; }},
        {"a record made anew in a freed place", false,
         [](TListaRekordow<TWydatek>& l) {
             // The old record is freed before the new one is made, so the new one may get the same
             // address. Comparing pointers would then see no change.
             l[2].reset();
             l[2] = Wydatek(30, D(2012, 1, 1), 99);
         }},
        {"one record out, another in", false,
         [](TListaRekordow<TWydatek>& l) {
             // The list has seven records before and after, so comparing sizes would not reveal
             // the exchange.
             l.erase(l.begin() + 3);
             l.push_back(Wydatek(31, D(2013, 3, 4), 98));
         }},
        {"the list reversed", false, [](TListaRekordow<TWydatek>& l) { std::reverse(l.begin(), l.end()); }},
    };
    using K = SortowanieRekordow::Kierunek;
    using Sort = std::pair<void (TKolekcjeDanych::*)(), K>;
    // The direction is the one Wzorzec needs to match the method: PosortujWydatkiPoDacieMalejaco
    // puts the oldest first, hence K::Rosnaco.
    const Sort najstarsze{&TKolekcjeDanych::PosortujWydatkiPoDacieMalejaco, K::Rosnaco};
    const Sort najnowsze{&TKolekcjeDanych::PosortujWydatki, K::Malejaco};
    // The sequence covers turning the order round in both directions and repeating each sort on a
    // list already in its order.
    const std::vector<Sort> sorty{najstarsze, najnowsze, najstarsze, najstarsze, najnowsze, najnowsze};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TKolekcjeDanych k;
        WypelnijZnaczone(k, p.powtorzoneId);
        // Sorting once each way puts the list in the state where its order is known, so the change
        // that follows has something to invalidate.
        k.PosortujWydatkiPoDacieMalejaco();
        k.PosortujWydatki();
        p.zmien(k.Wydatki());
        for (const auto& [sortuj, kierunek] : sorty) {
            // Worked out before the sort, from the current places. Two records with the same id
            // and moment have no order by key, so their result may depend on where they stood.
            const std::vector<double> oczekiwane = Wzorzec(k, kierunek);
            (k.*sortuj)();
            EXPECT_EQ(Znaczniki(k), oczekiwane);
        }
    }
}

TEST(Sortowanie, TheExpenseListIsNamedTheSameOnlyWhileItStaysAsItWas) {
    using namespace zmiany;
    TKolekcjeDanych k, inna;
    WypelnijZnaczone(k, false);
    WypelnijZnaczone(inna, false);
    // 0 means that the list has no known state, as before its first sort or after a change.
    EXPECT_EQ(k.StanWydatkow(), 0u);

    k.PosortujWydatkiPoDacieMalejaco();
    inna.PosortujWydatkiPoDacieMalejaco();
    const uint64_t najstarsze = k.StanWydatkow();
    EXPECT_NE(najstarsze, 0u);
    // Both containers were filled and sorted alike, yet their numbers differ: the number stands
    // for one particular list, not for equal content.
    EXPECT_NE(inna.StanWydatkow(), najstarsze);
    k.PosortujWydatki();
    const uint64_t najnowsze = k.StanWydatkow();
    EXPECT_NE(najnowsze, najstarsze);
    k.PosortujWydatkiPoDacieMalejaco();
    // Going back to an order that was seen before gives the same number again, as long as nothing
    // changed in between. A result kept under that number therefore still fits.
    EXPECT_EQ(k.StanWydatkow(), najstarsze);

    // Any change at all: the amount, on which sums depend, though not the order.
    k.Wydatki()[3]->SetIle(1000);
    EXPECT_EQ(k.StanWydatkow(), 0u);
    k.PosortujWydatkiPoDacieMalejaco();
    EXPECT_NE(k.StanWydatkow(), 0u);
    // The same sort after a change gives a new number. If the old one came back, sums worked out
    // before the amount changed would seem to be current.
    EXPECT_NE(k.StanWydatkow(), najstarsze);
    const uint64_t poZmianie = k.StanWydatkow();
    // Removing a record also resets the number, and the next sort must not give back the one from
    // before the removal.
    k.Wydatki().pop_back();
    EXPECT_EQ(k.StanWydatkow(), 0u);
    k.PosortujWydatkiPoDacieMalejaco();
    EXPECT_NE(k.StanWydatkow(), poZmianie);
}
