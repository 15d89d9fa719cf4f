// A unit of work's commands saved as one transaction: what lands in the file,
// the ids handed back, and memory put back whole when the save fails.

#include "ZapisTestowy.h"

#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TTransakcjaSQLite.h"

#include <cmath>

namespace {

// The hour is fixed at noon, so a date passed as 1 June 2013 has to reach the SQL as '2013-06-01
// 12:00'.
TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// The id of -1 stands until a save hands back the real one. The expense is always paid from entry
// 1, so each one added lowers the balance of Konto by its amount.
TWydatek NowyWydatek(int32_t kategoria, double ile, const QString& komentarz = {}) {
    return TWydatek(-1, kategoria, ile, 1, D(2013, 6, 1), 1, komentarz, TTypModyfikacji::BezZmian, {}, false);
}

class Jednostka : public ZapisTestowy {
public:
    // The failure cases reach these through the fixture.
    using ZapisTestowy::fK;
    using ZapisTestowy::fSciezka;
    using ZapisTestowy::Wykonaj;

protected:
    // The base SetUp has to come first, because the rows below carry fixed ids and would collide
    // with those of an earlier run. The failure test calls this method again for each of its
    // cases.
    void SetUp() override {
        ZapisTestowy::SetUp();
        // The balances of 1000 and 200 are plain starting values, not sums of the expenses and
        // incomes below, so tests count only the differences from them. All three expenses are
        // paid from entry 1. The highest ids matter too: the next expense is 4, the next income 2,
        // the next limit or expense category 3.
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Gotówka', 0, 1, 0, 20);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1),"
            " (2, 2, 200, '2013-01-01 00:00', NULL, 1);"
            "INSERT INTO Ograniczenia VALUES (1, 1, 100, 1200, 2013, '2013-01-01 00:00'),"
            " (2, 2, 50, 0, 2013, '2013-01-01 00:00');"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL),"
            " (2, 2, 20, 1, '2013-05-02 11:00', 1, 'stary', 0, NULL),"
            " (3, 1, 30, 1, '2013-05-03 12:00', 1, NULL, 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2013-05-10 08:00', 1, NULL, 0);"));
    }

    // Both helpers return a reference to the live record, not a copy. A test that prepares an edit
    // copies it into a value first, so that the unit gets the stored record and the changed data
    // side by side.
    TOszczednosc& Oszczednosc(int32_t id) { return Rekord(fK->Oszczednosci(), id); }
    TWydatek& Wydatek(int32_t id) { return Rekord(fK->Wydatki(), id); }

    // Everything of memory a failed unit must give back.
    QStringList Pamiec() {
        // Each record becomes one line of text, so a failed comparison shows which record differs.
        // The order of the records counts as well, so a record put back in another place is also a
        // difference.
        QStringList stan;
        for (const auto& w : fK->Wydatki())
            stan << QStringLiteral("W%1 %2 %3 %4 %5 %6")
                        .arg(w->Id())
                        .arg(w->Ile())
                        .arg(w->IdKategoriaOszczednosci())
                        .arg(w->Komentarz())
                        .arg(static_cast<int>(w->Zmiany()))
                        .arg(w->Data());
        for (const auto& p : fK->Przychody())
            stan << QStringLiteral("P%1 %2 %3").arg(p->Id()).arg(p->Ile()).arg(static_cast<int>(p->Zmiany()));
        // Seventeen significant digits tell any two doubles apart. A balance restored by adding
        // and subtracting, and off in its last bit, would look the same in the shorter default
        // form.
        for (const auto& o : fK->Oszczednosci())
            stan << QStringLiteral("O%1 %2 %3 %4")
                        .arg(o->Id())
                        .arg(o->Ile(), 0, 'g', 17)
                        .arg(o->Data(), 0, 'g', 17)
                        .arg(static_cast<int>(o->Zmiany()));
        for (const auto& o : fK->Ograniczenia())
            stan << QStringLiteral("L%1 %2 %3 %4 %5")
                        .arg(o->Id())
                        .arg(o->IdKategoriiWydatku())
                        .arg(o->MaxMiesiac())
                        .arg(o->MaxRok())
                        .arg(static_cast<int>(o->Zmiany()));
        // The tables' own unsaved marks are kept besides those of the records, since a failed save
        // must not leave a table reported as changed.
        for (TTabele t : {TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci, TTabele::Ograniczenia})
            stan << QStringLiteral("F%1").arg(fK->ZmienionoINiezapisano(t));
        return stan;
    }

    // In SQLite, joining NULL with || makes the whole result NULL, so an empty comment needs
    // IFNULL or its row would lose the id and amount too.
    QStringList WierszeWydatkow() {
        return Kolumna(QStringLiteral("SELECT Id || '|' || IdKategoriaWydatki || '|' || Ile || '|' || "
                                      "IFNULL(Komentarz, 'NULL') FROM Wydatki ORDER BY Id"));
    }
};

TEST_F(Jednostka, ExpensesAddedChangedAndDeletedLandInOneTransactionWithTheirIds) {
    TJednostkaPracy jednostka(*fK);
    // The semicolon and the quotes are there on purpose: the text is stored without them, as the
    // INSERT below shows. The returned pointer stays usable after the save and is read then for
    // the new id.
    TWydatek* nowy = jednostka.DodajWydatek(NowyWydatek(2, 12.5, QStringLiteral("Orlen; 'dystrybutor'")));
    TWydatek zmieniony = Wydatek(2);
    zmieniony.SetIle(25);
    zmieniony.SetKomentarz(QStringLiteral("nowy"));
    jednostka.ZmienWydatek(Wydatek(2), zmieniony);
    jednostka.UsunWydatek(Wydatek(3));
    // Konto paid 12,50 more, 5 more for the change, and got 30 back.
    EXPECT_EQ(Oszczednosc(1).Ile(), 1012.5);
    // The commands change the collections at once, before anything is written: 1000 - 12.5 - 5 +
    // 30 = 1012.5. The marks show that the file does not have this yet.
    EXPECT_EQ(Oszczednosc(1).Zmiany(), TTypModyfikacji::Zmieniono);
    EXPECT_TRUE(fK->ZmienionoINiezapisanoWydatki());

    // The trace starts after the commands and right before the save, so it holds the statements of
    // the save alone.
    TSladPolecen slad(fDb->Polaczenie());
    const TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    EXPECT_TRUE(jednostka.Pusta());

    // The statements the table save writes, the snapshot with them, all in
    // one transaction.
    const QStringList pakiet = slad.PierwszyPakiet();
    // This must be an ASSERT, because the checks below index the list up to 4.
    ASSERT_GE(pakiet.size(), 5);
    EXPECT_EQ(pakiet[0],
              R"(INSERT INTO "Wydatki" ("IdKategoriaWydatki", "Ile", "IdKategoriaOszczednosci", "Data", )"
              R"("IdOsoba", "Komentarz", "ZlecenieStale", "Zalacznik") VALUES(2,12.5,1,'2013-06-01 12:00',)"
              R"(1,'Orlen dystrybutor',0,NULL);)");
    // The balance goes out once, beside the first command that touched it, and already with its
    // final value. It is 1012.5 and not the 987.5 that would follow from the new expense alone.
    EXPECT_TRUE(
        pakiet[1].startsWith(QStringLiteral("UPDATE \"Oszczednosci\" SET \"IdKategoriaOszczednosci\"=1,"
                                            "\"Ile\"=1012.5,")))
        << pakiet[1].toStdString();
    EXPECT_EQ(pakiet[2],
              R"(UPDATE "Wydatki" SET "IdKategoriaWydatki"=2,"Ile"=25,"IdKategoriaOszczednosci"=1,)"
              R"("Data"='2013-05-02 11:00',"IdOsoba"=1,"Komentarz"='nowy',"Zalacznik"=NULL,)"
              R"("ZlecenieStale"=0 WHERE "Id"=2;)");
    EXPECT_EQ(pakiet[3], R"(DELETE FROM "Wydatki" WHERE "Id"=3;)");
    EXPECT_TRUE(pakiet[4].startsWith(QStringLiteral("INSERT INTO StanOszczednosci")))
        << pakiet[4].toStdString();
    // Counted over the whole trace, not just the first batch, so a second transaction opened later
    // in the save would be noticed.
    EXPECT_EQ(slad.Polecenia.count(QStringLiteral("COMMIT")), 1);

    // The file holds what memory holds, and memory needs no reload.
    EXPECT_EQ(WierszeWydatkow(),
              QStringList({"1|1|10.0|NULL", "2|2|25.0|nowy", "4|2|12.5|Orlen dystrybutor"}));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")), QStringLiteral("1012.5"));
    // Ids 1 to 3 were still taken when the row was inserted, as the DELETE of 3 comes later in the
    // batch. The new expense therefore gets 4.
    EXPECT_EQ(nowy->Id(), 4);
    EXPECT_EQ(nowy->Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(Wydatek(2).Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(Oszczednosc(1).Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(fK->Wydatki().size(), 3u);
    EXPECT_EQ(fK->PobierzWydatekDlaId(3), nullptr);
    EXPECT_FALSE(fK->ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(fK->ZmienionoINiezapisanoOszczednosci());
    // The newest snapshot holds the sum of both entries after the save: 1012.5 + 200 = 1212.5.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Id DESC LIMIT 1")),
              QStringLiteral("1212.5"));
}

TEST_F(Jednostka, AnIncomeMovedToAnotherEntryTakesItsMoneyAlong) {
    TJednostkaPracy jednostka(*fK);
    TPrzychod dane = Rekord(fK->Przychody(), 1);
    dane.SetIdKategoriaOszczednosci(2);
    dane.SetIle(2400);
    // The two numbers name both entries involved: 2 as in the edited copy, 1 as in the stored
    // record. The amount changes in the same step, so the old 2500 must leave entry 1 while the
    // new 2400 reaches entry 2.
    jednostka.ZmienPrzychod(Rekord(fK->Przychody(), 1), dane, 2, 1);
    TPrzychod* premia = jednostka.DodajPrzychod(
        TPrzychod(-1, 1, 300, 1, D(2013, 6, 2), 1, QString(), TTypModyfikacji::BezZmian, false));
    // The full old amount is taken back, not the difference of 100. The result is -1200, so a
    // balance is allowed to fall below zero.
    EXPECT_EQ(Oszczednosc(1).Ile(), 1000 - 2500 + 300);
    EXPECT_EQ(Oszczednosc(2).Ile(), 200 + 2400);

    const TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    EXPECT_EQ(premia->Id(), 2);
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Id || '|' || IdKategoriaOszczednosci || '|' || Ile FROM Przychody")),
        QStringList({"1|2|2400.0", "2|1|300.0"}));
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci ORDER BY Id")),
              QStringList({"-1200.0", "2600.0"}));
}

TEST_F(Jednostka, ATransferAndItsUndoMoveTheMoneyBothWaysEachInOneTransaction) {
    TJednostkaPracy jednostka(*fK);
    // Two entries of one account, or the deposits' entry, are no transfer.
    EXPECT_THROW(jednostka.DodajPrzelew(1, 1, 10, D(2013, 6, 3), {}), EBlad);
    EXPECT_THROW(jednostka.DodajPrzelew(1, 7, 10, D(2013, 6, 3), {}), EBlad);
    // Zero and NaN are refused separately. NaN compares false with every number, so a plain check
    // for an amount of zero or less would let it through.
    EXPECT_THROW(jednostka.DodajPrzelew(1, 2, 0, D(2013, 6, 3), {}), EBlad);
    EXPECT_THROW(jednostka.DodajPrzelew(1, 2, std::nan(""), D(2013, 6, 3), {}), EBlad);
    // A refused command leaves nothing behind in the unit, so the same unit can go on to take the
    // valid transfer.
    EXPECT_TRUE(jednostka.Pusta());
    THistoriaPrzelewu* przelew =
        jednostka.DodajPrzelew(1, 2, 150.25, D(2013, 6, 3), QStringLiteral("do portfela;"));
    // 1000 - 150.25 and 200 + 150.25. Quarters are exact in binary, so these doubles can be
    // compared for equality.
    EXPECT_EQ(Oszczednosc(1).Ile(), 849.75);
    EXPECT_EQ(Oszczednosc(2).Ile(), 350.25);

    TSladPolecen slad(fDb->Polaczenie());
    TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    // value(0) gives an empty string when nothing was traced, so the check fails instead of
    // reading past the end. The semicolon of the comment is dropped here as well.
    EXPECT_EQ(slad.PierwszyPakiet().value(0),
              R"(INSERT INTO "HistoriaPrzelewow" ("Ile", "IdKategoriaOszczednosciFrom", )"
              R"("IdKategoriaOszczednosciTo", "Data", "Komentarz" ) VALUES(150.25,1,2,'2013-06-03 12:00',)"
              R"('do portfela');)");
    EXPECT_EQ(przelew->Id(), 1);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci ORDER BY Id")),
              QStringList({"849.75", "350.25"}));

    TJednostkaPracy cofniecie(*fK);
    // The record is passed by the pointer from the first unit, which is still valid after that
    // save. It must not be used after the next one, which takes the record out of the collection.
    cofniecie.UsunPrzelew(*przelew, 1, 2);
    wynik = fDb->ZapiszJednostke(cofniecie);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow")), QStringLiteral("0"));
    EXPECT_TRUE(fK->HistoriaPrzelewow().empty());
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci ORDER BY Id")),
              QStringList({"1000.0", "200.0"}));
}

TEST_F(Jednostka, LimitsSetToNothingLeaveTheFileAndMemory) {
    TJednostkaPracy jednostka(*fK);
    jednostka.UstawOgraniczenie(2, 2013, 0, 0); // stored: deleted
    TOgraniczenie* nowy = jednostka.UstawOgraniczenie(2, 2016, 40, 480);
    jednostka.UstawOgraniczenie(1, 2017, 0, 0); // new and empty: never written
    // Two stored and two new. The limit to be deleted and the empty new one both stay in memory
    // until the save, which then brings the count down to 2.
    EXPECT_EQ(fK->Ograniczenia().size(), 4u);

    const TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Id || '|' || IdKategoriiWydatku || '|' || MaxMiesiac || '|' || "
                                     "MaxRok || '|' || RokOgraniczenia FROM Ograniczenia ORDER BY Id")),
              QStringList({"1|1|100.0|1200.0|2013", "3|2|40.0|480.0|2016"}));
    ASSERT_EQ(fK->Ograniczenia().size(), 2u);
    EXPECT_EQ(nowy->Id(), 3);
    EXPECT_EQ(fK->PobierzOgraniczenieDlaIDKategoriiWydatku(2, 2013), nullptr);
    EXPECT_EQ(fK->PobierzOgraniczenieDlaIDKategoriiWydatku(1, 2017), nullptr);
    EXPECT_FALSE(fK->ZmienionoINiezapisanoOgraniczenia());
}

// Each way a save can fail leaves memory and the file as they were, and the
// same commands then save once the cause is gone.
TEST_F(Jednostka, AFailedUnitLeavesMemoryAndFileAsBefore) {
    struct Przypadek {
        // The returned function owns whatever keeps the cause in place, so it has to live until
        // the checks of the failed save are done.
        const char* nazwa;
        // Makes the save fail; returns what undoes the cause.
        std::function<std::function<void()>(Jednostka&)> przeszkoda;
        // Only a part of the message, looked for inside the whole error. It is UTF-8 and needs
        // fromUtf8 for the Polish letters.
        const char* blad;
    };
    const std::vector<Przypadek> przypadki{
        {"another program holds the write lock",
         [](Jednostka& t) {
             // std::function needs a copyable closure, hence the shared pointers. The transaction
             // refers to the connection, so the closure holds both, and resetting the transaction
             // gives up the lock while the connection still exists.
             auto inny = std::make_shared<TPolaczenieSQLite>(t.fSciezka);
             auto blokada = std::make_shared<TTransakcjaSQLite>(*inny);
             return std::function<void()>([inny, blokada]() mutable { blokada.reset(); });
         },
         "zablokowany przez inny program"},
        {"another program deleted the changed row",
         [](Jednostka& t) {
             t.Wykonaj(QStringLiteral("DELETE FROM Wydatki WHERE Id = 2"));
             // The row must come back with the same values SetUp gave it, because the file is
             // compared with its earlier rows after this runs.
             return std::function<void()>([&t] {
                 t.Wykonaj(QStringLiteral("INSERT INTO Wydatki VALUES (2, 2, 20, 1, '2013-05-02 11:00', 1, "
                                          "'stary', 0, NULL)"));
             });
         },
         "nie istnieje już"},
        {"a category not saved yet",
         [](Jednostka& t) {
             // Expense 2 uses this category, and nothing in the unit saves it. The mark is not
             // part of Pamiec(), so setting it does not disturb the comparison of memory.
             Rekord(t.fK->KategorieWydatki(), 2).SetZmiany(TTypModyfikacji::Dodano);
             return std::function<void()>(
                 [&t] { Rekord(t.fK->KategorieWydatki(), 2).SetZmiany(TTypModyfikacji::BezZmian); });
         },
         "Nie udało się w pełni zapisać tabeli"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Every case starts from the fixture's rows again, as the retry at the end of the previous
        // one has changed the file.
        SetUp();
        TPrzechwytKomunikatow komunikaty;
        const QStringList pamiecPrzed = Pamiec();
        const QStringList wierszePrzed = WierszeWydatkow();
        const QString stanyPrzed = Wartosc(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci"));

        TJednostkaPracy jednostka(*fK);
        jednostka.DodajWydatek(NowyWydatek(1, 7));
        TWydatek dane = Wydatek(2);
        dane.SetIle(99);
        dane.SetIdKategoriaOszczednosci(2);
        jednostka.ZmienWydatek(Wydatek(2), dane, 2, 1); // now paid in cash
        jednostka.UsunWydatek(Wydatek(1));
        jednostka.UstawOgraniczenie(1, 2013, 0, 0);
        // Proves that the commands did change memory. Without this, finding it unchanged after the
        // failure would mean nothing.
        ASSERT_NE(Pamiec(), pamiecPrzed);

        // The obstacle comes after the commands and just before the save, so it is the save that
        // fails and not the building of the unit.
        const auto usun = p.przeszkoda(*this);
        const TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
        EXPECT_FALSE(wynik.Udany);
        EXPECT_TRUE(wynik.Blad.contains(QString::fromUtf8(p.blad))) << wynik.Blad.toStdString();
        EXPECT_TRUE(komunikaty.Komunikaty.empty()) << "the caller shows the error";
        // Checked while the cause is still there: memory is put back by the failed save itself,
        // not by removing the obstacle.
        EXPECT_EQ(Pamiec(), pamiecPrzed);
        EXPECT_TRUE(jednostka.Pusta());
        // Has to run before the file is read, since in one case it puts back the row the other
        // program deleted.
        usun();
        EXPECT_EQ(WierszeWydatkow(), wierszePrzed);
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci")), stanyPrzed);
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Ograniczenia")), QStringLiteral("2"));

        // The user tries again.
        TJednostkaPracy ponownie(*fK);
        ponownie.DodajWydatek(NowyWydatek(1, 7));
        // The edited copy from the failed attempt is used again, but the stored record is looked
        // up anew.
        ponownie.ZmienWydatek(Wydatek(2), dane, 2, 1);
        const TProjektDB::TWynikZapisu drugi = fDb->ZapiszJednostke(ponownie);
        ASSERT_TRUE(drugi.Udany) << drugi.Blad.toStdString();
        // Konto: 1000 - 7 for the new expense + 20 given back = 1013. Cash: 200 - 99 = 101. Any
        // trace of the failed attempt would show in these sums.
        EXPECT_EQ(Kolumna(QStringLiteral("SELECT Ile FROM Oszczednosci ORDER BY Id")),
                  QStringList({"1013.0", "101.0"}));
    }
}

TEST_F(Jednostka, CategoriesLandWithTheirIdsInTheOrderTheFileLoadsThem) {
    TJednostkaPracy jednostka(*fK);
    // The spaces around the name are cut off before it is stored, and the check for a taken name
    // further down relies on the bare 'Apteka'.
    const TKategoriaWydatki* nowa = jednostka.DodajKategorieWydatkow(QStringLiteral(" Apteka "), 10);
    jednostka.ZmienKategorie(TTabele::Kategorie_Wydatki, 2, QStringLiteral("Paliwo i myjnia"), 5, true);
    const TKategoriaPrzychody* premia = jednostka.DodajKategoriePrzychodow(QStringLiteral("Premia"));
    // Nothing for a change that changes nothing.
    jednostka.ZmienKategorie(TTabele::Kategorie_Wydatki, 1, QStringLiteral("Jedzenie"), 10, false);
    ASSERT_EQ(jednostka.Wpisy().size(), 3u);

    TSladPolecen slad(fDb->Polaczenie());
    const TProjektDB::TWynikZapisu wynik = fDb->ZapiszJednostke(jednostka);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    // The whole batch is compared, so this also shows that a unit with categories alone writes no
    // snapshot of the balances.
    EXPECT_EQ(
        slad.PierwszyPakiet(),
        QStringList(
            {R"(INSERT INTO "KategorieWydatkow" ("Opis", "Usuniety", "Waga") VALUES('Apteka', 0, 10);)",
             R"(UPDATE "KategorieWydatkow" SET "Opis"='Paliwo i myjnia', "Usuniety"=1, "Waga"=5 WHERE "Id"=2;)",
             R"(INSERT INTO "KategoriePrzychodow" ("Opis", "Usuniety", "Waga") VALUES('Premia', 0, 10);)"}));
    EXPECT_EQ(nowa->Id(), 3);
    EXPECT_EQ(premia->Id(), 2);
    // The values are joined without separators: "2Paliwo i myjnia15" is id 2, the name, hidden 1
    // and weight 5.
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Id || Opis || Usuniety || Waga FROM KategorieWydatkow ORDER BY Id")),
        QStringList({"1Jedzenie010", "2Paliwo i myjnia15", "3Apteka010"}));
    QStringList wPamieci;
    for (const auto& k : fK->KategorieWydatki())
        wPamieci << QStringLiteral("%1%2%3").arg(k->Id()).arg(k->Opis()).arg(static_cast<int>(k->Zmiany()));
    // By weight, then by name, as the opening reads them.
    EXPECT_EQ(wPamieci, QStringList({"2Paliwo i myjnia0", "3Apteka0", "1Jedzenie0"}));
    EXPECT_FALSE(fK->ZmienionoINiezapisano(TTabele::Kategorie_Wydatki));

    // These commands must throw as soon as they are given, before any save, and the whole message
    // is compared, not a part of it.
    struct {
        const char* Opis;
        std::function<void(TJednostkaPracy&)> Polecenie;
        const char* Powod;
    } odmowy[] = {
        {"an empty name", [](TJednostkaPracy& j) { j.DodajKategorieWydatkow(QStringLiteral("  ")); },
         "Nazwa kategorii nie może być pusta."},
        {"a name taken, case ignored",
         [](TJednostkaPracy& j) { j.DodajKategorieWydatkow(QStringLiteral("APTEKA")); },
         "Kategoria „APTEKA” już istnieje."},
        {"a rename onto another's name",
         [](TJednostkaPracy& j) {
             j.ZmienKategorie(TTabele::Kategorie_Wydatki, 1, QStringLiteral("apteka"), 10, false);
         },
         "Kategoria „apteka” już istnieje."},
    };
    for (const auto& o : odmowy) {
        SCOPED_TRACE(o.Opis);
        TJednostkaPracy j(*fK);
        try {
            o.Polecenie(j);
            // Reached only when the command did not throw. Without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const EBlad& blad) {
            EXPECT_EQ(blad.Komunikat(), QString::fromUtf8(o.Powod));
        }
        EXPECT_TRUE(j.Pusta());
    }

    // Hiding the last visible category fails the whole unit, memory included.
    const QStringList plikPrzed =
        Kolumna(QStringLiteral("SELECT Opis || Usuniety FROM KategorieWydatkow ORDER BY Id"));
    // Category 2 was hidden by the save above, so 1 and 3 are the last visible ones. Both commands
    // are accepted, and the refusal comes only from the save.
    TJednostkaPracy ukrycie(*fK);
    ukrycie.ZmienKategorie(TTabele::Kategorie_Wydatki, 1, QStringLiteral("Jedzenie"), 10, true);
    ukrycie.ZmienKategorie(TTabele::Kategorie_Wydatki, 3, QStringLiteral("Apteka"), 10, true);
    const TProjektDB::TWynikZapisu odmowa = fDb->ZapiszJednostke(ukrycie);
    EXPECT_FALSE(odmowa.Udany);
    EXPECT_TRUE(odmowa.Blad.contains(QStringLiteral("musi mieć włączoną Widoczność")))
        << odmowa.Blad.toStdString();
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Opis || Usuniety FROM KategorieWydatkow ORDER BY Id")),
              plikPrzed);
    // Category 1 could have been hidden on its own, yet it returns too, because the unit succeeds
    // or fails as a whole.
    EXPECT_FALSE(Rekord(fK->KategorieWydatki(), 1).Usuniety());
    EXPECT_FALSE(Rekord(fK->KategorieWydatki(), 3).Usuniety());
    EXPECT_EQ(Rekord(fK->KategorieWydatki(), 1).Zmiany(), TTypModyfikacji::BezZmian);
}

} // namespace
