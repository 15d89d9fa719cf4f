#include "EBlad.h"
#include "Rekordy.h"
#include "TJednostkaPracy.h"

#include <gtest/gtest.h>

using namespace rekordy;

namespace {

// A debt category (a credit card) whose entry of type 2 counts what is owed,
// and a plain account.
class JednostkaPracy : public ::testing::Test {
protected:
    void SetUp() override {
        k.KategorieOszczednosci().push_back(KategoriaOszczednosci(1, QStringLiteral("Konto")));
        k.KategorieOszczednosci().push_back(KategoriaOszczednosci(2, QStringLiteral("Karta"), true, true));
        k.Oszczednosci().push_back(Oszczednosc(1, 1, 500, 1, Z::BezZmian, D(2020, 1, 1)));
        k.Oszczednosci().push_back(Oszczednosc(2, 2, 100, 2, Z::BezZmian, D(2020, 1, 1)));
        auto w = Wydatek(7, D(2020, 2, 1), 40);
        w->SetIdKategoriaOszczednosci(1);
        k.Wydatki().push_back(std::move(w));
    }
    TOszczednosc& O(int32_t id) { return *k.Oszczednosci()[id - 1]; }
    TWydatek& W() { return *k.Wydatki().front(); }

    TKolekcjeDanych k;
};

TEST_F(JednostkaPracy, AnExpensePaidByCardRaisesWhatIsOwed) {
    TJednostkaPracy j(k);
    TWydatek dane = W();
    dane.SetIdKategoriaOszczednosci(2);
    j.ZmienWydatek(W(), dane, 2, 1);
    EXPECT_EQ(O(1).Ile(), 540);
    EXPECT_EQ(O(2).Ile(), 140); // type 2 in a debt category: the sign turns
    EXPECT_EQ(W().Zmiany(), Z::Zmieniono);
    // Only a comment changed: no money moves, the entries stay as they are.
    TJednostkaPracy tylkoKomentarz(k);
    dane.SetKomentarz(QStringLiteral("karta"));
    const double data = O(2).Data();
    tylkoKomentarz.ZmienWydatek(W(), dane, 2, 2);
    EXPECT_EQ(O(2).Ile(), 140);
    EXPECT_EQ(O(2).Data(), data);
    EXPECT_EQ(tylkoKomentarz.Wpisy().size(), 1u);
}

TEST_F(JednostkaPracy, ARefusedCommandChangesNothing) {
    O(2).SetTypOszczednosci(3); // no sign is known for it in a debt category
    const struct {
        const char* opis;
        std::function<void(TJednostkaPracy&)> polecenie;
    } przypadki[] = {
        {"an entry of an unknown type",
         [this](TJednostkaPracy& j) {
             TWydatek dane = W();
             dane.SetIdKategoriaOszczednosci(2);
             j.ZmienWydatek(W(), dane, 2, 1);
         }},
        {"an entry of another category", [this](TJednostkaPracy& j) { j.DodajWydatek(W(), 2); }},
        {"a category without an entry",
         [this](TJednostkaPracy& j) {
             TWydatek dane = W();
             dane.SetIdKategoriaOszczednosci(9);
             j.DodajWydatek(dane);
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TJednostkaPracy j(k);
        EXPECT_THROW(p.polecenie(j), EBlad);
        EXPECT_TRUE(j.Pusta());
        EXPECT_EQ(k.Wydatki().size(), 1u);
        EXPECT_EQ(W().Zmiany(), Z::BezZmian);
        EXPECT_EQ(W().IdKategoriaOszczednosci(), 1);
        EXPECT_EQ(O(1).Ile(), 500);
        EXPECT_EQ(O(2).Ile(), 100);
        EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());
        EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
    }
}

// New entries all carry the id -1 until saved; a deleted one among them
// must neither pay nor come back to life.
TEST_F(JednostkaPracy, ADeletedEntryNeitherPaysNorReturns) {
    k.Oszczednosci().push_back(Oszczednosc(-1, 1, 50, 1, Z::Usunieto));
    k.Oszczednosci().push_back(Oszczednosc(-1, 3, 70, 1, Z::Dodano));
    k.Oszczednosci().front()->SetZmiany(Z::Usunieto); // Konto's stored entry is deleted too
    k.KategorieOszczednosci().push_back(KategoriaOszczednosci(3, QStringLiteral("Portfel")));
    TJednostkaPracy j(k);
    TWydatek dane = W();
    dane.SetIdKategoriaOszczednosci(3);
    j.DodajWydatek(dane);
    EXPECT_EQ(O(3).Ile(), 50);
    EXPECT_EQ(O(3).Zmiany(), Z::Usunieto);
    EXPECT_EQ(O(4).Ile(), 70 - 40);
    // Konto has no entry left to pay from.
    EXPECT_THROW(j.DodajWydatek(W()), EBlad);
    j.Wycofaj();
    EXPECT_EQ(O(4).Ile(), 70);
}

TEST_F(JednostkaPracy, TheDepositsEntryAndDeletedRecordsAreNotChanged) {
    auto lokaty = Oszczednosc(-1000, -1000, 900);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    k.Oszczednosci().push_back(std::move(lokaty));
    TJednostkaPracy j(k);
    TWydatek dane = W();
    dane.SetIdKategoriaOszczednosci(-1000);
    EXPECT_THROW(j.DodajWydatek(dane, -1000), EBlad);
    j.UsunWydatek(W());
    EXPECT_THROW(j.ZmienWydatek(W(), W()), EBlad);
    EXPECT_EQ(O(1).Ile(), 540); // given back once
    EXPECT_EQ(O(3).Ile(), 900);
}

TEST_F(JednostkaPracy, UndoingPutsBackRecordsFlagsAndMoney) {
    k.SetZmienionoINiezapisanoOgraniczenia(true); // an edit from before the unit
    k.Ograniczenia().push_back(Ograniczenie(1, 2020, 100, 1200));
    TJednostkaPracy j(k);
    TWydatek* nowy = j.DodajWydatek(W());
    TWydatek dane = *nowy;
    dane.SetIle(70);
    j.ZmienWydatek(*nowy, dane); // a new record changed again stays new
    EXPECT_EQ(nowy->Zmiany(), Z::Dodano);
    j.UsunWydatek(W());
    j.UstawOgraniczenie(1, 2020, 0, 0);
    j.UstawOgraniczenie(2, 2020, 10, 0);
    EXPECT_EQ(O(1).Ile(), 500 - 70 + 40);
    EXPECT_EQ(j.Wpisy().size(), 5u);

    j.Wycofaj();
    ASSERT_EQ(k.Wydatki().size(), 1u);
    EXPECT_EQ(W().Zmiany(), Z::BezZmian);
    EXPECT_EQ(O(1).Ile(), 500);
    EXPECT_EQ(O(1).Data(), D(2020, 1, 1));
    EXPECT_EQ(O(1).Zmiany(), Z::BezZmian);
    ASSERT_EQ(k.Ograniczenia().size(), 1u);
    EXPECT_EQ(k.Ograniczenia().front()->MaxMiesiac(), 100);
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
    EXPECT_TRUE(k.ZmienionoINiezapisanoOgraniczenia());
}

} // namespace

// A register appends one expense per save to a list of a million: the list
// must grow as push_back does, not be copied whole on every append.
TEST_F(JednostkaPracy, AppendsMoveTheListOnlyWhenItDoublesItsRoom) {
    int przeniesienia = 0;
    const void* poczatek = k.Wydatki().data();
    for (int i = 0; i < 5000; ++i) {
        TJednostkaPracy j(k);
        j.DodajWydatek(W(), 1);
        j.Zatwierdz(std::vector<bool>(j.Wpisy().size(), true));
        if (k.Wydatki().data() != poczatek) {
            ++przeniesienia;
            poczatek = k.Wydatki().data();
        }
    }
    EXPECT_EQ(k.Wydatki().size(), 5001u);
    EXPECT_LE(przeniesienia, 16);
}
