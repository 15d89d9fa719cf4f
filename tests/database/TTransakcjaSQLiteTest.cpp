// Scoped transactions, batches that fail half-way and a file locked by
// another connection.

#include "TTransakcjaSQLite.h"
#include "BazaTestowa.h"
#include "ESQLiteBlad.h"

#include <QElapsedTimer>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The fixture gives each test a table with one UNIQUE column, so inserting a value twice is a
// simple way to make a statement fail.
class Transakcja : public BazaTestowa {
protected:
    void SetUp() override {
        BazaTestowa::SetUp();
        fBaza.Wykonaj(QStringLiteral("CREATE TABLE t (n INTEGER UNIQUE);"));
    }

    // What another program sees in the file: only committed rows.
    QStringList ZapisaneWPliku() {
        // The query lives only for the loop and the connection only for this call, so neither
        // should still hold a read lock when a later test step commits.
        TPolaczenieSQLite inna(fSciezka);
        QStringList wynik;
        for (TZapytanieSQLite z = inna.Zapytanie(QStringLiteral("SELECT n FROM t ORDER BY n")); !z.Koniec();
             z.Nastepny())
            wynik.append(z.Tekst(0));
        return wynik;
    }

    // Runs the statements as one unit of work, as the batch executor does.
    void Pakiet(const QStringList& polecenia) {
        // If a statement throws, Zatwierdz() is skipped and the destructor of transakcja undoes
        // the statements before it.
        TTransakcjaSQLite transakcja(fBaza);
        for (const QString& polecenie : polecenia)
            fBaza.Wykonaj(polecenie);
        transakcja.Zatwierdz();
    }
};

TEST_F(Transakcja, CommitKeepsTheWorkAndClearsTheFlag) {
    {
        // The inner scope makes the final check run after the destructor, which shows that it does
        // not undo work already committed.
        TTransakcjaSQLite transakcja(fBaza);
        EXPECT_TRUE(fBaza.WTransakcji());
        fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1)"));
        transakcja.Zatwierdz();
        EXPECT_TRUE(transakcja.Zakonczona());
        EXPECT_FALSE(fBaza.WTransakcji());
    }
    EXPECT_EQ(ZapisaneWPliku(), QStringList{QStringLiteral("1")});
}

TEST_F(Transakcja, LeavingTheScopeUncommittedRollsBack) {
    {
        TTransakcjaSQLite transakcja(fBaza);
        fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    EXPECT_FALSE(fBaza.WTransakcji());
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT n FROM t")), QStringList());
}

TEST_F(Transakcja, AnExceptionRollsBack) {
    try {
        TTransakcjaSQLite transakcja(fBaza);
        fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1)"));
        throw std::runtime_error("przerwano");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fBaza.WTransakcji());
    EXPECT_EQ(ZapisaneWPliku(), QStringList());
}

TEST_F(Transakcja, NothingOfAFailedBatchPersistsAndTheNextBatchRuns) {
    Pakiet({QStringLiteral("INSERT INTO t VALUES (1)")});
    // With 1 already stored, the second insert breaks the UNIQUE rule: 2 has been written by then
    // and must be undone, and 3 is never tried.
    const QStringList nieudany{QStringLiteral("INSERT INTO t VALUES (2)"),
                               QStringLiteral("INSERT INTO t VALUES (1)"),
                               QStringLiteral("INSERT INTO t VALUES (3)")};
    EXPECT_THROW(Pakiet(nieudany), ESQLiteBlad);
    EXPECT_FALSE(fBaza.WTransakcji());
    EXPECT_EQ(ZapisaneWPliku(), QStringList{QStringLiteral("1")});

    Pakiet({QStringLiteral("INSERT INTO t VALUES (4)"), QStringLiteral("INSERT INTO t VALUES (5)")});
    EXPECT_EQ(ZapisaneWPliku(), (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")}));
}

TEST_F(Transakcja, AnEmptyBatchCommitsAnEmptyTransaction) {
    // The loop in Pakiet has nothing to run, so the transaction is begun and committed with no
    // statement in between.
    EXPECT_NO_THROW(Pakiet({}));
    EXPECT_FALSE(fBaza.WTransakcji());
}

TEST_F(Transakcja, OnlyOneTransactionAtATime) {
    TTransakcjaSQLite pierwsza(fBaza);
    // An object whose constructor throws is never destroyed, so druga runs no destructor that
    // could roll back the transaction of pierwsza.
    EXPECT_THROW(TTransakcjaSQLite druga(fBaza), ESQLiteBlad);
    EXPECT_TRUE(fBaza.WTransakcji());
}

TEST_F(Transakcja, AnExplicitRollbackEndsItAtOnce) {
    TTransakcjaSQLite transakcja(fBaza);
    fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1)"));
    transakcja.Wycofaj();
    EXPECT_FALSE(fBaza.WTransakcji());
    fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (2)")); // outside any transaction now
    // Row 2 is visible to a second connection while transakcja is still in scope, so the insert
    // was committed on its own.
    EXPECT_EQ(ZapisaneWPliku(), QStringList{QStringLiteral("2")});
}

TEST_F(Transakcja, ClosingTheConnectionRollsBack) {
    // The transaction is begun on the connection itself, with no scoped object, so that only
    // Zamknij() can be what ends it.
    fBaza.RozpocznijTransakcje();
    fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1)"));
    fBaza.Zamknij();
    EXPECT_EQ(ZapisaneWPliku(), QStringList());
}

// Another connection holds the write lock: the write waits for the busy
// timeout, then fails with an error that says the file is locked.
TEST_F(Transakcja, AFileLockedByAnotherWriterGivesAClearErrorAfterWaiting) {
    TPolaczenieSQLite inna(fSciezka);
    TTransakcjaSQLite obca(inna);
    inna.Wykonaj(QStringLiteral("INSERT INTO t VALUES (9)"));

    fBaza.UstawCzasOczekiwania(300);
    QElapsedTimer zegar;
    zegar.start();
    try {
        Pakiet({QStringLiteral("INSERT INTO t VALUES (1)")});
        FAIL() << "wrote into a locked file";
    } catch (const ESQLiteBlad& e) {
        // The bound lies 50 below the timeout of 300, which leaves room for coarse sleeps and
        // still proves that the call waited.
        EXPECT_GE(zegar.elapsed(), 250);
        EXPECT_TRUE(e.BazaZablokowana());
        EXPECT_EQ(e.Kod(), SQLITE_BUSY);
        EXPECT_TRUE(e.Komunikat().contains(QStringLiteral("zablokowany"))) << e.what();
        // The write lock is asked for up front, where the wait applies.
        EXPECT_EQ(e.Polecenie(), QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
    }
    EXPECT_FALSE(fBaza.WTransakcji());

    // Once the other writer commits, its lock is gone and the same batch passes, which leaves both
    // 1 and 9 in the file.
    obca.Zatwierdz();
    Pakiet({QStringLiteral("INSERT INTO t VALUES (1)")});
    EXPECT_EQ(ZapisaneWPliku(), (QStringList{QStringLiteral("1"), QStringLiteral("9")}));
}

// A reader in the middle of a query keeps the commit from finishing; the
// transaction stays open and the scope's end rolls it back.
TEST_F(Transakcja, AFailedCommitIsRolledBackAtTheEndOfTheScope) {
    // Two rows are needed so that the reader, standing on the first, is still in the middle of its
    // query and keeps its shared lock.
    fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"));
    TPolaczenieSQLite czytelnik(fSciezka);
    {
        TZapytanieSQLite czytanie = czytelnik.Zapytanie(QStringLiteral("SELECT n FROM t"));
        ASSERT_FALSE(czytanie.Koniec());

        fBaza.UstawCzasOczekiwania(100);
        // Declared after czytanie, transakcja is destroyed before it, so the rollback has to work
        // while the reader still holds its lock.
        TTransakcjaSQLite transakcja(fBaza);
        fBaza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (3)"));
        try {
            transakcja.Zatwierdz();
            FAIL() << "committed under a reader";
        } catch (const ESQLiteBlad& e) {
            EXPECT_TRUE(e.BazaZablokowana()) << e.what();
            EXPECT_EQ(e.Polecenie(), QStringLiteral("COMMIT"));
        }
        EXPECT_FALSE(transakcja.Zakonczona());
        EXPECT_TRUE(fBaza.WTransakcji());
    }
    EXPECT_FALSE(fBaza.WTransakcji());
    EXPECT_EQ(ZapisaneWPliku(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    Pakiet({QStringLiteral("INSERT INTO t VALUES (4)")});
    // The rows are 1, 2 and 4; row 3 went with the failed commit.
    EXPECT_EQ(ZapisaneWPliku().size(), 3);
}

} // namespace
