// Saving limits, expenses and incomes: the exact statements of each kind, the
// value rules, the report, and save-and-reload round trips.

#include "ZapisTestowy.h"

#include "FunkcjeWspolne.h"
#include "WartosciSQL.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// Turns edits of the in-memory collections into SQL and compares the statements, the report and
// the stored rows with what is expected. The fixture opens a ledger with known rows; a test then
// changes records of fK, marks them with SetZmiany and saves one table, through
// ZapiszIPobierzPakiet when it needs the statements of the batch or straight through fDb when it
// does not. The change state picks between INSERT, UPDATE and DELETE, so it has to be set before
// the save. Several tests then reload the collection to see the rounded and cleaned values that
// the database really holds.
class Zapis : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        // Ids are written out so that the expected WHERE clauses can name them and the next id is
        // known: 4 for an expense, 3 for an income. Expense and income dates climb with the ids,
        // so oldest first is also lowest id first. Limit 2 already has a yearly amount of 0 and
        // limit 3 has both amounts at 0, which the deletion rule for limits needs.
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1);"
            "INSERT INTO Ograniczenia VALUES (1, 1, 100, 1200, 2013, '2013-01-01 00:00'), (2, 2, 50, 0, "
            "2013, '2013-01-01 00:00'), "
            "(3, 2, 0, 0, 2014, '2013-01-01 00:00');"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL), "
            "(2, 2, 20, 1, '2013-05-02 11:00', 1, 'stary', 0, NULL), (3, 1, 30, 1, '2013-05-03 12:00', 1, "
            "NULL, 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2013-05-10 08:00', 1, NULL, 0), "
            "(2, 1, 100, 1, '2013-05-11 08:00', 1, NULL, 0);"));
    }

    // Finds an expense by id, because the loaded collection runs from newest to oldest and an
    // index would not match the id.
    TWydatek& Wydatek(int32_t id) { return Rekord(fK->Wydatki(), id); }
};

TEST_F(Zapis, LimitsWriteUpdatesInsertsAndDeletesWithTheTimeOfSaving) {
    auto& o = fK->Ograniczenia();
    ASSERT_EQ(o.size(), 3u);
    // 150.125 is exact in binary, so it is a true tie at the third decimal and goes to the even
    // digit, 150.12. The 0.375 below is a tie too and becomes 0.38.
    o[0]->SetMaxMiesiac(150.125);
    o[0]->SetZmiany(TTypModyfikacji::Zmieniono);
    o[1]->SetMaxMiesiac(0); // a stored limit set to 0 and 0 by the editor
    o[1]->SetZmiany(TTypModyfikacji::Zmieniono);
    // o[2] was never edited but holds 0 and 0.
    o.push_back(std::make_unique<TOgraniczenie>(2, 0.375, 1000, 2015, TTypModyfikacji::Dodano));
    // A new limit of 0 and 0 has no row to delete and nothing worth storing, so it gives no
    // statement at all.
    o.push_back(std::make_unique<TOgraniczenie>(1, 0, 0, 2015, TTypModyfikacji::Dodano));
    // Raised by hand so that the check after the save can tell a flag left alone from one that was
    // cleared.
    fK->SetZmienionoINiezapisanoOgraniczenia(true);

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Ograniczenia, &raport);

    // Five limits give four statements, in the order of the collection. The time of saving cannot
    // be known beforehand, so <teraz> stands in its place and the real value is checked after the
    // reload.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(UPDATE "Ograniczenia" SET "IdKategoriiWydatku"=1,"MaxMiesiac"=150.12,"MaxRok"=1200,"RokOgraniczenia"=2013,"Data"=<teraz> WHERE "Id"=1;)",
            R"(DELETE FROM "Ograniczenia" WHERE "Id"=2;)",
            R"(DELETE FROM "Ograniczenia" WHERE "Id"=3;)",
            R"(INSERT INTO "Ograniczenia" ("IdKategoriiWydatku", "MaxMiesiac", "MaxRok", "RokOgraniczenia", "Data") VALUES(2,0.38,1000,2015,<teraz>);)",
        }));
    EXPECT_TRUE(raport.isEmpty());
    // Limits never take a balance snapshot, and the states and flag stay for the caller.
    EXPECT_FALSE(fWszystkie.join(QLatin1Char('\n')).contains(QStringLiteral("StanOszczednosci")));
    // The save itself moves a stored limit of 0 and 0 to Usunieto, whether it was marked Zmieniono
    // like this one or not edited like the next.
    EXPECT_EQ(o[1]->Zmiany(), TTypModyfikacji::Usunieto);
    EXPECT_EQ(o[2]->Zmiany(), TTypModyfikacji::Usunieto);
    EXPECT_EQ(o[3]->Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(o[4]->Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_TRUE(fK->ZmienionoINiezapisanoOgraniczenia());

    fDb->OdswiezZawartoscKolekcji(TTabele::Ograniczenia);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0]->MaxMiesiac(), 150.12);
    // The id is 4 and not 2, although rows 2 and 3 were deleted earlier in the same batch: ids of
    // deleted limits are not handed out again.
    EXPECT_EQ(o[1]->Id(), 4);
    EXPECT_EQ(o[1]->IdKategoriiWydatku(), 2);
    EXPECT_EQ(o[1]->MaxMiesiac(), 0.38);
    EXPECT_EQ(o[1]->MaxRok(), 1000.0);
    EXPECT_EQ(o[1]->RokOgraniczenia(), 2015);
    EXPECT_LT(std::abs(o[1]->Data() - Now()), 2 * OneMinute);
}

TEST_F(Zapis, ExpensesWriteEachKindOldestFirstAndTakeASnapshot) {
    TWydatek& zmieniony = Wydatek(2);
    zmieniony.SetIle(1000);
    // The semicolon, both kinds of quote and the bar are dropped, not escaped. The bar stood
    // between two spaces, hence the double space in the expected text; the line break and the
    // Polish letters stay.
    zmieniony.SetKomentarz(QStringLiteral("Nowy; 'komentarz' | \"cytat\"\nżółw"));
    zmieniony.SetZalacznik(QStringLiteral("faktura.pdf"));
    zmieniony.SetZlecenieStale(true);
    zmieniony.SetZmiany(TTypModyfikacji::Zmieniono);
    Wydatek(1).SetZmiany(TTypModyfikacji::Usunieto);
    // Put at the front because that is where the newest expense belongs. The save walks from the
    // end, so this record is written last.
    fK->Wydatki().insert(fK->Wydatki().begin(),
                         std::make_unique<TWydatek>(-1, 2, 0.125, 1,
                                                    EncodeDateTime(2013, 5, 17, 14, 3, 59, 0), 1, QString(),
                                                    TTypModyfikacji::Dodano, QString(), false));

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Wydatki, &raport);

    // Expense 3 is unmarked and yields nothing. In the insert 0.125 is rounded to 0.12, 14:03:59
    // is cut to 14:03, and the empty comment and attachment become NULL.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(DELETE FROM "Wydatki" WHERE "Id"=1;)",
            "UPDATE \"Wydatki\" SET \"IdKategoriaWydatki\"=2,\"Ile\"=1000,\"IdKategoriaOszczednosci\"=1,"
            "\"Data\"='2013-05-02 11:00',\"IdOsoba\"=1,\"Komentarz\"='Nowy komentarz  cytat\nżółw',"
            "\"Zalacznik\"='faktura.pdf',\"ZlecenieStale\"=1 WHERE \"Id\"=2;",
            R"(INSERT INTO "Wydatki" ("IdKategoriaWydatki", "Ile", "IdKategoriaOszczednosci", "Data", "IdOsoba", "Komentarz", "ZlecenieStale", "Zalacznik") VALUES(2,0.12,1,'2013-05-17 14:03',1,NULL,0,NULL);)",
        }));
    EXPECT_TRUE(raport.isEmpty());
    // Money moved: a snapshot follows, summed by the database.
    EXPECT_TRUE(fWszystkie.contains(QStringLiteral(
        "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci));")));
    // The fixture stores no state, so this one entry is the snapshot of this save, present in
    // memory without a reload. It is 1000 because the batch touches Wydatki alone and leaves the
    // single savings row as it was.
    ASSERT_EQ(fK->StanyOszczednosci().size(), 1u);
    EXPECT_EQ(fK->StanyOszczednosci()[0]->Stan(), 1000.0);

    fDb->OdswiezZawartoscKolekcji(TTabele::Wydatki);
    ASSERT_EQ(fK->Wydatki().size(), 3u);
    const TWydatek& nowy = *fK->Wydatki()[0];
    EXPECT_EQ(nowy.Id(), 4);
    EXPECT_EQ(nowy.Ile(), 0.12);
    EXPECT_EQ(FormatDateTimeSeconds(nowy.Data()), QStringLiteral("2013-05-17 14:03:00"));
    EXPECT_TRUE(nowy.Komentarz().isEmpty());
    // isEmpty() holds for NULL and for '' alike, so the database is asked which of the two was
    // stored.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Komentarz IS NULL FROM Wydatki WHERE Id = 4")),
              QStringLiteral("1"));
    const TWydatek& po = Wydatek(2);
    EXPECT_EQ(po.Ile(), 1000.0);
    EXPECT_EQ(po.Komentarz(), QStringLiteral("Nowy komentarz  cytat\nżółw"));
    EXPECT_EQ(po.Zalacznik(), QStringLiteral("faktura.pdf"));
    EXPECT_TRUE(po.ZlecenieStale());
}

TEST_F(Zapis, AnExpenseOfAnUnsavedCategoryIsRefusedWhileTheOthersAreWritten) {
    fK->KategorieWydatki().push_back(
        std::make_unique<TKategoriaWydatki>(-5, QStringLiteral("Nowa"), false, TTypModyfikacji::Dodano, 10));
    fK->KategorieWydatki()[0]->SetZmiany(TTypModyfikacji::Usunieto); // 'Jedzenie' (1) marked for deletion
    Wydatek(3).SetZmiany(TTypModyfikacji::Zmieniono);                // category 1: refused
    Wydatek(2).SetZmiany(TTypModyfikacji::Zmieniono);                // category 2: written
    Wydatek(1).SetZmiany(TTypModyfikacji::Usunieto);                 // deletions are not checked
    // Category -5 can be found in memory, but it is still marked Dodano and has no row yet, so an
    // expense pointing at it is refused.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, -5, 1, 1, EncodeDate(2013, 6, 1), 1, QString(),
                                                       TTypModyfikacji::Dodano, QString(), false));
    // Here the category is good and the person is not: the fixture has no person 7. The refusal
    // has the same wording for both causes.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, 2, 1, 1, EncodeDate(2013, 6, 1), 7, QString(),
                                                       TTypModyfikacji::Dodano, QString(), false));

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Wydatki, &raport);

    const QString odmowa = QStringLiteral(" • Nie udało się w pełni zapisać tabeli Wydatki. Tabela ta "
                                          "korzysta z kategorii, które nie są zapisane w "
                                          "bazie lecz dodane do danych tymczasowych. Zapisz najpierw "
                                          "wszystkie zmodyfikowane kategorie. Upewnij się "
                                          "też, że lista osób jest zapisana.");
    // One heading, then one line for each refused record: expense 3, the one of category -5 and
    // the one of person 7. Equal lines are not merged.
    EXPECT_EQ(raport, QStringList({QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Wydatki"),
                                   odmowa, odmowa, odmowa}));
    ASSERT_EQ(pakiet.size(), 2u);
    EXPECT_EQ(pakiet[0], QStringLiteral(R"(DELETE FROM "Wydatki" WHERE "Id"=1;)"));
    EXPECT_TRUE(pakiet[1].startsWith(QStringLiteral(R"(UPDATE "Wydatki" SET "IdKategoriaWydatki"=2,)")))
        << pakiet[1];
}

TEST_F(Zapis, IncomesWriteTheirOwnColumnsAndNameTheTableInTheReport) {
    auto& p = fK->Przychody();
    ASSERT_EQ(p.size(), 2u);
    // p[0] is income 2, the newer one. A negative amount is accepted and keeps its sign.
    p[0]->SetIle(-0.5);
    p[0]->SetKomentarz(QStringLiteral("zwrot"));
    p[0]->SetZmiany(TTypModyfikacji::Zmieniono);
    p[1]->SetZmiany(TTypModyfikacji::Usunieto);
    p.push_back(std::make_unique<TPrzychod>(-1, 1, 2.567, 1, EncodeDateTime(2013, 6, 1, 9, 5, 0, 0), 1,
                                            QStringLiteral("premia"), TTypModyfikacji::Dodano, true));
    p.push_back(std::make_unique<TPrzychod>(-1, 9, 1, 1, EncodeDate(2013, 6, 1), 1, QString(),
                                            TTypModyfikacji::Dodano, false));

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Przychody, &raport);

    // Walked from the end, the income of category 9 is refused first, then come the new one,
    // income 1 and income 2. The space before the closing bracket of the column list is part of
    // the compared text.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(INSERT INTO "Przychody" ("IdKategoriaPrzychody", "Ile", "IdKategoriaOszczednosci", "Data", "IdOsoba", "Komentarz", "ZlecenieStale" ) VALUES(1,2.57,1,'2013-06-01 09:05',1,'premia',1);)",
            R"(DELETE FROM "Przychody" WHERE "Id"=1;)",
            R"(UPDATE "Przychody" SET "IdKategoriaPrzychody"=1,"Ile"=-0.5,"IdKategoriaOszczednosci"=1,"Data"='2013-05-11 08:00',"IdOsoba"=1,"Komentarz"='zwrot',"ZlecenieStale"=0 WHERE "Id"=2;)",
        }));
    EXPECT_EQ(
        raport,
        QStringList({QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Przychody"),
                     QStringLiteral(" • Nie udało się w pełni zapisać tabeli Przychody. Tabela ta korzysta "
                                    "z kategorii, które nie są zapisane w bazie lecz dodane do danych "
                                    "tymczasowych. Zapisz najpierw wszystkie zmodyfikowane kategorie. "
                                    "Upewnij się też, że lista osób jest zapisana.")}));

    fDb->OdswiezZawartoscKolekcji(TTabele::Przychody);
    ASSERT_EQ(p.size(), 2u);
    const TPrzychod& nowy = *p[0];
    EXPECT_EQ(nowy.Id(), 3);
    EXPECT_EQ(nowy.IdKategoriaPrzychody(), 1);
    EXPECT_EQ(nowy.Ile(), 2.57);
    EXPECT_EQ(nowy.IdKategoriaOszczednosci(), 1);
    EXPECT_EQ(FormatDateTimeSeconds(nowy.Data()), QStringLiteral("2013-06-01 09:05:00"));
    EXPECT_EQ(nowy.IdOsoba(), 1);
    EXPECT_EQ(nowy.Komentarz(), QStringLiteral("premia"));
    EXPECT_TRUE(nowy.ZlecenieStale());
    // A reloaded record starts unmarked, so another save would not write it again.
    EXPECT_EQ(nowy.Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(p[1]->Id(), 2);
    EXPECT_EQ(p[1]->Ile(), -0.5);
    EXPECT_EQ(p[1]->Komentarz(), QStringLiteral("zwrot"));
}

TEST_F(Zapis, ABatchThatFailsInTheDatabaseLeavesTheTableAsItWas) {
    TPrzechwytKomunikatow przechwyt;
    Wydatek(3).SetZmiany(TTypModyfikacji::Usunieto);
    Wydatek(2).SetIle(5);
    Wydatek(2).SetZmiany(TTypModyfikacji::Zmieniono);
    // The update runs first; the deletion after it is refused, so the update
    // must not stay either.
    Wykonaj(QStringLiteral(
        "CREATE TRIGGER odmowa BEFORE DELETE ON Wydatki BEGIN SELECT RAISE(ABORT, 'odmowa'); END;"));

    const QStringList raport = fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki);

    // A failure in the database is shown as a message and leaves the report empty; the report is
    // kept for refused records.
    EXPECT_TRUE(raport.isEmpty());
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_TRUE(przechwyt.Komunikaty[0].Tekst.contains(QStringLiteral("odmowa")));
    // RAISE(ABORT) undoes just its own statement and leaves the transaction open, so 20.0 instead
    // of 5.0 in row 2 shows that the save rolled the whole batch back.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Id || ':' || Ile FROM Wydatki ORDER BY Id")),
              QStringList({"1:10.0", "2:20.0", "3:30.0"}));
}

TEST_F(Zapis, TablesWithoutStatementsWriteNothing) {
    TSladPolecen slad(fDb->Polaczenie());
    EXPECT_TRUE(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Pusta).isEmpty());
    EXPECT_TRUE(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::PrzychodyIRozchody).isEmpty());
    // This table has records, but none is marked, and that must run nothing either, not even a
    // transaction or a snapshot.
    EXPECT_TRUE(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki).isEmpty());
    EXPECT_TRUE(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Plany).isEmpty());
    EXPECT_TRUE(slad.Polecenia.isEmpty());
}

TEST_F(Zapis, AnAmountThatIsNotANumberStopsTheSaveBeforeAnythingRuns) {
    for (double zla : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        // Expense 2 is a sound edit that comes before expense 3 in the walk. Had statements been
        // run as they were built, its 5 would be in the database by the time the bad amount was
        // met.
        Wydatek(2).SetIle(5);
        Wydatek(2).SetZmiany(TTypModyfikacji::Zmieniono);
        Wydatek(3).SetIle(zla);
        Wydatek(3).SetZmiany(TTypModyfikacji::Zmieniono);
        TSladPolecen slad(fDb->Polaczenie());
        try {
            fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki);
            // ADD_FAILURE does not end the test, so the remaining bad values are still tried.
            ADD_FAILURE() << "saved " << zla;
        } catch (const EBlad& blad) {
            EXPECT_TRUE(blad.Komunikat().startsWith(QStringLiteral(
                "Nie udało się zapisać zawartości tabeli \"Wydatki\" !!!\rPRZYCZYNA BŁĘDU:\rKwota")))
                << blad.Komunikat();
        }
        EXPECT_TRUE(slad.Polecenia.isEmpty());
    }
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Ile FROM Wydatki WHERE Id = 2")), QStringLiteral("20.0"));
}

TEST(WartosciSQL, ValuesAreWrittenByTheirKind) {
    // Amounts have at most two decimals, a dot, and no trailing zeros: 12.5 and not 12.50, 100
    // without a fraction.
    EXPECT_EQ(SQLKwota(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(SQLKwota(100), QStringLiteral("100"));
    EXPECT_EQ(SQLKwota(2.567), QStringLiteral("2.57"));
    EXPECT_EQ(SQLKwota(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(SQLKwota(0.125), QStringLiteral("0.12"));
    EXPECT_EQ(SQLKwota(0.375), QStringLiteral("0.38"));
    EXPECT_EQ(SQLKwota(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(SQLLiczba(-1), QStringLiteral("-1"));
    // The largest unsigned 32-bit number, which a signed 32-bit parameter would turn into -1.
    EXPECT_EQ(SQLLiczba(4294967295), QStringLiteral("4294967295"));
    // Seconds are cut, not rounded: 59.999 does not push the minute to 14:04.
    EXPECT_EQ(SQLDataCzas(EncodeDateTime(2013, 5, 17, 14, 3, 59, 999)), QStringLiteral("'2013-05-17 14:03'"));
    EXPECT_EQ(SQLBool(true), QStringLiteral("1"));
    EXPECT_EQ(SQLTekstOpcjonalny(QString()), QStringLiteral("NULL"));
    EXPECT_EQ(SQLTekstOpcjonalny(QStringLiteral("a'b;c|d\"e")), QStringLiteral("'abcde'"));
    EXPECT_EQ(SQLTekst(QString()), QStringLiteral("''"));
    // SQLite reads statement text up to the first NUL, so one left inside a value would cut the
    // statement short.
    EXPECT_EQ(SQLTekst(QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y")), QStringLiteral("'xy'"));
}

TEST_F(Zapis, FreeTextsNeverBreakAStatementAndComeBackCleaned) {
    const QStringList teksty = {
        QStringLiteral("O'Reilly; DROP TABLE Wydatki; --"),
        QStringLiteral("a|b\"c"),
        QStringLiteral("wiersz 1\r\nwiersz 2\n\ttab"),
        QStringLiteral("Zażółć gęślą jaźń ЖЗИ 日本語 🙂"),
        QStringLiteral("\\'); DELETE FROM Osoby; --"),
        QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y"),
    };
    for (const QString& tekst : teksty)
        fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, 1, 1, 1, EncodeDate(2013, 6, 1), 1, tekst,
                                                           TTypModyfikacji::Dodano, tekst, false));
    TPrzechwytKomunikatow przechwyt;
    EXPECT_TRUE(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki).isEmpty());
    EXPECT_TRUE(przechwyt.Komunikaty.empty());

    fDb->OdswiezZawartoscKolekcji(TTabele::Wydatki);
    // Walked from the last record, the first text got the highest id.
    std::map<int32_t, const TWydatek*, std::greater<>> nowe;
    // The records with ids above 3 are the new ones. Descending keys bring back the order of the
    // list: the first text has id 9, the last has id 4.
    for (const auto& w : fK->Wydatki())
        if (w->Id() > 3)
            nowe[w->Id()] = w.get();
    QStringList komentarze, zalaczniki;
    for (const auto& [id, w] : nowe) {
        komentarze << w->Komentarz();
        zalaczniki << w->Zalacznik();
    }
    QStringList oczekiwane;
    for (const QString& tekst : teksty) {
        // The NUL is removed in a step of its own, to match SQLTekst, which writes 'xy' for x,
        // NUL, y.
        QString czysty = UsunNiedozwoloneZnaki(tekst);
        czysty.remove(QChar(u'\0'));
        oczekiwane << czysty;
    }
    EXPECT_EQ(komentarze, oczekiwane);
    EXPECT_EQ(zalaczniki, oczekiwane);
    // The person is still there, so the DELETE hidden in one of the texts was stored as text and
    // not run.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM Osoby")), QStringLiteral("1"));
}

} // namespace
