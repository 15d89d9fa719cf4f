// The batch executor: all of a batch or none of it, the error box, and a
// connection ready for the next batch.

#include "ProjektTestowy.h"

#include <QFileInfo>

namespace {

// Gives each test an open project over its own prepared file. The tests send batches through fDb
// and then judge them by the rows of KategorieWydatkow, by the statements traced and by the
// message boxes caught.
class Polecenia : public ProjektTestowy {
protected:
    void SetUp() override {
        // The base part must run first, because the next two steps work on the file it prepares
        // for.
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
        fDb = Otworz();
    }

    // Joins the descriptions in the order of their Ids, which is the order of insertion. An empty
    // table gives an empty text, so a batch that left nothing behind compares equal to QString().
    QString Opisy() {
        return Kolumna(QStringLiteral("SELECT Opis FROM KategorieWydatkow ORDER BY Id"))
            .join(QLatin1Char(','));
    }

    // The description goes into the SQL text as it is, so it must not contain a single quote. The
    // same argument gives the same text each time, which lets a test look for the statement in the
    // trace.
    static QString Wstaw(const char* opis) {
        return QStringLiteral("INSERT INTO KategorieWydatkow (Opis, Usuniety, Waga) VALUES ('%1', 0, 10);")
            .arg(QString::fromUtf8(opis));
    }

    std::unique_ptr<TProjektDB> fDb;
};

TEST_F(Polecenia, ABatchWhoseThirdStatementFailsLeavesNothingAndTheNextBatchWorks) {
    TPrzechwytKomunikatow przechwyt;
    // Created after SetUp has opened the project, so the trace holds none of the statements of the
    // opening.
    TSladPolecen slad(fDb->Polaczenie());

    const bool wynik = fDb->WykonajPoleceniaWTransakcji(
        {Wstaw("a"), Wstaw("b"), QStringLiteral("INSERT INTO Brak VALUES (1);"), Wstaw("d")});

    EXPECT_FALSE(wynik);
    EXPECT_EQ(Opisy(), QString());
    EXPECT_FALSE(fDb->Polaczenie().WTransakcji());
    // The fourth statement never ran.
    EXPECT_FALSE(slad.Polecenia.contains(Wstaw("d")));
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_EQ(przechwyt.Komunikaty[0].Tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(przechwyt.Komunikaty[0].Ikona, TPrezenterKomunikatow::TIkona::Blad);
    EXPECT_TRUE(przechwyt.Komunikaty[0].Tekst.contains(QStringLiteral("no such table: Brak")))
        << przechwyt.Komunikaty[0].Tekst;
    EXPECT_TRUE(przechwyt.Komunikaty[0].Tekst.contains(QStringLiteral("INSERT INTO Brak VALUES (1);")));

    EXPECT_TRUE(fDb->WykonajPoleceniaWTransakcji({Wstaw("e"), Wstaw("f")}));
    EXPECT_EQ(Opisy(), QStringLiteral("e,f"));
    // Still the one box from the failed batch, so a batch that succeeds shows none.
    EXPECT_EQ(przechwyt.Komunikaty.size(), 1u);
}

TEST_F(Polecenia, AllStatementsOfABatchRunInOneTransactionInListOrder) {
    TSladPolecen slad(fDb->Polaczenie());
    fDb->WykonajWpisanePoleceniaSQL({Wstaw("a"), Wstaw("b")});
    // Each write transaction first asserts the durable commit.
    const QString trwale = QStringLiteral("PRAGMA synchronous = EXTRA");
    EXPECT_EQ(slad.Polecenia, QStringList({trwale, QStringLiteral("BEGIN IMMEDIATE TRANSACTION"), Wstaw("a"),
                                           Wstaw("b"), QStringLiteral("COMMIT")}));

    // Without this the second comparison would also see the five statements of the first batch.
    slad.Polecenia.clear();
    // An empty batch is no error. It still begins and commits a transaction, and it returns true.
    EXPECT_TRUE(fDb->WykonajPoleceniaWTransakcji({}));
    EXPECT_EQ(slad.Polecenia,
              QStringList({trwale, QStringLiteral("BEGIN IMMEDIATE TRANSACTION"), QStringLiteral("COMMIT")}));
}

TEST_F(Polecenia, NothingRunsInsideTheCallersOwnTransaction) {
    TPrzechwytKomunikatow przechwyt;
    fDb->Polaczenie().RozpocznijTransakcje();
    // The refusal shows only in the result. Unlike a statement that fails, it brings up no error
    // box, so a caller has to check the returned value.
    EXPECT_FALSE(fDb->WykonajPolecenie(Wstaw("a")));
    fDb->Polaczenie().Wycofaj();
    EXPECT_EQ(Opisy(), QString());
    EXPECT_TRUE(przechwyt.Komunikaty.empty());
}

TEST_F(Polecenia, AFailedCommitRollsTheBatchBack) {
    TPrzechwytKomunikatow przechwyt;
    // Shortens the wait for a lock, so the commit gives up quickly instead of waiting long for a
    // reader that will not finish.
    fDb->Polaczenie().UstawCzasOczekiwania(50);
    // A reader in the middle of its rows keeps its shared lock, so the commit
    // cannot write the file.
    TPolaczenieSQLite czytelnik(fSciezka);
    czytelnik.Wykonaj(QStringLiteral("INSERT INTO Czestotliwosci VALUES (100, 'x'), (101, 'y');"));
    TZapytanieSQLite odczyt = czytelnik.Zapytanie(QStringLiteral("SELECT * FROM Czestotliwosci"));
    // The query must still stand on a row. Once it has run to its end it would release the shared
    // lock and the commit would succeed.
    ASSERT_FALSE(odczyt.Koniec());

    // A writer may begin and insert beside a reader, since changes stay in memory until the commit
    // needs the file for itself. Both inserts therefore pass and only the COMMIT fails.
    EXPECT_FALSE(fDb->WykonajPoleceniaWTransakcji({Wstaw("a"), Wstaw("b")}));
    EXPECT_FALSE(fDb->Polaczenie().WTransakcji());
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_TRUE(przechwyt.Komunikaty[0].Tekst.contains(QStringLiteral("COMMIT")))
        << przechwyt.Komunikaty[0].Tekst;

    // Replacing the unfinished query ends it and frees its shared lock. The write further down
    // could not commit without this.
    odczyt = czytelnik.Zapytanie(QStringLiteral("SELECT 1"));
    EXPECT_EQ(Opisy(), QString());
    // The journal is gone once the rollback is complete, so no later connection finds anything to
    // undo.
    EXPECT_FALSE(QFileInfo::exists(fSciezka + QStringLiteral("-journal")));
    EXPECT_TRUE(fDb->WykonajPolecenie(Wstaw("c")));
    EXPECT_EQ(Opisy(), QStringLiteral("c"));
}

TEST_F(Polecenia, TextsWithQuotesAndNonLatinLettersPassThroughUnchanged) {
    // The semicolon stands inside the quoted text, so the executor must not split the statement
    // there.
    EXPECT_TRUE(fDb->WykonajPolecenie(QStringLiteral("INSERT INTO KategorieWydatkow (Opis, Usuniety, Waga) "
                                                     "VALUES ('Zażółć \"gęślą\" jaźń 日本; ok', 0, 10);")));
    EXPECT_EQ(Opisy(), QStringLiteral("Zażółć \"gęślą\" jaźń 日本; ok"));
}

} // namespace
