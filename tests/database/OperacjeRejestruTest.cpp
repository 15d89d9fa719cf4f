// The register's add, change, delete and undo, each saved at once: what
// the file holds after each, the savings entries right to the grosz, and a
// failed save that leaves memory and the undo history as they were.

#include "ZapisTestowy.h"

#include "TOperacjeRejestru.h"

namespace {

class OperacjeRejestru : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Gotówka', 0, 1, 0, 20);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1),"
            " (2, 2, 200, '2013-01-01 00:00', NULL, 1), (3, 1, 50, '2013-01-01 00:00', 'drugie', 1);"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, 'chleb', 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2013-05-10 08:00', 1, NULL, 0);"));
        fOperacje = std::make_unique<TOperacjeRejestru>(*fDb);
    }

    static TTransakcjaRejestru Wydatek(int32_t kategoria, double ile, int32_t kategoriaOszczednosci = 1,
                                       const char* komentarz = "") {
        return {false,
                kategoria,
                ile,
                kategoriaOszczednosci,
                EncodeDate(2013, 6, 1),
                1,
                QString::fromUtf8(komentarz)};
    }

    // The expenses of the file and the balances of the entries, as SQL reads them.
    QStringList Plik() {
        QStringList wynik = Kolumna(QStringLiteral(
            "SELECT 'W' || Id || ' ' || IdKategoriaWydatki || ' ' || printf('%.2f', Ile) || ' ' || "
            "IdKategoriaOszczednosci || ' ' || IFNULL(Komentarz, '') FROM Wydatki ORDER BY Id"));
        wynik << Kolumna(
            QStringLiteral("SELECT 'O' || Id || ' ' || printf('%.2f', Ile) FROM Oszczednosci ORDER BY Id"));
        wynik << Kolumna(
            QStringLiteral("SELECT 'P' || Id || ' ' || printf('%.2f', Ile) FROM Przychody ORDER BY Id"));
        return wynik;
    }

    std::unique_ptr<TOperacjeRejestru> fOperacje;
};

} // namespace

TEST_F(OperacjeRejestru, EachOperationAndItsUndoLandsAtOnceWithTheMoneyMovedBack) {
    const QStringList poczatek = Plik();
    int32_t id = -1;
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(2, 12.34, 1, "Orlen"), 3, &id).Udany);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(Plik(), (QStringList{"W1 1 10.00 1 chleb", "W2 2 12.34 1 Orlen", "O1 1000.00", "O2 200.00",
                                   "O3 37.66", "P1 2500.00"}));

    // Paid from the cash box instead, and more: 12,34 back to entry 3, 20 from entry 2.
    ASSERT_TRUE(fOperacje->Zmien(false, 2, Wydatek(2, 20, 2, "Orlen"), 2, 3).Udany);
    EXPECT_EQ(Plik(), (QStringList{"W1 1 10.00 1 chleb", "W2 2 20.00 2 Orlen", "O1 1000.00", "O2 180.00",
                                   "O3 50.00", "P1 2500.00"}));

    ASSERT_TRUE(fOperacje->Usun(false, 1).Udany);
    EXPECT_EQ(Plik(),
              (QStringList{"W2 2 20.00 2 Orlen", "O1 1010.00", "O2 180.00", "O3 50.00", "P1 2500.00"}));

    // An income the same way: money into the entry.
    ASSERT_TRUE(fOperacje->Dodaj({true, 1, 100.5, 2, EncodeDate(2013, 6, 2), 1, {}}).Udany);
    EXPECT_EQ(Plik().mid(2), (QStringList{"O2 280.50", "O3 50.00", "P1 2500.00", "P2 100.50"}));

    EXPECT_EQ(fOperacje->OpisCofniecia(), QStringLiteral("Cofnij dodanie przychodu"));
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    EXPECT_EQ(fOperacje->OpisCofniecia(), QStringLiteral("Cofnij usunięcie wydatku"));
    // The deleted row comes back with a new id, its money taken again.
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    EXPECT_EQ(Plik(), (QStringList{"W2 2 20.00 2 Orlen", "W3 1 10.00 1 chleb", "O1 1000.00", "O2 180.00",
                                   "O3 50.00", "P1 2500.00"}));
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    EXPECT_FALSE(fOperacje->MoznaCofnac());
    QStringList oczekiwany = poczatek;
    oczekiwany[0] = QStringLiteral("W3 1 10.00 1 chleb");
    EXPECT_EQ(Plik(), oczekiwany);
    EXPECT_FALSE(fOperacje->Cofnij().Udany);
}

TEST_F(OperacjeRejestru, UndoFollowsARowDeletedAndBroughtBackUnderItsNewId) {
    int32_t id = -1;
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, 5), -1, &id).Udany);
    ASSERT_TRUE(fOperacje->Zmien(false, id, Wydatek(1, 7)).Udany);
    ASSERT_TRUE(fOperacje->Usun(false, id).Udany);
    ASSERT_TRUE(fOperacje->Cofnij().Udany); // back, under a new id
    ASSERT_TRUE(fOperacje->Cofnij().Udany); // 7 -> 5 on the new row
    ASSERT_TRUE(fOperacje->Cofnij().Udany); // the addition undone: the row goes
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT count(*) FROM Wydatki")), QStringList{"1"});
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Id = 1")),
              QStringList{"1000.00"});
}

TEST_F(OperacjeRejestru, ARefusedOrFailedSaveChangesNothingAndKeepsTheHistory) {
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, 5)).Udany);
    const QStringList plik = Plik();
    const size_t wydatki = fK->Wydatki().size();

    // No entry in the savings category: the command refuses, nothing moves.
    const auto odmowa = fOperacje->Dodaj(Wydatek(1, 5, 9));
    EXPECT_FALSE(odmowa.Udany);
    EXPECT_TRUE(odmowa.Blad.startsWith(QStringLiteral("Brak oszczędności w kategorii"))) << odmowa.Blad;
    EXPECT_FALSE(fOperacje->Usun(false, 99).Udany);

    // Another program holds the write lock: the save fails and says why.
    fDb->Polaczenie().UstawCzasOczekiwania(50);
    TPolaczenieSQLite inna(fSciezka);
    inna.Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
    const auto zablokowany = fOperacje->Zmien(false, 2, Wydatek(1, 50));
    EXPECT_FALSE(zablokowany.Udany);
    EXPECT_FALSE(zablokowany.Blad.isEmpty());
    EXPECT_FALSE(fOperacje->Cofnij().Udany);
    inna.Wykonaj(QStringLiteral("ROLLBACK"));

    EXPECT_EQ(Plik(), plik);
    EXPECT_EQ(fK->Wydatki().size(), wydatki);
    EXPECT_EQ(Rekord(fK->Wydatki(), 2).Ile(), 5);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), 995);
    EXPECT_EQ(fOperacje->OpisCofniecia(), QStringLiteral("Cofnij dodanie wydatku"));
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), 1000);
}

// The balance snapshots in memory after each save are what the file holds,
// repeated balances removed from both, without reading them all again.
TEST_F(OperacjeRejestru, TheSnapshotsInMemoryFollowTheFile) {
    const auto pamiec = [this] {
        QStringList wynik;
        for (const auto& s : fK->StanyOszczednosci())
            wynik << QStringLiteral("%1 %2").arg(s->Id()).arg(s->Stan(), 0, 'f', 2);
        return wynik;
    };
    const auto plik = [this] {
        return Kolumna(QStringLiteral(
            "SELECT Id || ' ' || printf('%.2f', Stan) FROM StanOszczednosci ORDER BY Data, Id"));
    };
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, 5)).Udany);
    EXPECT_EQ(pamiec(), plik());
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, 7)).Udany);
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    ASSERT_TRUE(fOperacje->Cofnij().Udany);
    EXPECT_EQ(pamiec(), plik());
    EXPECT_EQ(plik().size(), 4); // 1245, 1238, 1245, 1250
    // Paid from the other entry of the account: the total repeats; the
    // older of the two neighbours goes with the next snapshot, from the
    // file and from memory alike.
    ASSERT_TRUE(fOperacje->Zmien(false, 1, Wydatek(1, 10), 3, 1).Udany);
    EXPECT_EQ(pamiec(), plik());
    EXPECT_EQ(plik().size(), 5);
    ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, 1)).Udany);
    EXPECT_EQ(pamiec(), plik());
    EXPECT_EQ(plik().size(), 5);
    fDb->WczytajDaneZTabeliDoKolekcji(TTabele::StanyOszczednosci);
    EXPECT_EQ(pamiec(), plik());
}

// After a save the entry in memory holds the amount the file holds, in
// whole grosze, not what binary arithmetic left of a run of changes.
TEST_F(OperacjeRejestru, ASavedEntryHoldsInMemoryTheAmountOfTheFile) {
    for (const double ile : {0.1, 0.2, 0.7})
        ASSERT_TRUE(fOperacje->Dodaj(Wydatek(1, ile)).Udany);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), 999.0);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")), QStringList{"999.0"});
}

// A monthly order three months behind: every missed occurrence at its own
// date, oldest first, each saved at once with its history row, its expense
// and the money; then nothing is due.
TEST_F(OperacjeRejestru, MissedOccurrencesOfAStandingOrderAreBookedAtTheirOwnDates) {
    OtworzZWierszami(QStringLiteral(
        "INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"
        "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
        "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
        "INSERT INTO Oszczednosci VALUES (1, 1, 5000, '2026-01-01 00:00', NULL, 1);"
        "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2026-09-10 00:00', 1);"));
    fOperacje = std::make_unique<TOperacjeRejestru>(*fDb);
    const TDateTime teraz = EncodeDate(2026, 12, 13);
    const TZlecenieStale* zlecenie = fK->ZwrocZlecenieStalePoID(1);
    const std::vector<TDateTime> terminy = fK->ZalegleTerminyZlecenia(zlecenie, teraz);
    ASSERT_EQ(terminy, (std::vector<TDateTime>{EncodeDate(2026, 9, 10), EncodeDate(2026, 10, 10),
                                               EncodeDate(2026, 11, 10), EncodeDate(2026, 12, 10)}));
    for (const TDateTime termin : terminy)
        ASSERT_TRUE(fOperacje->WykonajZlecenie(1, termin, 1, 1).Udany);
    EXPECT_TRUE(fK->ZalegleTerminyZlecenia(zlecenie, teraz).empty());
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT substr(Data, 1, 10) || ' ' || Kwota || ' ' || Komentarz FROM "
                                     "HistoriaZlecenStalych ORDER BY Data")),
              (QStringList{"2026-09-10 800.0 Czynsz", "2026-10-10 800.0 Czynsz", "2026-11-10 800.0 Czynsz",
                           "2026-12-10 800.0 Czynsz"}));
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT count(*) || ' ' || total(Ile) FROM Wydatki WHERE ZlecenieStale = 1")),
        QStringList{"4 3200.0"});
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci")), QStringList{"1800.0"});
    // Memory as the file: history saved, nothing waiting for another save.
    EXPECT_FALSE(fK->ZmienionoINiezapisano(TTabele::HistoriaZlecenStalychWydatki));
    EXPECT_FALSE(fK->ZmienionoINiezapisano(TTabele::Wydatki));
    // An entry that does not exist refuses before anything changes.
    EXPECT_FALSE(fOperacje->WykonajZlecenie(1, teraz, 1, 99).Udany);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT count(*) FROM HistoriaZlecenStalych")), QStringList{"4"});
    EXPECT_EQ(fK->HistoriaZlecenStalych().size(), 4u);
}

TEST_F(OperacjeRejestru, APlanIsBookedOnceAsAnEntryOfItsCategoryAndMarkedCarriedOut) {
    OtworzZWierszami(QStringLiteral(
        "INSERT INTO KategorieWydatkow VALUES (1, 'Remont', 0, 10);"
        "INSERT INTO KategoriePrzychodow VALUES (1, 'Premia', 0, 10);"
        "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
        "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
        "INSERT INTO Oszczednosci VALUES (1, 1, 5000, '2026-01-01 00:00', NULL, 1);"
        "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2026-11-10 00:00', 1);"
        // Overdue; later this month; carried out already; next month.
        "INSERT INTO Plany VALUES (1, 'Malowanie', 1200, 1, 0, 0, 0, '2026-10-05 00:00', NULL),"
        " (2, 'Premia roczna', 3000, 1, 0, 0, 1, '2026-12-20 00:00', 'grudzień'),"
        " (3, 'Stary', 10, 1, 1, 1, 0, '2026-01-05 00:00', NULL),"
        " (4, 'Opony', 900, 1, 0, 0, 0, '2027-01-15 00:00', NULL);"));
    fOperacje = std::make_unique<TOperacjeRejestru>(*fDb);
    const TDateTime teraz = EncodeDate(2026, 12, 13) + 0.5;

    const std::vector<TPozycjaDoWykonania> due = TOperacjeRejestru::DoWykonania(*fK, teraz, 1, -1);
    QStringList opisy;
    for (const TPozycjaDoWykonania& p : due)
        opisy << QStringLiteral("%1 %2 %3 %4")
                     .arg(p.Plan ? QStringLiteral("plan") : QStringLiteral("zlecenie"), p.Nazwa,
                          FormatujDate(QStringLiteral("yyyy-MM-dd"), p.Data))
                     .arg(p.IdOszczednosci);
    // Oldest first; the plan due later this month is paid today.
    EXPECT_EQ(opisy, (QStringList{"plan Malowanie 2026-10-05 1", "zlecenie Czynsz 2026-11-10 1",
                                  "zlecenie Czynsz 2026-12-10 1", "plan Premia roczna 2026-12-13 1"}));

    for (const TPozycjaDoWykonania& p : due)
        ASSERT_TRUE(fOperacje->Zaksieguj(p).Udany);
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Id || ' ' || Wykonany || DodanyDoKolekcji FROM Plany ORDER BY Id")),
        (QStringList{"1 11", "2 11", "3 11", "4 00"}));
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT substr(Data, 1, 10) || ' ' || Ile || ' ' || Komentarz || ' ' || "
                                     "ZlecenieStale FROM Wydatki ORDER BY Data")),
              (QStringList{"2026-10-05 1200.0 Malowanie 0", "2026-11-10 800.0 Czynsz 1",
                           "2026-12-10 800.0 Czynsz 1"}));
    EXPECT_EQ(Kolumna(QStringLiteral(
                  "SELECT substr(Data, 1, 10) || ' ' || Ile || ' ' || Komentarz FROM Przychody")),
              QStringList{"2026-12-13 3000.0 grudzień"});
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci")), QStringList{"5200.0"});
    EXPECT_TRUE(TOperacjeRejestru::DoWykonania(*fK, teraz, 1, -1).empty());
    EXPECT_FALSE(fK->ZmienionoINiezapisano(TTabele::Plany));

    // Once only; and a save that fails leaves the plan waiting in memory too.
    const auto drugi = fOperacje->ZrealizujPlan(1, teraz, 1, 1);
    EXPECT_EQ(drugi.Blad, QStringLiteral("Ten plan został już wykonany !!!"));
    fDb->Polaczenie().UstawCzasOczekiwania(50);
    TPolaczenieSQLite inna(fSciezka);
    inna.Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
    EXPECT_FALSE(fOperacje->ZrealizujPlan(4, teraz, 1, 1).Udany);
    inna.Wykonaj(QStringLiteral("ROLLBACK"));
    EXPECT_FALSE(fK->PobierzPlanDlaID(4)->Wykonany());
    EXPECT_EQ(fK->PobierzPlanDlaID(4)->Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), 5200);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT count(*) FROM Wydatki")), QStringList{"3"});
}

// A booking from the due list is undone like any entry, newest first: its
// expense or income goes with the money back, the standing order is due at
// that date again and the plan is planned again, until the file is as before.
TEST_F(OperacjeRejestru, BookingsFromTheDueListAreUndoneNewestFirst) {
    OtworzZWierszami(QStringLiteral(
        "INSERT INTO KategorieWydatkow VALUES (1, 'Remont', 0, 10);"
        "INSERT INTO KategoriePrzychodow VALUES (1, 'Premia', 0, 10);"
        "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
        "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
        "INSERT INTO Oszczednosci VALUES (1, 1, 5000, '2026-01-01 00:00', NULL, 1);"
        "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2026-11-10 00:00', 1),"
        " (2, 1, 1, 'Abonament', 0, 2, 0, '2026-12-01 00:00', 1);"
        "INSERT INTO Plany VALUES (1, 'Malowanie', 1200, 1, 0, 0, 0, '2026-10-05 00:00', NULL),"
        " (2, 'Premia roczna', 3000, 1, 0, 0, 1, '2026-12-20 00:00', 'grudzień');"));
    fOperacje = std::make_unique<TOperacjeRejestru>(*fDb);
    const TDateTime teraz = EncodeDate(2026, 12, 13) + 0.5;
    const auto stan = [this] {
        return Kolumna(
                   QStringLiteral("SELECT 'plan ' || Id || ' ' || Wykonany || DodanyDoKolekcji FROM Plany"))
               << Kolumna(QStringLiteral("SELECT 'historia ' || count(*) FROM HistoriaZlecenStalych"))
               << Kolumna(QStringLiteral("SELECT 'wydatki ' || count(*) FROM Wydatki"))
               << Kolumna(QStringLiteral("SELECT 'przychody ' || count(*) FROM Przychody"))
               << Kolumna(QStringLiteral("SELECT 'konto ' || Ile FROM Oszczednosci"));
    };
    const QStringList przed = stan();
    const std::vector<TPozycjaDoWykonania> due = TOperacjeRejestru::DoWykonania(*fK, teraz, 1, -1);
    ASSERT_EQ(due.size(), 5u);
    for (const TPozycjaDoWykonania& p : due)
        ASSERT_TRUE(fOperacje->Zaksieguj(p).Udany);
    ASSERT_NE(stan(), przed);

    // Oldest first: the plan, the rent of November and of December, the
    // subscription of 0 zł (no entry, its history row only), the bonus.
    const QStringList opisy{"Cofnij wykonanie planu", "Cofnij wykonanie zlecenia stałego",
                            "Cofnij wykonanie zlecenia stałego", "Cofnij wykonanie zlecenia stałego",
                            "Cofnij wykonanie planu"};
    for (qsizetype i = opisy.size() - 1; i >= 0; --i) {
        ASSERT_EQ(fOperacje->OpisCofniecia(), opisy[i]);
        const auto wynik = fOperacje->Cofnij();
        ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    }
    EXPECT_FALSE(fOperacje->MoznaCofnac());
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), 5000);
    EXPECT_EQ(TOperacjeRejestru::DoWykonania(*fK, teraz, 1, -1).size(), due.size()) << "all due again";
    for (TTabele t :
         {TTabele::Plany, TTabele::HistoriaZlecenStalychWydatki, TTabele::Wydatki, TTabele::Przychody})
        EXPECT_FALSE(fK->ZmienionoINiezapisano(t));
}
