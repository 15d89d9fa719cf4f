// Saves that land whole or not at all: an edit of a row another program has
// deleted, an amount no statement can carry, and one user action spanning
// several tables.

#include "ZapisTestowy.h"

#include "FunkcjeWspolne.h"

#include <limits>

namespace {

// The tests change records loaded into fK, save them through fDb and compare the reported outcome
// with what reached the file or the connection. The seed is small enough to add up by hand: one
// account with 1000, two expenses of 10 and 20, one standing order of 120.
class ZapisCalosc : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1);"
            "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 120, -1, 0, '2013-01-01 00:00', 1);"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL), "
            "(2, 1, 20, 1, '2013-05-02 11:00', 1, NULL, 0, NULL);"));
    }

    TWydatek& Wydatek(int32_t id) { return Rekord(fK->Wydatki(), id); }

    // Rows of the tables one execution of a standing order touches.
    QStringList Ksiegi() {
        // SQLite's total() gives a floating-point number, 0.0 even without rows, so the joined
        // text cannot turn NULL. The seeded expenses read "2 30.0".
        return {Wartosc(QStringLiteral("SELECT count(*) FROM HistoriaZlecenStalych")),
                Wartosc(QStringLiteral("SELECT count(*) || ' ' || total(Ile) FROM Wydatki")),
                Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")),
                Wartosc(QStringLiteral("SELECT count(*) FROM StanOszczednosci"))};
    }

    void Wykonaj120() {
        // Works on a copy of the order and changes collections in memory; the file stays as it was
        // until the tables in TabeleZlecenia are saved.
        const TZlecenieStale zlecenie = Rekord(fK->ZleceniaStaleWydatki(), 1);
        fDb->WykonajZlecenieStale(&zlecenie, 1, 1, QString(), 120, EncodeDate(2013, 6, 1), false);
    }

    static inline const QList<TTabele> TabeleZlecenia{TTabele::HistoriaZlecenStalychWydatki,
                                                      TTabele::Oszczednosci, TTabele::Wydatki};
};

// Another program deleted the row between loading and saving: the UPDATE
// finds nothing, and the save must not report success.
TEST_F(ZapisCalosc, AnUpdateOfARowAnotherProgramDeletedFailsTheWholeBatchNamingIt) {
    Wydatek(2).SetIle(77);
    Wydatek(2).SetZmiany(TTypModyfikacji::Zmieniono);
    // This insert has nothing wrong with it. Its absence from the file afterwards shows that the
    // failed update took the whole batch with it.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, 1, 5, 1, EncodeDate(2013, 6, 1), 1, QString(),
                                                       TTypModyfikacji::Dodano, QString(), false));
    // Has to run after the rows were loaded, so that the record with id 2 outlives its row.
    ProjektTestowy::Wykonaj(QStringLiteral("DELETE FROM Wydatki WHERE Id = 2;"));
    TPrzechwytKomunikatow przechwyt;

    fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki);

    EXPECT_FALSE(fDb->OstatniZapisUdany());
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_EQ(przechwyt.Komunikaty[0].Tekst,
              QStringLiteral(
                  "Nie udało się zapisać zmian w tabeli \"Wydatki\": wiersz o identyfikatorze 2 nie istnieje "
                  "już w pliku z danymi (mógł zostać usunięty przez inny program). Żadna ze zmian nie "
                  "została zapisana !!!"));
    // Row 1 with its 10 is what remains: neither the new 5 nor the 77 got in.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) || ' ' || total(Ile) FROM Wydatki")),
              QStringLiteral("1 10.0"));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM StanOszczednosci")), QStringLiteral("0"));
}

// 1e308 is finite, but not once rounding to cents has multiplied it.
TEST_F(ZapisCalosc, AnAmountThatOverflowsWhenRoundedStopsTheSaveBeforeAnyStatement) {
    for (const double kwota : {1e308, -1e308, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(kwota);
        Wydatek(1).SetIle(kwota);
        Wydatek(1).SetZmiany(TTypModyfikacji::Zmieniono);
        // Created after the edits and anew for each amount, so whatever it lists was sent by the
        // save below.
        TSladPolecen slad(fDb->Polaczenie());
        QString komunikat;
        try {
            fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki);
        } catch (const EBlad& e) {
            // If nothing is thrown the text stays empty and the check below fails, so the
            // exception itself is required too.
            komunikat = e.Komunikat();
        }
        EXPECT_TRUE(komunikat.contains(kwota < 0 ? QStringLiteral("jest za mała i nie może zostać zapisana")
                                                 : QStringLiteral("jest za duża i nie może zostać zapisana")))
            << komunikat;
        EXPECT_TRUE(slad.Polecenia.isEmpty()) << slad.Polecenia;
        EXPECT_FALSE(fDb->OstatniZapisUdany());
    }
}

TEST_F(ZapisCalosc, AStandingOrderRunAndItsTablesLandTogether) {
    Wykonaj120();

    const QStringList raport = fDb->ZapiszZawartoscKolekcjiDoBazy(TabeleZlecenia);

    EXPECT_TRUE(raport.isEmpty()) << raport;
    EXPECT_TRUE(fDb->OstatniZapisUdany());
    // One execution in the history, three expenses of 10 + 20 + 120 = 150, the account at 1000 -
    // 120 = 880, and one row in StanOszczednosci.
    EXPECT_EQ(Ksiegi(), QStringList({"1", "3 150.0", "880.0", "1"}));
}

// Any failure of one table keeps every table of the action out of the file.
TEST_F(ZapisCalosc, AStandingOrderRunWhoseExpenseCannotBeWrittenLeavesNoTraceInTheFile) {
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void()> Przeszkoda;
        bool Komunikat; // a database error shown, rather than a report line
    };
    // The trigger makes SQLite refuse the expense's INSERT. In the second case person 1 is marked
    // as new, so the expense refers to a person who counts as not yet saved.
    const TPrzypadek przypadki[] = {
        {"wyzwalacz",
         [this] {
             ProjektTestowy::Wykonaj(QStringLiteral(
                 "CREATE TRIGGER odmowa BEFORE INSERT ON Wydatki BEGIN SELECT RAISE(ABORT, 'odmowa'); END;"));
         },
         true},
        {"niezapisana osoba", [this] { Rekord(fK->Osoby(), 1).SetZmiany(TTypModyfikacji::Dodano); }, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // Seeds the ledger again for each case; the first case's trigger and pending records must
        // not reach the second.
        SetUp();
        // Read before the order is run, so the comparison also covers anything the run itself
        // might write.
        const QStringList przed = Ksiegi();
        Wykonaj120();
        p.Przeszkoda();
        TPrzechwytKomunikatow przechwyt;

        const QStringList raport = fDb->ZapiszZawartoscKolekcjiDoBazy(TabeleZlecenia);

        EXPECT_FALSE(fDb->OstatniZapisUdany());
        EXPECT_EQ(Ksiegi(), przed);
        EXPECT_EQ(przechwyt.Komunikaty.size(), p.Komunikat ? 1u : 0u);
        // The two channels exclude each other: a database error gives one message and an empty
        // report, a refused record gives report lines and no message.
        EXPECT_EQ(raport.isEmpty(), p.Komunikat) << raport;
    }
}

} // namespace
