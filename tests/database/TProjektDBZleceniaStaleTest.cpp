// Executing one occurrence of a standing order in memory: the history row,
// the savings entry moved, the expense or income at the front of its list,
// and the failures when the savings entry cannot take the amount.

#include "ProjektTestowy.h"

#include "FunkcjeWspolne.h"

#include <cmath>

namespace {

// Each test gets its own small database, runs fDb->WykonajZlecenieStale on it and then reads the
// result from the collections behind fK. The starting state is one expense, one income and three
// savings entries holding 500, 1000 and 50, and the sums expected below are worked out from those
// numbers.
class ZleceniaStale : public ProjektTestowy {
protected:
    static constexpr int32_t Konto = 7;  // savings entry in category 3, not a debt
    static constexpr int32_t Kredyt = 8; // type 2 entry in the debt category 4
    static constexpr int32_t ZlyTyp = 9; // type 3 entry in the debt category 4
    static constexpr int32_t KategoriaKonta = 3;

    // The rows must be in the file before Otworz runs, because the tests read the collections of
    // the project it returns. The two size checks stop a test whose starting rows did not load,
    // since later checks count from one row in each list.
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
        Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (2, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (3, 'Konto', 0, 1, 0, 10), (4, 'Kredyt', 0, 1, 1, 10);"
            "INSERT INTO Osoby VALUES (5, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (7, 3, 500, '2013-01-01 00:00', NULL, 1), "
            "(8, 4, 1000, '2013-01-01 00:00', NULL, 2), (9, 4, 50, '2013-01-01 00:00', NULL, 3);"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 3, '2013-05-01 10:00', 5, NULL, 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 2, 2500, 3, '2013-05-10 08:00', 5, NULL, 0);"));
        fDb = Otworz();
        // The pointer comes from the project held by fDb, so it has to be fetched again whenever
        // fDb is replaced.
        fK = fDb->Kolekcje();
        ASSERT_EQ(fK->Wydatki().size(), 1u);
        ASSERT_EQ(fK->Przychody().size(), 1u);
    }

    // Kind 1 takes the income category 2, and every other kind, -1 included, takes the expense
    // category 1. The order itself names Konto and the amount 120, while the execution call
    // receives its own entry and amount, so a test can pass different values and see which ones
    // count.
    static TZlecenieStale Zlecenie(int8_t typ,
                                   const QString& nazwa = QStringLiteral("Czynsz za mieszkanie")) {
        TZlecenieStale z;
        z.SetId(12);
        z.SetIdKategorii(typ == 1 ? 2 : 1);
        z.SetIdOszczednosci(Konto);
        z.SetNazwa(nazwa);
        z.SetKwota(120);
        z.SetCzestotliwosc(TCzestotliwosc::CoMiesiac);
        z.SetTypZleceniaStalego(typ);
        return z;
    }

    // Returns the object held in the collection, not a copy, so each call shows the entry's
    // current state. An unknown id throws, which makes the test fail instead of reading a wrong
    // entry.
    TOszczednosc& Oszczednosc(int32_t id) {
        for (const auto& o : fK->Oszczednosci())
            if (o->Id() == id)
                return *o;
        throw EBlad(QStringLiteral("brak oszczędności"));
    }

    // History rows are added at the end of their list, while expenses and incomes go to the front.
    // The list must not be empty here, because back() on an empty container is undefined.
    const TZlecenieStale& OstatniaHistoria() { return *fK->HistoriaZlecenStalych().back(); }

    // Lies after the stored expense of 1 May and the stored income of 10 May, so a row booked with
    // it is the newest in its list.
    const TDateTime fData = EncodeDateTime(2013, 6, 10, 9, 15, 0, 0);
    std::unique_ptr<TProjektDB> fDb;
    TKolekcjeDanych* fK = nullptr;
};

TEST_F(ZleceniaStale, AnExpenseOrderPaysFromTheSavingsEntryAndBooksTheNewestExpense) {
    const TZlecenieStale zlecenie = Zlecenie(0);
    const TDateTime przed = Now();

    fDb->WykonajZlecenieStale(&zlecenie, 5, Konto, QStringLiteral("Czerwiec"), 120, fData, false);

    // 500 - 120 leaves 380.
    EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 380);
    EXPECT_EQ(Oszczednosc(Konto).Zmiany(), TTypModyfikacji::Zmieniono);
    // The entry is stamped with the time of the execution, not with fData from 2013. The second of
    // slack tolerates a stamp slightly earlier than the time taken before the call.
    EXPECT_GE(Oszczednosc(Konto).Data(), przed - OneSecond);

    ASSERT_EQ(fK->HistoriaZlecenStalych().size(), 1u);
    const TZlecenieStale& h = OstatniaHistoria();
    // Id -1 together with the mark Dodano describes a row that exists only in memory so far.
    EXPECT_EQ(h.Id(), -1);
    EXPECT_EQ(h.IdKategorii(), 1);
    EXPECT_EQ(h.IdOszczednosci(), Konto);
    EXPECT_EQ(h.IdZleceniaStalego(), 12);
    EXPECT_EQ(h.IdOsoba(), 5);
    EXPECT_EQ(h.Nazwa(), QStringLiteral("Czynsz za mieszkanie"));
    EXPECT_DOUBLE_EQ(h.Kwota(), 120);
    EXPECT_EQ(h.Czestotliwosc(), TCzestotliwosc::CoMiesiac);
    EXPECT_EQ(h.TypZleceniaStalego(), 0);
    EXPECT_DOUBLE_EQ(h.Data(), fData);
    EXPECT_EQ(h.Komentarz(), QStringLiteral("Czerwiec"));
    EXPECT_EQ(h.Zmiany(), TTypModyfikacji::Dodano);

    ASSERT_EQ(fK->Wydatki().size(), 2u);
    const TWydatek& w = *fK->Wydatki().front();
    EXPECT_EQ(w.Id(), -1);
    EXPECT_EQ(w.IdKategoriaWydatki(), 1);
    EXPECT_DOUBLE_EQ(w.Ile(), 120);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), KategoriaKonta); // the entry's category, not the entry
    EXPECT_DOUBLE_EQ(w.Data(), fData);
    EXPECT_EQ(w.IdOsoba(), 5);
    EXPECT_EQ(w.Komentarz(), QStringLiteral("Czerwiec"));
    EXPECT_EQ(w.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_TRUE(w.Zalacznik().isEmpty());
    EXPECT_TRUE(w.ZlecenieStale());
    // The stored expense is pushed behind the new one but stays in the list.
    EXPECT_EQ(fK->Wydatki().back()->Id(), 1);

    // Only the lists that took part are marked as unsaved; an expense order leaves the incomes
    // alone.
    EXPECT_TRUE(fK->ZmienionoINiezapisanoHistorieZlecenStalych());
    EXPECT_TRUE(fK->ZmienionoINiezapisanoOszczednosci());
    EXPECT_TRUE(fK->ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoPrzychody());
    EXPECT_EQ(fK->Przychody().size(), 1u);
}

TEST_F(ZleceniaStale, AnIncomeOrderPaysIntoTheSavingsEntryAndBooksTheNewestIncome) {
    const TZlecenieStale zlecenie = Zlecenie(1, QStringLiteral("Pensja"));

    // The amount differs from the 120 set in the order, so the checks below show that the passed
    // amount is the one moved, booked and recorded. The empty comment is replaced by the order's
    // name, Pensja.
    fDb->WykonajZlecenieStale(&zlecenie, 5, Konto, QString(), 2000.5, fData, false);

    // 500 + 2000.5 gives 2500.5.
    EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 2500.5);
    ASSERT_EQ(fK->Przychody().size(), 2u);
    const TPrzychod& p = *fK->Przychody().front();
    EXPECT_EQ(p.Id(), -1);
    EXPECT_EQ(p.IdKategoriaPrzychody(), 2);
    EXPECT_DOUBLE_EQ(p.Ile(), 2000.5);
    EXPECT_EQ(p.IdKategoriaOszczednosci(), KategoriaKonta);
    EXPECT_DOUBLE_EQ(p.Data(), fData);
    EXPECT_EQ(p.IdOsoba(), 5);
    EXPECT_EQ(p.Komentarz(), QStringLiteral("Pensja"));
    EXPECT_EQ(p.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_TRUE(p.ZlecenieStale());
    EXPECT_EQ(OstatniaHistoria().TypZleceniaStalego(), 1);
    EXPECT_DOUBLE_EQ(OstatniaHistoria().Kwota(), 2000.5);
    EXPECT_TRUE(fK->ZmienionoINiezapisanoPrzychody());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoWydatki());
    EXPECT_EQ(fK->Wydatki().size(), 1u);
}

TEST_F(ZleceniaStale, AnIgnoredOccurrenceIsRecordedWithoutMovingMoney) {
    for (int8_t typ : {int8_t(0), int8_t(1)}) {
        SCOPED_TRACE(typ);
        const TZlecenieStale zlecenie = Zlecenie(typ);
        // Both kinds run on the same project, so the history already holds one row in the second
        // pass and growth is measured from the current size.
        const size_t historia = fK->HistoriaZlecenStalych().size();
        const TDateTime przed = Now();

        fDb->WykonajZlecenieStale(&zlecenie, 5, Konto, QString(), 120, fData, true);

        ASSERT_EQ(fK->HistoriaZlecenStalych().size(), historia + 1);
        // The row records 0 although 120 was passed, so the history shows that nothing was paid.
        EXPECT_EQ(OstatniaHistoria().Kwota(), 0);
        EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 500);
        // The entry is still touched: dated now and marked changed.
        EXPECT_EQ(Oszczednosc(Konto).Zmiany(), TTypModyfikacji::Zmieniono);
        EXPECT_GE(Oszczednosc(Konto).Data(), przed - OneSecond);
        EXPECT_LE(Oszczednosc(Konto).Data(), Now() + OneSecond);
        EXPECT_EQ(fK->Wydatki().size(), 1u);
        EXPECT_EQ(fK->Przychody().size(), 1u);
    }
    EXPECT_FALSE(fK->ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoPrzychody());
}

TEST_F(ZleceniaStale, TheCommentLosesForbiddenCharactersAndFallsBackToTheOrdersName) {
    struct TPrzypadek {
        const char* Nazwa;
        const char* Komentarz;
        const char* Wynik;
    };
    // A semicolon, both kinds of quote and a vertical bar are removed. If only blanks or nothing
    // remain, the order's name is used, and it is cleaned the same way: Czynsz; 'dom'| becomes
    // Czynsz dom.
    const TPrzypadek przypadki[] = {
        {"Rata", "Rata; \"maj\"", "Rata maj"}, {"Czynsz", "", "Czynsz"},      {"Czynsz", " \t ", "Czynsz"},
        {"Czynsz; 'dom'|", "", "Czynsz dom"},  {"Czynsz", "';|\"", "Czynsz"}, // nothing left after cleaning
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Komentarz);
        const TZlecenieStale zlecenie = Zlecenie(0, QString::fromUtf8(p.Nazwa));

        fDb->WykonajZlecenieStale(&zlecenie, 5, Konto, QString::fromUtf8(p.Komentarz), 10, fData, false);

        EXPECT_EQ(OstatniaHistoria().Komentarz(), QString::fromUtf8(p.Wynik));
        // Each pass books another expense at the front, so front() is the row of the current case.
        // The five payments of 10 all fit in the 500 of the entry.
        EXPECT_EQ(fK->Wydatki().front()->Komentarz(), QString::fromUtf8(p.Wynik));
        EXPECT_EQ(OstatniaHistoria().Nazwa(), QString::fromUtf8(p.Nazwa)); // the name itself stays
    }
}

TEST_F(ZleceniaStale, ANegativeAmountMovesTheEntryBackAndBooksNothing) {
    const TZlecenieStale wydatek = Zlecenie(0);
    // Subtracting -50 raises the entry from 500 to 550, and the history keeps the negative amount
    // as passed.
    fDb->WykonajZlecenieStale(&wydatek, 5, Konto, QString(), -50, fData, false);
    EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 550);
    EXPECT_DOUBLE_EQ(OstatniaHistoria().Kwota(), -50);

    const TZlecenieStale przychod = Zlecenie(1);
    // Adding -80 to the 550 left by the first call gives 470.
    fDb->WykonajZlecenieStale(&przychod, 5, Konto, QString(), -80, fData, false);
    EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 470);

    EXPECT_EQ(fK->Wydatki().size(), 1u);
    EXPECT_EQ(fK->Przychody().size(), 1u);
    EXPECT_FALSE(fK->ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoPrzychody());
    // Both executions are still recorded, although neither produced an expense or an income.
    EXPECT_EQ(fK->HistoriaZlecenStalych().size(), 2u);
}

TEST_F(ZleceniaStale, AnOrderIsPaidWithTheSignOfAnExpenseNotOfATransfer) {
    // A type 2 entry in a debt category grows when an expense is paid from
    // it; a transfer would shrink it.
    const TZlecenieStale wydatek = Zlecenie(0);
    // The order still names Konto, but the entry passed to the call is the one that changes: the
    // debt grows from 1000 to 1100.
    fDb->WykonajZlecenieStale(&wydatek, 5, Kredyt, QString(), 100, fData, false);
    EXPECT_DOUBLE_EQ(Oszczednosc(Kredyt).Ile(), 1100);
    EXPECT_EQ(fK->Wydatki().front()->IdKategoriaOszczednosci(), 4);

    const TZlecenieStale przychod = Zlecenie(1);
    // The income goes the opposite way and pays the debt down, 1100 - 300 = 800.
    fDb->WykonajZlecenieStale(&przychod, 5, Kredyt, QString(), 300, fData, false);
    EXPECT_DOUBLE_EQ(Oszczednosc(Kredyt).Ile(), 800);
}

// No history row may claim an execution whose money did not move: a failed
// occurrence leaves every list as it was.
TEST_F(ZleceniaStale, ASavingsEntryThatCannotTakeTheAmountLeavesEveryListAsItWas) {
    struct TPrzypadek {
        int8_t Typ;
        int32_t IdOszczednosci;
        const char* Komunikat;
    };
    // No entry has id 99, and there the message depends on the direction: subtracting for kind 0,
    // adding for kind 1. Entry 9 exists but its type 3 is refused, with one message for both
    // kinds.
    const TPrzypadek przypadki[] = {
        {0, 99,
         "Nie udało się wykonać zlecenia stałego. Nie udało się odjąć podanej sumy od wybranego rodzaju "
         "oszczędności."},
        {1, 99,
         "Nie udało się wykonać zlecenia stałego. Nie udało się dodać podanej sumy od wybranego rodzaju "
         "oszczędności."},
        {0, ZlyTyp, "Nieobsługiwany typ oszczędności !!!"},
        {1, ZlyTyp, "Nieobsługiwany typ oszczędności !!!"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Komunikat);
        // A fresh project for each case keeps the unsaved flags and marks of one case from
        // reaching the next.
        fDb = Otworz();
        fK = fDb->Kolekcje();
        const TZlecenieStale zlecenie = Zlecenie(p.Typ);

        // Stays empty if nothing is thrown, so a call that wrongly succeeds fails the comparison
        // below.
        QString komunikat;
        try {
            fDb->WykonajZlecenieStale(&zlecenie, 5, p.IdOszczednosci, QString(), 120, fData, false);
        } catch (const EBlad& e) {
            komunikat = e.Komunikat();
        }

        EXPECT_EQ(komunikat, QString::fromUtf8(p.Komunikat));
        EXPECT_TRUE(fK->HistoriaZlecenStalych().empty());
        EXPECT_FALSE(fK->ZmienionoINiezapisanoHistorieZlecenStalych());
        EXPECT_EQ(fK->Wydatki().size(), 1u);
        EXPECT_EQ(fK->Przychody().size(), 1u);
        EXPECT_FALSE(fK->ZmienionoINiezapisanoWydatki());
        EXPECT_FALSE(fK->ZmienionoINiezapisanoPrzychody());
        EXPECT_FALSE(fK->ZmienionoINiezapisanoOszczednosci());
        // Checks all three entries, so a change made to some entry other than the requested one
        // would show as well.
        for (const auto& o : fK->Oszczednosci())
            EXPECT_EQ(o->Zmiany(), TTypModyfikacji::BezZmian);
        EXPECT_DOUBLE_EQ(Oszczednosc(ZlyTyp).Ile(), 50);
    }
}

TEST_F(ZleceniaStale, AnOrderOfNoKnownKindOnlyLeavesAHistoryRowAndNoOrderNothing) {
    // A null order is accepted without an exception and leaves no trace, not even a history row.
    fDb->WykonajZlecenieStale(nullptr, 5, Konto, QString(), 120, fData, false);
    EXPECT_TRUE(fK->HistoriaZlecenStalych().empty());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoHistorieZlecenStalych());

    // Kind -1 is neither expense nor income. The row is recorded, but the entry is not even marked
    // as changed, unlike an ignored occurrence of a known kind.
    const TZlecenieStale zlecenie = Zlecenie(-1);
    fDb->WykonajZlecenieStale(&zlecenie, 5, Konto, QString(), 120, fData, false);
    EXPECT_EQ(fK->HistoriaZlecenStalych().size(), 1u);
    EXPECT_DOUBLE_EQ(Oszczednosc(Konto).Ile(), 500);
    EXPECT_EQ(Oszczednosc(Konto).Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(fK->Wydatki().size(), 1u);
    EXPECT_EQ(fK->Przychody().size(), 1u);
}

} // namespace
