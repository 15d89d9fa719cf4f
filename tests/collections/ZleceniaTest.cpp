/*
 * Exercises the date-driven answers of TKolekcjeDanych: which standing orders are due, which
 * planned payments and deposits need attention, and how transactions, profits and deposit offers
 * are looked up. The current moment is passed in as an argument, so results do not depend on the
 * system clock. An order's due date is worked out from its latest run in the history, or from its
 * start date if it has no run, so the order and its history must be set up together. Deleted plans
 * and deposits are still reported, while an order with any pending change is held back.
 */
#include "Rekordy.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rekordy;

namespace {

// A monthly order (id 1) started on 1 January 2013 and last run on 31 January
// 2013 at 10:00, with an older run before it.
class ZlecenieMiesieczne : public ::testing::Test {
protected:
    void SetUp() override {
        k.ZleceniaStaleWydatki().push_back(Zlecenie(1, D(2013, 1, 1)));
        k.HistoriaZlecenStalych().push_back(Wykonanie(20, 1, D(2013, 1, 1, 10)));
        k.HistoriaZlecenStalych().push_back(Wykonanie(21, 1, D(2013, 1, 31, 10)));
        // This run is the latest in the history but belongs to order 2. If it were taken for order
        // 1, the next due date would move to 27 March and the February cases would fail.
        k.HistoriaZlecenStalych().push_back(Wykonanie(22, 2, D(2013, 2, 27, 10)));
    }
    // The vector owns the order; the pointer is valid as long as that record stays in it.
    TZlecenieStale* Z1() { return k.ZleceniaStaleWydatki().front().get(); }
    TKolekcjeDanych k;
};

} // namespace

TEST_F(ZlecenieMiesieczne, DueOnlyAMillisecondAfterTheMonthEnds) {
    // One month after 31 January is clamped to the last day of February, the 28th in 2013, and the
    // time of day is kept.
    const TDateTime termin = D(2013, 2, 28, 10);
    // Dates are fractional day counts, so a difference under a millisecond counts as equal: half a
    // millisecond past the date is not yet due, one and a half is.
    struct {
        TDateTime teraz;
        bool naleznosc;
    } przypadki[] = {
        {termin - OneMinute, false},
        {termin, false},
        {termin + 0.5 * OneMillisecond, false},
        {termin + 1.5 * OneMillisecond, true},
        {D(2013, 2, 28, 10, 1), true},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), p.teraz), p.naleznosc)
            << FormatDateTimeSeconds(p.teraz);
}

TEST_F(ZlecenieMiesieczne, IntervalsOfEveryFrequency) {
    const TDateTime ostatnie = D(2013, 1, 31, 10);
    // Month steps are counted from the last run on the 31st and clamped once: two months give 31
    // March, three give 30 April, six give 31 July.
    struct {
        TCzestotliwosc czestotliwosc;
        TDateTime termin; // nothing is due up to this moment, and it is after it
    } przypadki[] = {
        {TCzestotliwosc::Codziennie, D(2013, 2, 1, 10)}, {TCzestotliwosc::CoTydzien, D(2013, 2, 7, 10)},
        {TCzestotliwosc::CoMiesiac, D(2013, 2, 28, 10)}, {TCzestotliwosc::CoDwaMiesiace, D(2013, 3, 31, 10)},
        {TCzestotliwosc::CoKwartal, D(2013, 4, 30, 10)}, {TCzestotliwosc::CoPolRoku, D(2013, 7, 31, 10)},
        {TCzestotliwosc::CoRok, D(2014, 1, 31, 10)},
    };
    for (const auto& p : przypadki) {
        Z1()->SetCzestotliwosc(p.czestotliwosc);
        // The exact due moment is still too early, and a minute later the order is due. The pair
        // pins the interval from both sides.
        EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), p.termin)) << static_cast<int>(p.czestotliwosc);
        EXPECT_TRUE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), p.termin + OneMinute))
            << static_cast<int>(p.czestotliwosc);
    }
    for (TCzestotliwosc c :
         {TCzestotliwosc::Nigdy, TCzestotliwosc::UruchamianeRecznie, static_cast<TCzestotliwosc>(8)}) {
        // For these values no interval applies. 400 days is longer than the longest interval, a
        // year, so a false result cannot come from waiting too little.
        Z1()->SetCzestotliwosc(c);
        EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), ostatnie + 400)) << static_cast<int>(c);
    }
}

TEST_F(ZlecenieMiesieczne, ChangedInactiveOrNotStartedOrdersAreNeverDue) {
    const TDateTime pozniej = D(2014, 1, 1);
    // This proves the order is due at that moment, so each false below comes from the single thing
    // changed.
    EXPECT_TRUE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), pozniej));
    EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(nullptr, pozniej));
    for (Z z : {Z::Zmieniono, Z::Dodano, Z::Usunieto}) {
        Z1()->SetZmiany(z);
        EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), pozniej));
    }
    // The state is reset first, so that the inactive flag alone accounts for the next result.
    Z1()->SetZmiany(Z::BezZmian);
    Z1()->SetAktywne(false);
    EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(Z1(), pozniej));

    // Never run: due once started, not before.
    auto nowe = Zlecenie(2, D(2013, 6, 1));
    // Order 2 has run 22 in the history, so it counts as never run only after the history is
    // cleared. The order itself is not in the collection; the check works on the pointer it is
    // given.
    k.HistoriaZlecenStalych().clear();
    EXPECT_FALSE(k.SprawdzCzyTrzebaWykonacZlecenie(nowe.get(), D(2013, 5, 31)));
    // The start moment itself is already due, unlike a repeat, which must be more than a
    // millisecond past its date.
    EXPECT_TRUE(k.SprawdzCzyTrzebaWykonacZlecenie(nowe.get(), D(2013, 6, 1)));
    EXPECT_TRUE(k.SprawdzCzyTrzebaWykonacZlecenie(nowe.get(), D(2013, 6, 2)));
}

TEST_F(ZlecenieMiesieczne, LastExecutionAndOrderLookups) {
    EXPECT_EQ(k.PobierzOstatnieZlecenieDanegoTypuZHistorii(1)->Id(), 21);
    // Two runs at the same moment: the lower id wins.
    k.HistoriaZlecenStalych().push_back(Wykonanie(19, 1, D(2013, 1, 31, 10)));
    EXPECT_EQ(k.PobierzOstatnieZlecenieDanegoTypuZHistorii(1)->Id(), 19);
    // An order without runs gives null, so callers must test the result before using it.
    EXPECT_EQ(k.PobierzOstatnieZlecenieDanegoTypuZHistorii(3), nullptr);
    // The history keeps its order.
    EXPECT_EQ(Id(k.HistoriaZlecenStalych()), (std::vector<int32_t>{20, 21, 22, 19}));

    k.ZleceniaStalePrzychody().push_back(Zlecenie(1, D(2013, 1, 1)));
    k.ZleceniaStalePrzychody().push_back(Zlecenie(5, D(2013, 1, 1)));
    // Id 1 exists among both expense and income orders. The expense order wins, and income orders
    // are reached for ids not found there, such as 5.
    EXPECT_EQ(k.ZwrocZlecenieStalePoID(1), Z1());
    EXPECT_EQ(k.ZwrocZlecenieStalePoID(5), k.ZleceniaStalePrzychody().back().get());
    EXPECT_EQ(k.ZwrocZlecenieStalePoID(6), nullptr);
}

TEST(Transakcje, StandingOrderOriginAndAttachments) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1)));
    k.Wydatki().front()->SetZalacznik(QStringLiteral("faktura.pdf"));
    k.Wydatki().front()->SetZlecenieStale(true);
    k.Wydatki().push_back(Wydatek(2, D(2013, 1, 1)));
    // An attachment name made of spaces counts as no attachment.
    k.Wydatki().back()->SetZalacznik(QStringLiteral("   "));
    k.Przychody().push_back(Przychod(1, D(2013, 1, 1)));
    k.Przychody().front()->SetZlecenieStale(true);

    // Expense 1 and income 1 share an id, so the table argument decides which record is read. A
    // table that holds no transactions gives false and no error.
    EXPECT_TRUE(k.WydatekPrzychodPochodziOdZlecen(1, TTabele::Wydatki));
    EXPECT_FALSE(k.WydatekPrzychodPochodziOdZlecen(2, TTabele::Wydatki));
    EXPECT_TRUE(k.WydatekPrzychodPochodziOdZlecen(1, TTabele::Przychody));
    EXPECT_FALSE(k.WydatekPrzychodPochodziOdZlecen(1, TTabele::Plany));

    EXPECT_EQ(k.NazwaPlikuZalacznikaDlaTransakcjii(1, TTabele::Wydatki), QStringLiteral("faktura.pdf"));
    EXPECT_TRUE(k.TransakcjaMaZalacznik(1, TTabele::Wydatki));
    EXPECT_FALSE(k.TransakcjaMaZalacznik(2, TTabele::Wydatki));
    EXPECT_FALSE(k.TransakcjaMaZalacznik(1, TTabele::Przychody));
    // An unknown transaction id also gives false.
    EXPECT_FALSE(k.TransakcjaMaZalacznik(3, TTabele::Wydatki));
}

TEST(Plany, DueThisMonthOrOverdueNewestFirst) {
    const TDateTime piaty = D(2013, 5, 5, 12);
    TKolekcjeDanych k;
    EXPECT_TRUE(k.PobierzPlanowanePlatnosciPoTerminie(piaty).empty());
    // With now at 5 May 2013, plans 1, 6 and 7 fall in the current month and 3 and 5 are overdue,
    // 3 even though it is deleted. Plan 2 is in the next month, and plan 4 is overdue but left out
    // because its last flag is set. Plans 1 and 6 share a date and keep the order 1, 6.
    k.Plany().push_back(Plan(1, D(2013, 5, 28), 0));
    k.Plany().push_back(Plan(2, D(2013, 6, 1), 0));
    k.Plany().push_back(Plan(3, D(2013, 4, 2), 1, Z::Usunieto));
    k.Plany().push_back(Plan(4, D(2013, 4, 2), 0, Z::BezZmian, true));
    k.Plany().push_back(Plan(5, D(2012, 1, 1), 1));
    k.Plany().push_back(Plan(6, D(2013, 5, 28), 0));
    k.Plany().push_back(Plan(7, piaty + 0.5 * OneMillisecond, 0));
    // Plan 7 lies within a millisecond of now: not overdue, but due this month.
    EXPECT_EQ(Id(k.PobierzPlanowanePlatnosciPoTerminie(piaty)), (std::vector<int32_t>{1, 6, 7, 3, 5}));
    // The container's list is not reordered.
    EXPECT_EQ(Id(k.Plany()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Lokaty, EndingSoonOrEnded) {
    const TDateTime teraz = D(2013, 5, 10, 12);
    TKolekcjeDanych k;
    k.Lokaty().push_back(Lokata(1, D(2013, 5, 1, 12), 15, TJednostkaOkresu::Dni)); // ends 16 May: 7 days
    k.Lokaty().push_back(Lokata(2, D(2013, 5, 1, 12), 16, TJednostkaOkresu::Dni)); // 8 days
    k.Lokaty().push_back(Lokata(3, D(2010, 1, 1), 1, TJednostkaOkresu::Lata));     // ended long ago
    k.Lokaty().push_back(Lokata(4, D(2010, 1, 1), 1, TJednostkaOkresu::Lata, false));
    k.Lokaty().push_back(Lokata(5, D(2013, 5, 1), 1, TJednostkaOkresu::Dni));
    k.Lokaty().back()->SetZmiany(Z::Usunieto);
    // From noon on 10 May to noon on 16 May is six full days, yet the count is 7, so the final day
    // is counted as well.
    EXPECT_EQ(k.Lokaty()[0]->IloscDniDoZakonczenia(teraz), 7);
    // The limit is inclusive: deposit 1 with 7 days is in, deposit 2 with 8 is out. Deposit 4 has
    // ended too but was created with false, which excludes it, while the deleted deposit 5 stays
    // in.
    EXPECT_EQ(Id(k.PobierzLokatyKonczaceSieLubPoTerminie(7, teraz)), (std::vector<int32_t>{1, 3, 5}));
    // A limit of 0 leaves just the deposits already past their end.
    EXPECT_EQ(Id(k.PobierzLokatyKonczaceSieLubPoTerminie(0, teraz)), (std::vector<int32_t>{3, 5}));
    // The largest 16-bit limit takes in deposits 1, 2, 3 and 5; deposit 4 remains excluded.
    EXPECT_EQ(k.PobierzLokatyKonczaceSieLubPoTerminie(std::numeric_limits<uint16_t>::max(), teraz).size(),
              4u);
}

TEST(Lokaty, ProfitsAndOffers) {
    TKolekcjeDanych k;
    EXPECT_FALSE(k.GetJestZyskZLokat());
    // Entries with amount 0 do not count as profit; one non-zero amount is enough.
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(1, 0);
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(2, 0);
    EXPECT_FALSE(k.GetJestZyskZLokat());
    k.ZyskiZLokatDoDodaniaJakoPrzychod()[2] = 15.5;
    EXPECT_TRUE(k.GetJestZyskZLokat());
    // Clearing sets the amounts back to zero but keeps the keys, as the key list below shows.
    k.WyczyscZyskiZLokatBankowych();
    EXPECT_FALSE(k.GetJestZyskZLokat());
    EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod().keys(), (QList<int32_t>{1, 2}));

    // With no offers at all there is nothing unsaved, so the answer is true.
    EXPECT_TRUE(k.HarmonogramyLokatBankowychSaZapisane());
    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(1));
    k.HarmonogramyLokatBankowych().push_back(
        Harmonogram(1, QStringLiteral("Bank Ślązak"), QStringLiteral("Zysk"), 3, 3.5));
    EXPECT_TRUE(k.HarmonogramyLokatBankowychSaZapisane());
    k.HarmonogramyLokatBankowych().push_back(
        Harmonogram(-1, QStringLiteral("Bank"), QStringLiteral("Nowa"), 3, 1));
    EXPECT_FALSE(k.HarmonogramyLokatBankowychSaZapisane());
    // With a real id the offer is still unsaved because of its added state. Either sign, id -1 or
    // that state, is enough on its own.
    k.HarmonogramyLokatBankowych().back()->SetId(2);
    k.HarmonogramyLokatBankowych().back()->SetZmiany(Z::Dodano);
    EXPECT_FALSE(k.HarmonogramyLokatBankowychSaZapisane());

    // The whole composed description is compared, ignoring case. The rate must have its two
    // decimals, so "3,5%" finds nothing.
    EXPECT_EQ(
        k.PobierzHarmonogramLokatyBankowejDlaBanikINazwa(QStringLiteral("BANK ŚLĄZAK - ZYSK 3M (3,50%)")),
        k.HarmonogramyLokatBankowych().front().get());
    EXPECT_EQ(
        k.PobierzHarmonogramLokatyBankowejDlaBanikINazwa(QStringLiteral("Bank Ślązak - Zysk 3M (3,5%)")),
        nullptr);

    // The last argument is the id of the offer the deposit came from. Deposit 1 is created with
    // false and still keeps offer 1 in use. Deposit 2 carries -1, meaning no offer, so asking for
    // -1 gives false even though the value matches.
    k.Lokaty().push_back(Lokata(1, D(2013, 1, 1), 3, TJednostkaOkresu::Miesiace, false, QString(), 0, 1));
    k.Lokaty().push_back(Lokata(2, D(2013, 1, 1), 3, TJednostkaOkresu::Miesiace, false, QString(), 0, -1));
    EXPECT_TRUE(k.HarmonogramLokatyBankowejJestWUzyciu(1));
    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(2));
    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(-1));
}
