/*
 * Exercises the bookkeeping of TKolekcjeDanych: its flags for unsaved changes, its yes/no
 * questions about content, emptying it and finding a default category id, plus the column count of
 * TTabela. Two tables of member pointers let a loop ask a whole group of getters, with the row's
 * name printed on failure. The container tests each build their own container, push factory
 * records straight into its lists and ask between the steps, so the order of the steps within a
 * test matters. The tables are constant, so no state passes from one test to the next.
 */
#include "Rekordy.h"

#include <gtest/gtest.h>

using namespace rekordy;

namespace {

// One unsaved-change flag as a pair of getter and setter. The pointers are called as
// (k.*f.czytaj)(), so a single loop can serve the whole table.
struct Flaga {
    const char* nazwa;
    bool (TKolekcjeDanych::*czytaj)() const;
    void (TKolekcjeDanych::*ustaw)(bool);
    // The value the getter must give after WyczyscKolekcjeDanych if the flag was true before it:
    // true means the call leaves the flag alone, false that it resets it.
    bool przetrwaCzyszczenie;
};

// A flag needs a row here to be covered by the fresh-container and the emptying test. Each row
// must pair the getter and setter of one flag: since the emptying test sets the whole table to
// true, two rows with crossed setters would still pass.
const Flaga flagi[] = {
    {"Wydatki", &TKolekcjeDanych::ZmienionoINiezapisanoWydatki,
     &TKolekcjeDanych::SetZmienionoINiezapisanoWydatki, false},
    {"Przychody", &TKolekcjeDanych::ZmienionoINiezapisanoPrzychody,
     &TKolekcjeDanych::SetZmienionoINiezapisanoPrzychody, false},
    {"Oszczednosci", &TKolekcjeDanych::ZmienionoINiezapisanoOszczednosci,
     &TKolekcjeDanych::SetZmienionoINiezapisanoOszczednosci, false},
    {"KategorieWydatki", &TKolekcjeDanych::ZmienionoINiezapisanoKategorieWydatki,
     &TKolekcjeDanych::SetZmienionoINiezapisanoKategorieWydatki, false},
    {"KategoriePrzychody", &TKolekcjeDanych::ZmienionoINiezapisanoKategoriePrzychody,
     &TKolekcjeDanych::SetZmienionoINiezapisanoKategoriePrzychody, false},
    {"KategorieOszczednosci", &TKolekcjeDanych::ZmienionoINiezapisanoKategorieOszczednosci,
     &TKolekcjeDanych::SetZmienionoINiezapisanoKategorieOszczednosci, false},
    {"Osoby", &TKolekcjeDanych::ZmienionoINiezapisanoOsoby, &TKolekcjeDanych::SetZmienionoINiezapisanoOsoby,
     false},
    {"HistoriePrzelewow", &TKolekcjeDanych::ZmienionoINiezapisanoHistoriePrzelewow,
     &TKolekcjeDanych::SetZmienionoINiezapisanoHistoriePrzelewow, false},
    {"StanyOszczednosci", &TKolekcjeDanych::ZmienionoINiezapisanoStanyOszczednosci,
     &TKolekcjeDanych::SetZmienionoINiezapisanoStanyOszczednosci, false},
    {"HistorieZlecenStalych", &TKolekcjeDanych::ZmienionoINiezapisanoHistorieZlecenStalych,
     &TKolekcjeDanych::SetZmienionoINiezapisanoHistorieZlecenStalych, false},
    {"ZleceniaStaleWydatki", &TKolekcjeDanych::ZmienionoINiezapisanoZleceniaStaleWydatki,
     &TKolekcjeDanych::SetZmienionoINiezapisanoZleceniaStaleWydatki, true},
    {"ZleceniaStalePrzychody", &TKolekcjeDanych::ZmienionoINiezapisanoZleceniaStalePrzychody,
     &TKolekcjeDanych::SetZmienionoINiezapisanoZleceniaStalePrzychody, true},
    {"Plany", &TKolekcjeDanych::ZmienionoINiezapisanoPlany, &TKolekcjeDanych::SetZmienionoINiezapisanoPlany,
     false},
    {"Ograniczenia", &TKolekcjeDanych::ZmienionoINiezapisanoOgraniczenia,
     &TKolekcjeDanych::SetZmienionoINiezapisanoOgraniczenia, false},
    {"Lokaty", &TKolekcjeDanych::ZmienionoINiezapisanoLokaty,
     &TKolekcjeDanych::SetZmienionoINiezapisanoLokaty, false},
};

using Predykat = bool (TKolekcjeDanych::*)() const;

// Questions an empty container must answer with false. They are const and take no argument, which
// is what lets them share one pointer type.
const std::pair<const char*, Predykat> predykaty[] = {
    {"KolekcjaZawieraWydatki", &TKolekcjeDanych::GetKolekcjaZawieraWydatki},
    {"KolekcjaZawieraPrzychody", &TKolekcjeDanych::GetKolekcjaZawieraPrzychody},
    {"KolekcjaZawieraOszczednosci", &TKolekcjeDanych::GetKolekcjaZawieraOszczednosci},
    {"KolekcjaZawieraKategorieWydatki", &TKolekcjeDanych::GetKolekcjaZawieraKategorieWydatki},
    {"KolekcjaZawieraKategoriePrzychody", &TKolekcjeDanych::GetKolekcjaZawieraKategoriePrzychody},
    {"KolekcjaZawieraKategorieOszczednosci", &TKolekcjeDanych::GetKolekcjaZawieraKategorieOszczednosci},
    {"KolekcjaZawieraOsoby", &TKolekcjeDanych::GetKolekcjaZawieraOsoby},
    {"KolekcjaZawieraHistoriePrzelewow", &TKolekcjeDanych::GetKolekcjaZawieraHistoriePrzelewow},
    {"KolekcjaZawieraStanyOszczednosci", &TKolekcjeDanych::GetKolekcjaZawieraStanyOszczednosci},
    {"KolekcjaZawieraHistorieZlecenStalych", &TKolekcjeDanych::GetKolekcjaZawieraHistorieZlecenStalych},
    {"KolekcjaZawieraZleceniaStaleWydatki", &TKolekcjeDanych::GetKolekcjaZawieraZleceniaStaleWydatki},
    {"KolekcjaZawieraZleceniaStalePrzychody", &TKolekcjeDanych::GetKolekcjaZawieraZleceniaStalePrzychody},
    {"KolekcjaZawieraLokaty", &TKolekcjeDanych::GetKolekcjaZawieraLokaty},
    {"KolekcjaZawieraAktywneLokaty", &TKolekcjeDanych::GetKolekcjaZawieraAktywneLokaty},
    {"KolekcjaZawieraHarmonogramyLokat", &TKolekcjeDanych::GetKolekcjaZawieraHarmonogramyLokat},
    {"KolekcjeKategoriiZawierajaDane", &TKolekcjeDanych::GetKolekcjeKategoriiZawierajaDane},
    {"KolekcjeDanychZawierajaDane", &TKolekcjeDanych::GetKolekcjeDanychZawierajaDane},
    {"KolekcjeZawierajaDane", &TKolekcjeDanych::GetKolekcjeZawierajaDane},
    {"SaZdefiniowaneOgraniczenia", &TKolekcjeDanych::GetSaZdefiniowaneOgraniczenia},
    {"KolekcjaZawieraOszczednosciZMozliwosciaZaplaty",
     &TKolekcjeDanych::GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty},
    {"JestZyskZLokat", &TKolekcjeDanych::GetJestZyskZLokat},
};

} // namespace

TEST(Kontener, FreshContainerHoldsNothingAndGivesNoDefaultId) {
    TKolekcjeDanych k;
    for (const auto& [nazwa, predykat] : predykaty)
        EXPECT_FALSE((k.*predykat)()) << nazwa;
    for (const Flaga& f : flagi)
        EXPECT_FALSE((k.*f.czytaj)()) << f.nazwa;
    // Casts each number from 0 to IloscTabel - 1 to TTabele, so tables that hold no categories are
    // asked too. The answer is -1 when there is no id to give.
    for (int t = 0; t < IloscTabel; ++t)
        EXPECT_EQ(k.PobierzDomyslneIDKategorii(static_cast<TTabele>(t)), -1) << t;
}

TEST(Kontener, EmptyingKeepsOnlyTheStandingOrderFlags) {
    TKolekcjeDanych k;
    // The flags are raised first, so one that is false after the call was reset by it and not
    // merely never set.
    for (const Flaga& f : flagi)
        (k.*f.ustaw)(true);
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1)));
    // Profit noted under key 3. It is no record list, yet it must be emptied together with them.
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(3, 12.5);
    // One title makes IleKolumn give 0, so the checks below can tell a kept title (0) from no
    // title (-1).
    k.TabelaWydatki().TytulyKolumn() << QStringLiteral("ID");

    k.WyczyscKolekcjeDanych();
    for (const Flaga& f : flagi)
        EXPECT_EQ((k.*f.czytaj)(), f.przetrwaCzyszczenie) << f.nazwa;
    EXPECT_TRUE(k.Wydatki().empty());
    EXPECT_TRUE(k.ZyskiZLokatDoDodaniaJakoPrzychod().isEmpty());
    // Emptying the ledger keeps the titles; Clear empties them as well.
    EXPECT_EQ(k.TabelaWydatki().IleKolumn(), 0);
    // Clear goes further than the call above as far as titles are concerned, but the
    // standing-order flag raised at the start survives it too.
    k.Clear();
    EXPECT_EQ(k.TabelaWydatki().IleKolumn(), -1);
    EXPECT_TRUE(k.ZmienionoINiezapisanoZleceniaStaleWydatki());
}

// Two questions treat a deleted record differently. With only record 1, in state Usunieto, the
// expense question says no while the wider data question says yes; record 2 in state Dodano then
// turns the first answer to yes.
TEST(Kontener, DeletedRecordsDoNotCountAsContentButStillCountAsData) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1), 5, Z::Usunieto));
    EXPECT_FALSE(k.GetKolekcjaZawieraWydatki());
    EXPECT_TRUE(k.GetKolekcjeDanychZawierajaDane());
    k.Wydatki().push_back(Wydatek(2, D(2013, 1, 1), 5, Z::Dodano));
    EXPECT_TRUE(k.GetKolekcjaZawieraWydatki());
}

TEST(Kontener, DepositsEntryAloneHidesTheListsThatHangOnSavings) {
    TKolekcjeDanych k;
    // An entry marked as coming from the deposits table does not count as savings content. While
    // it is the only savings entry, it also keeps the transfer history from counting.
    auto lokaty = Oszczednosc(-1, -1000);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    k.Oszczednosci().push_back(std::move(lokaty));
    k.HistoriaPrzelewow().push_back(
        std::make_unique<THistoriaPrzelewu>(1, 10, 1, 2, D(2013, 1, 1), QString(), Z::BezZmian));
    EXPECT_FALSE(k.GetKolekcjeDanychZawierajaDane());
    EXPECT_FALSE(k.GetKolekcjeZawierajaDane());

    // The lists after the standing orders still count.
    k.Plany().push_back(Plan(1, D(2013, 1, 1)));
    EXPECT_TRUE(k.GetKolekcjeDanychZawierajaDane());
    // The plan is taken out again, so the next yes can only come from the ordinary savings entry
    // added below.
    k.Plany().clear();

    k.Oszczednosci().push_back(Oszczednosc(2, 5));
    EXPECT_TRUE(k.GetKolekcjeDanychZawierajaDane());

    // Without any savings entry the transfer history counts by itself.
    k.Oszczednosci().clear();
    EXPECT_TRUE(k.GetKolekcjeDanychZawierajaDane());
}

TEST(Kontener, CategoryListsCountInAnyState) {
    TKolekcjeDanych k;
    k.Osoby().push_back(Osoba(1, QStringLiteral("Jan"), QStringLiteral("Kowalski")));
    // The factory takes no state, so the deletion is set afterwards. The person then no longer
    // counts for the list's own question, but still does for the category group and for the
    // container as a whole.
    k.Osoby().front()->SetZmiany(Z::Usunieto);
    EXPECT_FALSE(k.GetKolekcjaZawieraOsoby());
    EXPECT_TRUE(k.GetKolekcjeKategoriiZawierajaDane());
    EXPECT_FALSE(k.GetKolekcjeDanychZawierajaDane());
    EXPECT_TRUE(k.GetKolekcjeZawierajaDane());
}

TEST(Kontener, LimitsCountOnlyWithAMaximumAndNotDeleted) {
    TKolekcjeDanych k;
    // Both maxima are 0, so this record defines no limit. The next one has a yearly maximum of
    // 1200 but is deleted; the third meets both conditions.
    k.Ograniczenia().push_back(Ograniczenie(1, 2013, 0, 0));
    EXPECT_FALSE(k.GetSaZdefiniowaneOgraniczenia());
    k.Ograniczenia().push_back(Ograniczenie(2, 2013, 0, 1200, Z::Usunieto));
    EXPECT_FALSE(k.GetSaZdefiniowaneOgraniczenia());
    k.Ograniczenia().push_back(Ograniczenie(3, 2013, 0, 1200));
    EXPECT_TRUE(k.GetSaZdefiniowaneOgraniczenia());
}

TEST(Kontener, DepositPredicates) {
    TKolekcjeDanych k;
    // Offers and deposits are separate lists, so an offer alone leaves the deposit question at no.
    k.HarmonogramyLokatBankowych().push_back(
        Harmonogram(1, QStringLiteral("Bank"), QStringLiteral("Lokata"), 3, 4));
    EXPECT_TRUE(k.GetKolekcjaZawieraHarmonogramyLokat());
    EXPECT_FALSE(k.GetKolekcjaZawieraLokaty());

    // An inactive deposit counts as a deposit but not as an active one. Record 2 is active, yet
    // counts only once its state goes from Usunieto to Zmieniono.
    k.Lokaty().push_back(Lokata(1, D(2013, 1, 1), 3, TJednostkaOkresu::Miesiace, false));
    EXPECT_TRUE(k.GetKolekcjaZawieraLokaty());
    EXPECT_FALSE(k.GetKolekcjaZawieraAktywneLokaty());
    k.Lokaty().push_back(Lokata(2, D(2013, 1, 1), 3, TJednostkaOkresu::Miesiace, true));
    k.Lokaty().back()->SetZmiany(Z::Usunieto);
    EXPECT_FALSE(k.GetKolekcjaZawieraAktywneLokaty());
    k.Lokaty().back()->SetZmiany(Z::Zmieniono);
    EXPECT_TRUE(k.GetKolekcjaZawieraAktywneLokaty());
}

TEST(Kontener, DefaultIdIsTheLightestAndTheListStaysSorted) {
    TKolekcjeDanych k;
    k.KategorieWydatki().push_back(KategoriaWydatkow(10, QStringLiteral("Ciężka"), 5));
    // This category wins with weight 2 against 5 although it is both hidden and deleted.
    k.KategorieWydatki().push_back(KategoriaWydatkow(20, QStringLiteral("Lekka"), 2, true, Z::Usunieto));
    EXPECT_EQ(k.PobierzDomyslneIDKategorii(TTabele::Kategorie_Wydatki), 20);
    // The records went in as 10, 20, so the lookup itself has reordered the list. A caller that
    // keeps a position in the list across the call may find another record there.
    EXPECT_EQ(Id(k.KategorieWydatki()), (std::vector<int32_t>{20, 10}));

    // Equal weights fall back to the name without regard to case: 'adam' precedes 'Zenon',
    // although by character code 'Z' (90) comes before 'a' (97).
    k.Osoby().push_back(Osoba(7, QStringLiteral("Zenon"), QStringLiteral("A"), 1));
    k.Osoby().push_back(Osoba(8, QStringLiteral("adam"), QStringLiteral("B"), 1));
    EXPECT_EQ(k.PobierzDomyslneIDKategorii(TTabele::Osoby), 8);
    // Tables that are not categories never give an id.
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1)));
    EXPECT_EQ(k.PobierzDomyslneIDKategorii(TTabele::Wydatki), -1);
}

TEST(Tabela, ColumnCountIsTheLastIndex) {
    TTabela t;
    // The result is the number of titles less one: none gives -1, the four below give 3.
    EXPECT_EQ(t.IleKolumn(), -1);
    t.TytulyKolumn() << QStringLiteral("ID") << QStringLiteral("Opis") << QStringLiteral("Widoczność")
                     << QStringLiteral("Waga");
    EXPECT_EQ(t.IleKolumn(), 3);
    t.Clear();
    EXPECT_EQ(t.IleKolumn(), -1);
    t.TytulyKolumn() << QStringLiteral("ID");
    // If the old title survived this call, the two new ones would make three and the last check
    // would see 2 instead of 1.
    t.WyczyscNazwyKolumn();
    t.TytulyKolumn() << QStringLiteral("ID") << QStringLiteral("Opis");
    EXPECT_EQ(t.IleKolumn(), 1);
}
