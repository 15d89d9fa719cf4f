/*
 * Exercises the lookups of TKolekcjeDanych: from description to id and back, to weights and yearly
 * limits, and the lists offered for picking. Each test starts from the records pushed in SetUp,
 * adds what it needs and compares the answers with fixed values. The table argument selects the
 * collection searched and also the matching rule, so the same text or id can succeed in one table
 * and fail in another. Some calls change the container, by sorting it or by marking records, and
 * later expectations in the same test build on that.
 */
#include "EBlad.h"
#include "Rekordy.h"
#include "TIntegerList.h"

#include <gtest/gtest.h>

using namespace rekordy;

namespace {

// GoogleTest builds a new fixture object for each test, so a test may clear, sort or re-mark k
// without affecting the others.
class Wyszukiwanie : public ::testing::Test {
protected:
    void SetUp() override {
        // The third argument is the weight. Insertion order differs from weight order, "Auto" and
        // "auto" differ only in case, and the hidden and the deleted category have weight 0, so
        // they would lead a sorted list if they were not filtered out.
        k.KategorieWydatki().push_back(KategoriaWydatkow(1, QStringLiteral("Żywność"), 2));
        k.KategorieWydatki().push_back(KategoriaWydatkow(7, QStringLiteral("Dom"), 1));
        k.KategorieWydatki().push_back(KategoriaWydatkow(3, QStringLiteral("Auto"), 3));
        k.KategorieWydatki().push_back(KategoriaWydatkow(4, QStringLiteral("auto"), 3));
        k.KategorieWydatki().push_back(KategoriaWydatkow(5, QStringLiteral("Ukryta"), 0, true));
        k.KategorieWydatki().push_back(
            KategoriaWydatkow(6, QStringLiteral("Skasowana"), 0, false, Z::Usunieto));
        // Both limits belong to category 1. The one for 2013 is marked deleted, which shows that
        // the limit lookup ignores the record state.
        k.Ograniczenia().push_back(Ograniczenie(1, 2012, 100, 1200));
        k.Ograniczenia().push_back(Ograniczenie(1, 2013, 200, 2400, Z::Usunieto));
        k.Osoby().push_back(Osoba(11, QStringLiteral("Jan"), QStringLiteral("Kowalski"), 2));
        k.Osoby().push_back(Osoba(12, QStringLiteral("Łucja"), QStringLiteral("Ćwik"), 1, true));
    }
    TKolekcjeDanych k;
};

} // namespace

TEST_F(Wyszukiwanie, LimitByDescriptionMatchesExactlyAndInAnyState) {
    // The category name is compared case-sensitively, so the small "ż" matches no category.
    EXPECT_EQ(k.PobierzOgraniczenieDlaKategoriiWydatku(QStringLiteral("żywność"), 2013), nullptr);
    TOgraniczenie* o = k.PobierzOgraniczenieDlaKategoriiWydatku(QStringLiteral("Żywność"), 2013);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->MaxRok(), 2400);
    EXPECT_EQ(k.PobierzOgraniczenieDlaKategoriiWydatku(QStringLiteral("Żywność"), 2014), nullptr);
    EXPECT_EQ(k.PobierzOgraniczenieDlaIDKategoriiWydatku(1, 2012)->MaxRok(), 1200);

    // An unknown description looks for category -1.
    k.Ograniczenia().push_back(Ograniczenie(-1, 2013, 1, 1));
    EXPECT_EQ(k.PobierzOgraniczenieDlaKategoriiWydatku(QStringLiteral("Nieznana"), 2013),
              k.Ograniczenia().back().get());
    // Without categories there is nothing to find.
    k.KategorieWydatki().clear();
    // The limit for category -1 is still stored, so the null comes from the empty category list,
    // not from a failed search for the limit.
    EXPECT_EQ(k.PobierzOgraniczenieDlaKategoriiWydatku(QStringLiteral("Nieznana"), 2013), nullptr);
}

TEST_F(Wyszukiwanie, IdsAndDescriptions) {
    // People are matched on first name, space, surname, ignoring case, and that includes Polish
    // letters such as Ł and Ć.
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("jan kowalski"), TTabele::Osoby), 11);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("ŁUCJA ĆWIK"), TTabele::Osoby), 12);
    // Expense categories need the exact case: "auto" gives 4 and not 3, while "AUTO" gives -1.
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("auto"), TTabele::Kategorie_Wydatki), 4);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("AUTO"), TTabele::Kategorie_Wydatki), -1);
    // "Dom" exists as category 7, but the expenses table has no descriptions to search, so the
    // answer is -1.
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("Dom"), TTabele::Wydatki), -1);

    EXPECT_EQ(k.PobierzOpisKategoriiPoID(11, TTabele::Osoby), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(7, TTabele::Kategorie_Wydatki), QStringLiteral("Dom"));
    // Id -1000 is built in for savings categories: it yields "Lokaty" although no such record was
    // added. Other tables treat it as unknown.
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(-1000, TTabele::Kategorie_Oszczednosci), QStringLiteral("Lokaty"));
    // An unknown id gives an empty text. Qt treats null and empty strings as equal here, so
    // callers should not rely on the difference.
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(-1000, TTabele::Kategorie_Wydatki), QString());
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(7, TTabele::Plany), QString());

    // Income and expense orders are separate tables: id 3 exists only among the income orders.
    k.ZleceniaStalePrzychody().push_back(Zlecenie(3, D(2013, 1, 1)));
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(3, TTabele::ZleceniaStalePrzychody), QStringLiteral("zlecenie 3"));
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(3, TTabele::ZleceniaStaleWydatki), QString());

    // The description is composed from bank, name, months and rate, with a decimal comma and two
    // decimals: 3.5 becomes "3,50%". The same text must lead back to id 9.
    k.HarmonogramyLokatBankowych().push_back(
        Harmonogram(9, QStringLiteral("Bank"), QStringLiteral("Lok"), 3, 3.5));
    const QString nazwa = k.PobierzOpisKategoriiPoID(9, TTabele::HarmonogramyLokatBankowych);
    EXPECT_EQ(nazwa, QStringLiteral("Bank - Lok 3M (3,50%)"));
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(nazwa, TTabele::HarmonogramyLokatBankowych), 9);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaID(9), k.HarmonogramyLokatBankowych().front().get());
    // Offers not yet saved all have id -1 and are never found by it.
    k.HarmonogramyLokatBankowych().front()->SetId(-1);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaID(-1), nullptr);

    EXPECT_EQ(k.PobierzWageKategoriiPoID(7, TTabele::Kategorie_Wydatki), 1u);
    EXPECT_EQ(k.PobierzWageKategoriiPoID(11, TTabele::Osoby), 2u);
    // Weight 0 is returned for an unknown id and for a table without weights, so it cannot be told
    // from a real weight of 0, as category 5 has.
    EXPECT_EQ(k.PobierzWageKategoriiPoID(99, TTabele::Kategorie_Wydatki), 0u);
    EXPECT_EQ(k.PobierzWageKategoriiPoID(7, TTabele::Wydatki), 0u);
}

TEST_F(Wyszukiwanie, PickListSkipsHiddenDeletedEditedAndDuplicatesInWeightOrder) {
    // By weight the order is 6, 5, 7, 1, 3, 4. Then 6 falls out as deleted, 5 as hidden, 7 as the
    // id being edited, and 4 because "auto" repeats "Auto" when case is ignored. Ids 6 and 5 share
    // weight 0 yet swap places, so ties do not keep insertion order.
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Kategorie_Wydatki, true, false, 7),
              (QStringList{QStringLiteral("Żywność"), QStringLiteral("Auto")}));
    // The sort stays in effect.
    EXPECT_EQ(Id(k.KategorieWydatki()), (std::vector<int32_t>{6, 5, 7, 1, 3, 4}));
    // With the second argument false hidden categories stay in, and -1 matches no id here, so
    // "Dom" returns. The deleted category is still left out.
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Kategorie_Wydatki, false, false, -1),
              (QStringList{QStringLiteral("Ukryta"), QStringLiteral("Dom"), QStringLiteral("Żywność"),
                           QStringLiteral("Auto")}));
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Osoby, true, false, -1),
              QStringList{QStringLiteral("Jan Kowalski")});
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Osoby, false, false, -1),
              (QStringList{QStringLiteral("Łucja Ćwik"), QStringLiteral("Jan Kowalski")}));
    // A table without pick list support gives an empty list, whereas expenses and income throw.
    EXPECT_TRUE(k.PobierzOpisyKategorii(TTabele::StanyOszczednosci, false, false, -1).isEmpty());
}

TEST_F(Wyszukiwanie, PickListOfSavingsCategoriesAndEntries) {
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(1, QStringLiteral("Konto"), true, false, false, Z::BezZmian, 2));
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(2, QStringLiteral("Gotówka"), false, false, false, Z::BezZmian, 1));
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Kategorie_Oszczednosci, true, false, -1),
              (QStringList{QStringLiteral("Gotówka"), QStringLiteral("Konto")}));
    // The third argument keeps just the savings categories created with their first flag true,
    // here "Konto".
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Kategorie_Oszczednosci, true, true, -1),
              QStringList{QStringLiteral("Konto")});

    // Entries 1 and 2 belong to category 1, entry 3 to a category 99 that does not exist. The last
    // argument of the call below is 1, and still both "Konto" texts come back, so it excludes
    // nothing for this table.
    k.Oszczednosci().push_back(Oszczednosc(1, 1, 5));
    k.Oszczednosci().push_back(Oszczednosc(2, 1, 5));
    k.Oszczednosci().push_back(Oszczednosc(3, 99, 5));
    // One description per entry, duplicates kept, unknown categories left out.
    EXPECT_EQ(k.PobierzOpisyKategorii(TTabele::Oszczednosci, true, false, 1),
              (QStringList{QStringLiteral("Konto"), QStringLiteral("Konto")}));
    EXPECT_EQ(k.PobierzNieuzyteNazwyKategoriiOszczednosci(), QStringList{QStringLiteral("Gotówka")});
}

TEST_F(Wyszukiwanie, PickListOfTransactionsIsAnError) {
    for (TTabele t : {TTabele::Wydatki, TTabele::Przychody}) {
        try {
            k.PobierzOpisyKategorii(t, false, false, -1);
            // Without this line a call that returns normally would let the test pass.
            ADD_FAILURE() << "no error";
        } catch (const EBlad& e) {
            EXPECT_TRUE(
                e.Komunikat().startsWith(QStringLiteral("Nie można pobrać opisów wydatków, przychodów i "
                                                        "oszczędności.")));
            EXPECT_TRUE(
                e.Komunikat().endsWith(QStringLiteral("pobiera się tablicę oszczędności z kwotami.")));
        }
    }
}

TEST_F(Wyszukiwanie, SavingsEntriesAndTheirCategories) {
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(1, QStringLiteral("Konto")));
    k.Oszczednosci().push_back(Oszczednosc(5, 1, 0, 2));
    EXPECT_EQ(k.PobierzIDKatOszczednosciDlaOszczednosci(5), 1);
    EXPECT_EQ(k.PobierzIDKatOszczednosciDlaOszczednosci(6), -1);
    EXPECT_EQ(k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(1), 5);
    // The name is resolved to category 1 first, then to the entry in that category, again with
    // exact case.
    EXPECT_EQ(k.PobierzIDOszczednosciPoOpisie(QStringLiteral("Konto")), 5);
    EXPECT_EQ(k.PobierzIDOszczednosciPoOpisie(QStringLiteral("konto")), -1);
    EXPECT_EQ(k.PobierzTypOszczednosciPoID(5), 2);
    // An unknown entry reports type 1, so that value does not prove that the entry exists.
    EXPECT_EQ(k.PobierzTypOszczednosciPoID(6), 1);
}

TEST_F(Wyszukiwanie, IdListsTakeEveryStateAndFilterOnlySavingsCategories) {
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(1, QStringLiteral("Konto"), true));
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(2, QStringLiteral("Kredyt"), false));
    QStringList teksty;
    // The ids come in insertion order, with hidden 5 and deleted 6 included. The true flag has no
    // effect on expense categories.
    k.PobierzListeIDKategorii(TTabele::Kategorie_Wydatki, true)->AssignTo(teksty);
    EXPECT_EQ(teksty, (QStringList{"1", "7", "3", "4", "5", "6"}));
    EXPECT_EQ(k.PobierzListeIDKategorii(TTabele::Kategorie_Oszczednosci, true)->Count(), 1);
    EXPECT_EQ(k.PobierzListeIDKategorii(TTabele::Kategorie_Oszczednosci, false)->Count(), 2);
    // An unsupported table yields an empty list object and not null, as Count is called on it
    // directly.
    EXPECT_EQ(k.PobierzListeIDKategorii(TTabele::Plany, false)->Count(), 0);
}

TEST_F(Wyszukiwanie, LeavingOneCategory) {
    // The record at index 0 is kept and marked changed. The others are marked deleted but stay in
    // the vector.
    k.PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele::Kategorie_Wydatki);
    EXPECT_EQ(k.KategorieWydatki()[0]->Zmiany(), Z::Zmieniono);
    for (size_t i = 1; i < k.KategorieWydatki().size(); ++i)
        EXPECT_EQ(k.KategorieWydatki()[i]->Zmiany(), Z::Usunieto);
    // The unsaved-changes flag stays false although the records now carry change marks.
    EXPECT_FALSE(k.ZmienionoINiezapisanoKategorieWydatki());
    // An empty collection is accepted and stays empty.
    k.PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele::Kategorie_Przychody);
    EXPECT_TRUE(k.KategoriePrzychody().empty());
}
