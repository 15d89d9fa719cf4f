/*
 * Checks how amounts are added to and taken from savings entries, which entries can pay, and how
 * entries turn into a table of texts and that table into numbers. The sign of a moved amount
 * depends on the debt character of the category, the type of the entry and whether the move is a
 * transfer; a table of cases covers combinations that succeed, and a separate test the one that
 * throws. A successful move also updates the entry's date and state and the container's unsaved
 * flag, so these are checked along with the amount.
 */
#include "EBlad.h"
#include "Rekordy.h"

#include <gtest/gtest.h>

using namespace rekordy;

namespace {

enum class Operacja { Dodaj, Odejmij };

// One savings entry (id 1, 500 in its account) in a category with or without
// debt character.
struct Przypadek {
    const char* opis;
    bool dlug;
    uint8_t typ;
    bool przelew;
    Operacja operacja;
    // Signed change of the balance when 100 is moved. It is the net effect, so an Odejmij case can
    // read +100.
    double oczekiwanaZmiana;
};

// The sign turns only when three things meet: a debt category, type 2 and no transfer. Adding 100
// to 500 then gives 400, and subtracting gives 600. With a transfer or without debt character the
// type has no say, so the unknown type 3 passes there.
const Przypadek przypadki[] = {
    {"type 1 in a debt category", true, 1, false, Operacja::Dodaj, +100},
    {"type 2 in a debt category", true, 2, false, Operacja::Dodaj, -100},
    {"type 2 in a debt category, subtracting", true, 2, false, Operacja::Odejmij, +100},
    {"type 2 in a debt category, transfer", true, 2, true, Operacja::Dodaj, +100},
    {"type 2 in a debt category, transfer, subtracting", true, 2, true, Operacja::Odejmij, -100},
    {"type 2 without debt character", false, 2, false, Operacja::Dodaj, +100},
    {"type 1 without debt character, subtracting", false, 1, false, Operacja::Odejmij, -100},
    {"unknown type without debt character", false, 3, false, Operacja::Dodaj, +100},
    {"unknown type in a debt category, transfer", true, 3, true, Operacja::Dodaj, +100},
};

// The entry refers to category 10, created just before it. Its date lies far in the past, so a new
// time stamp shows up at once, as does one written where nothing may change.
void Wypelnij(TKolekcjeDanych& k, bool dlug, uint8_t typ, Z zmiany = Z::BezZmian) {
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(10, QStringLiteral("Kredyt"), false, dlug));
    k.Oszczednosci().push_back(Oszczednosc(1, 10, 500, typ, zmiany, D(2000, 1, 1)));
}

} // namespace

TEST(Oszczednosci, SignOfMovedAmounts) {
    for (const Przypadek& p : przypadki) {
        TKolekcjeDanych k;
        Wypelnij(k, p.dlug, p.typ);
        // The stamp must fall between this reading and one taken after the call. The millisecond
        // allowed on each side leaves room for rounding of the stored time.
        const TDateTime przed = Now();
        const bool wynik = p.operacja == Operacja::Dodaj ? k.DodajDoOszczednosciWartosc(100, 1, p.przelew)
                                                         : k.OdejmijZOszczednosciWartosc(100, 1, p.przelew);
        const TOszczednosc& o = *k.Oszczednosci().front();
        EXPECT_TRUE(wynik) << p.opis;
        EXPECT_EQ(o.Ile(), 500 + p.oczekiwanaZmiana) << p.opis;
        EXPECT_GE(o.Data(), przed - OneMillisecond) << p.opis;
        EXPECT_LE(o.Data(), Now() + OneMillisecond) << p.opis;
        EXPECT_EQ(o.Zmiany(), Z::Zmieniono) << p.opis;
        EXPECT_TRUE(k.ZmienionoINiezapisanoOszczednosci()) << p.opis;
    }
}

// Outside a transfer, a debt category needs a known type to settle the sign. The call must throw
// and leave amount, date, state and flag as they were, for adding and subtracting alike.
TEST(Oszczednosci, UnknownTypeInADebtCategoryChangesNothing) {
    for (Operacja op : {Operacja::Dodaj, Operacja::Odejmij}) {
        TKolekcjeDanych k;
        Wypelnij(k, true, 3);
        try {
            op == Operacja::Dodaj ? k.DodajDoOszczednosciWartosc(100, 1, false)
                                  : k.OdejmijZOszczednosciWartosc(100, 1, false);
            // Reached only if the call returned normally. The failure is recorded and the checks
            // below still run.
            ADD_FAILURE() << "no error";
        } catch (const EBlad& e) {
            EXPECT_EQ(e.Komunikat(), QStringLiteral("Nieobsługiwany typ oszczędności !!!"));
        }
        const TOszczednosc& o = *k.Oszczednosci().front();
        EXPECT_EQ(o.Ile(), 500);
        EXPECT_EQ(o.Data(), D(2000, 1, 1));
        EXPECT_EQ(o.Zmiany(), Z::BezZmian);
        EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
    }
}

TEST(Oszczednosci, NewEntryStaysAddedAndUnknownIdChangesNothing) {
    TKolekcjeDanych k;
    // A move must not turn Dodano into Zmieniono, or the entry would no longer be marked as new.
    // Type 2 in a debt category turns the sign, so adding 50 to 500 leaves 450.
    Wypelnij(k, true, 2, Z::Dodano);
    EXPECT_TRUE(k.DodajDoOszczednosciWartosc(50, 1, false));
    EXPECT_EQ(k.Oszczednosci().front()->Zmiany(), Z::Dodano);
    EXPECT_EQ(k.Oszczednosci().front()->Ile(), 450);

    // An empty list and an id missing from a filled one are both answered with false, not with an
    // exception. The multiplier for an unknown id is a plain 1.
    TKolekcjeDanych pusty;
    EXPECT_FALSE(pusty.DodajDoOszczednosciWartosc(50, 1, false));
    EXPECT_FALSE(k.OdejmijZOszczednosciWartosc(50, 2, false));
    EXPECT_EQ(k.ObliczMnoznikDoDodawaniaOdejmowania(2, false), 1);
    EXPECT_FALSE(pusty.ZmienionoINiezapisanoOszczednosci());
}

TEST(Oszczednosci, Payability) {
    TKolekcjeDanych k;
    EXPECT_FALSE(k.KategoriaOszczednosciMaMozliwoscZaplaty(1));
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(1, QStringLiteral("Konto"), true));
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(2, QStringLiteral("Lokata"), false, true));
    // Category 3 can pay but is deleted, category 4 can pay but is hidden. They separate the two
    // states in the count below, which takes 1 and 3.
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(3, QStringLiteral("Stare"), true, false, false, Z::Usunieto));
    k.KategorieOszczednosci().push_back(
        KategoriaOszczednosci(4, QStringLiteral("Ukryte"), true, false, true));
    EXPECT_TRUE(k.KategoriaOszczednosciMaMozliwoscZaplaty(1));
    EXPECT_FALSE(k.KategoriaOszczednosciMaMozliwoscZaplaty(2));
    EXPECT_TRUE(k.KategoriaOszczednosciMaMozliwoscZaplaty(3));
    EXPECT_FALSE(k.KategoriaOszczednosciMaMozliwoscZaplaty(99));
    EXPECT_TRUE(k.KategoriaOszczednosciMaCharakterDlugu(2));
    // A deleted category still counts, a hidden one does not.
    EXPECT_EQ(k.IloscKategoriOszczednosciZMozliwosciaZaplaty(), 2);

    EXPECT_EQ(k.IloscOszczednosciZMozliwosciaZaplaty(), 0);
    EXPECT_FALSE(k.GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty());
    k.Oszczednosci().push_back(Oszczednosc(1, 2));
    // Entry 2 belongs to the hidden category 4, and hiding does not stop an entry from paying.
    // Entry 3 names category 99, which does not exist, so it cannot pay.
    k.Oszczednosci().push_back(Oszczednosc(2, 4, 0, 1, Z::Usunieto));
    k.Oszczednosci().push_back(Oszczednosc(3, 99));
    EXPECT_FALSE(k.OszczednoscMaMozliwoscZaplaty(1));
    EXPECT_TRUE(k.OszczednoscMaMozliwoscZaplaty(2));
    EXPECT_FALSE(k.OszczednoscMaMozliwoscZaplaty(3));
    // Entry 2 can pay but is deleted: the property skips it, the count does not.
    EXPECT_FALSE(k.GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty());
    EXPECT_EQ(k.IloscOszczednosciZMozliwosciaZaplaty(), 1);
    k.Oszczednosci().push_back(Oszczednosc(4, 1));
    EXPECT_TRUE(k.GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty());

    // Once every entry is deleted, no entry can pay.
    for (auto& o : k.Oszczednosci())
        o->SetZmiany(Z::Usunieto);
    // Entry 4 has a category that can pay, so the deletions alone decide. Entry 2 was deleted
    // earlier too, but could still pay while other entries were not.
    EXPECT_FALSE(k.OszczednoscMaMozliwoscZaplaty(4));
}

TEST(Oszczednosci, TableWithAmounts) {
    TKolekcjeDanych k;
    EXPECT_TRUE(k.UtworzTabliceOszczednosciZKwotami(false, -1).isEmpty());
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(1, QStringLiteral("Konto"), false));
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(2, QStringLiteral("Portfel"), false));
    // Ids 6 and 8 tie at weight 1. Id 7 uses category -1000, for which there is no category record
    // here, yet its row is named 'Lokaty'.
    for (auto [id, kat, ile, waga] : std::vector<std::tuple<int32_t, int32_t, double, uint32_t>>{
             {5, 1, 12.5, 2}, {6, 2, 1234.567, 1}, {7, -1000, 3, 0}, {8, 2, -5, 1}}) {
        auto o = Oszczednosc(id, kat, ile);
        o->SetWagaIdKatOszczednosci(waga);
        k.Oszczednosci().push_back(std::move(o));
    }
    // The second argument is an id to leave out, here 5; -1 leaves out none. Amounts become text
    // with two decimals, a comma and no thousands separator, so 1234.567 gives 1234,57.
    const TTabDwuwymiarowa t = k.UtworzTabliceOszczednosciZKwotami(false, 5);
    EXPECT_EQ(t, (TTabDwuwymiarowa{
                     {"7", "Lokaty", "3,00"}, {"8", "Portfel", "-5,00"}, {"6", "Portfel", "1234,57"}}));
    // The list stays in weight order, ids descending among equal weights.
    EXPECT_EQ(Id(k.Oszczednosci()), (std::vector<int32_t>{7, 8, 6, 5}));
    EXPECT_EQ(k.UtworzTabliceOszczednosciZKwotami(false, -1).size(), 4);

    // No category may pay: the filtered table is empty.
    EXPECT_TRUE(k.UtworzTabliceOszczednosciZKwotami(true, -1).isEmpty());
    k.KategorieOszczednosci().back()->SetMoznaZaplacic(true);
    // Only Portfel can pay now, which leaves entries 6 and 8, and 6 is left out by id. The
    // deposits row is filtered away as well.
    const TTabDwuwymiarowa zaplata = k.UtworzTabliceOszczednosciZKwotami(true, 6);
    EXPECT_EQ(zaplata, (TTabDwuwymiarowa{{"8", "Portfel", "-5,00"}}));

    // The balance comes back rounded to two decimals, not as the stored 1234.567. An unknown id
    // gives 0, the same answer as an entry with nothing in it.
    EXPECT_EQ(k.PobierzStanOszczednosciDlaID(6), 1234.57);
    EXPECT_EQ(k.PobierzStanOszczednosciDlaID(5), 12.5);
    EXPECT_EQ(k.PobierzStanOszczednosciDlaID(99), 0);
}

TEST(Oszczednosci, TableToDictionaryKeepsTheLastValuePerDescription) {
    // Keys are case-sensitive, so 'Konto' and 'konto' stay apart, while the second 'Konto' row
    // replaces 10 with 20. Parsing accepts a decimal comma and a space between thousands.
    const TTabDwuwymiarowa t{{"1", "Konto", "10,00"}, {"2", "Konto", "20,00"}, {"3", "konto", "1 234,50"}};
    const QMap<QString, double> s = TKolekcjeDanych::KonwertujTabliceOszczednosciZKwotamiNaSlownik(t);
    EXPECT_EQ(s.size(), 2);
    EXPECT_EQ(s.value(QStringLiteral("Konto")), 20);
    EXPECT_EQ(s.value(QStringLiteral("konto")), 1234.5);
}
