// The connection, statements and both result forms against real files.

#include "BazaTestowa.h"
#include "EBlad.h"
#include "ESQLiteBlad.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

using Polaczenie = BazaTestowa;

// Runs connections, prepared statements, queries and result tables against SQLite files. Tests use
// fBaza from the fixture, or build their own TPolaczenieSQLite where opening or a closed state is
// the subject. A prepared statement has to be stepped with Krok before it can be read, a query
// already stands on its first row, and a result table can move both ways. The tests on Kolumny
// share the two rows its SetUp inserts.
TEST_F(Polaczenie, OpensAndCreatesAFileByAUtf8Path) {
    const QString folder = fFolder.filePath(QStringLiteral("Żółć ąę"));
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the connection opens.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sciezka = folder + QStringLiteral("/Dane łódź.dat");
    TPolaczenieSQLite baza(sciezka);
    baza.Wykonaj(QStringLiteral("CREATE TABLE t (n INTEGER);"));
    EXPECT_TRUE(baza.Otwarta());
    EXPECT_EQ(baza.Sciezka(), sciezka);
    EXPECT_TRUE(QFileInfo::exists(sciezka));
    baza.Zamknij();
    EXPECT_FALSE(baza.Otwarta());

    // A second connection by the same path finds the table only if the first one really wrote to
    // this file and not to one with a garbled name.
    TPolaczenieSQLite ponownie(sciezka);
    EXPECT_TRUE(ponownie.TabelaIstnieje(QStringLiteral("t")));
}

TEST_F(Polaczenie, OpeningInAMissingFolderFailsNamingThePath) {
    // The folder "brak" is never created, so the constructor itself has to throw; reaching FAIL
    // means it returned.
    const QString sciezka = fFolder.filePath(QStringLiteral("brak/DataFile.dat"));
    try {
        TPolaczenieSQLite baza(sciezka);
        FAIL() << "opened " << sciezka.toStdString();
    } catch (const ESQLiteBlad& e) {
        EXPECT_EQ(e.Kod(), SQLITE_CANTOPEN);
        EXPECT_TRUE(e.Komunikat().contains(sciezka)) << e.what();
    }
}

// The cases cover both moments an error can arise: the first two statements fail while being
// compiled, the third while running.
TEST_F(Polaczenie, ErrorsCarrySQLiteTextCodeAndTheFailingStatement) {
    fBaza.Wykonaj(QStringLiteral("CREATE TABLE t (n INTEGER UNIQUE);"));
    struct Przypadek {
        QString sql;
        QString polecenie; // the statement the error names
        int kod;
        QString tekst; // part of SQLite's text
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("SELEC 1"), QStringLiteral("SELEC 1"), SQLITE_ERROR, QStringLiteral("syntax error")},
        {QStringLiteral("SELECT x FROM brak"), QStringLiteral("SELECT x FROM brak"), SQLITE_ERROR,
         QStringLiteral("no such table: brak")},
        // The second of two statements fails on a constraint while it runs.
        {QStringLiteral("INSERT INTO t VALUES (1); INSERT INTO t VALUES (1);"),
         QStringLiteral("INSERT INTO t VALUES (1);"), SQLITE_CONSTRAINT,
         QStringLiteral("UNIQUE constraint failed: t.n")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.sql.toStdString());
        try {
            fBaza.Wykonaj(p.sql);
            ADD_FAILURE() << "no error";
        } catch (const ESQLiteBlad& e) {
            // Kod gives the primary result code: a breach of UNIQUE arrives as SQLITE_CONSTRAINT,
            // not as the extended SQLITE_CONSTRAINT_UNIQUE.
            EXPECT_EQ(e.Kod(), p.kod);
            // For a batch the error names just the statement that failed, so the third case
            // expects the second INSERT alone and not the whole text.
            EXPECT_EQ(e.Polecenie(), p.polecenie);
            EXPECT_TRUE(e.TekstSQLite().contains(p.tekst)) << e.what();
            EXPECT_TRUE(e.Komunikat().contains(p.tekst)) << e.what();
            EXPECT_TRUE(e.Komunikat().contains(p.polecenie)) << e.what();
        }
    }
    // Outside a transaction each statement commits by itself. The first INSERT of the third case
    // therefore stays although the second was refused, which leaves one row.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("1"));
    EXPECT_EQ(fBaza.Przygotuj(QStringLiteral("SELECT 1")).TekstPolecenia(), QStringLiteral("SELECT 1"));
}

// SQLite compiles blank text or a lone comment to no statement at all. Przygotuj and Zapytanie
// have nothing to return then and throw, while Wykonaj runs whatever statements the text holds,
// even if there are none.
TEST_F(Polaczenie, AnEmptyStatementCannotBePreparedButExecutesAsNothing) {
    EXPECT_THROW(fBaza.Przygotuj(QString()), ESQLiteBlad);
    EXPECT_THROW(fBaza.Zapytanie(QStringLiteral("  -- nic")), ESQLiteBlad);
    EXPECT_NO_THROW(fBaza.Wykonaj(QStringLiteral("  ")));
    // After the semicolon two blanks remain; this tail must end the batch quietly and not count as
    // a failed statement.
    EXPECT_NO_THROW(fBaza.Wykonaj(QStringLiteral("SELECT 1;  ")));
}

TEST_F(Polaczenie, AClosedConnectionRefusesWork) {
    TPolaczenieSQLite zamkniete;
    EXPECT_THROW(zamkniete.Wykonaj(QStringLiteral("SELECT 1")), ESQLiteBlad);
    EXPECT_THROW(zamkniete.Przygotuj(QStringLiteral("SELECT 1")), ESQLiteBlad);
    // Asking about a transaction is allowed without an open file and answers false, unlike the two
    // calls above.
    EXPECT_FALSE(zamkniete.WTransakcji());
}

TEST_F(Polaczenie, DoubleQuotedWordsThatNameNoColumnAreTexts) {
    fBaza.Wykonaj(QStringLiteral("CREATE TABLE z (Id INTEGER, TypZleceniaStalego INTEGER);"
                                 "INSERT INTO z VALUES (1, 0); INSERT INTO z VALUES (2, 1);"));
    // "TypZleceniaStalego" names a column, but "1" names none and so becomes the text '1'.
    // Compared with an INTEGER column it is converted to the number 1, which matches the row with
    // Id 2. Without this reading of double quotes the statement would fail for lack of a column
    // called 1.
    EXPECT_EQ(
        Kolumna(QStringLiteral(R"(SELECT "Id" FROM "z" WHERE "TypZleceniaStalego"="1" ORDER BY "Id";)")),
        QStringList{QStringLiteral("2")});
    EXPECT_EQ(Wartosc(QStringLiteral(R"(SELECT 'Jan' || " " || 'Nowak')")), QStringLiteral("Jan Nowak"));
    // A view keeps them too.
    fBaza.Wykonaj(QStringLiteral(
        R"(CREATE VIEW v AS SELECT CASE WHEN Id = 1 THEN "NIE" ELSE "TAK" END AS "Aktywne" FROM z;)"));
    // The view has no ORDER BY, so the expected order relies on the table being scanned in the
    // order of insertion: Id 1 gives NIE, Id 2 gives TAK.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Aktywne FROM v")),
              (QStringList{QStringLiteral("NIE"), QStringLiteral("TAK")}));
}

TEST_F(Polaczenie, ForeignKeysAreNotEnforced) {
    EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA foreign_keys")), QStringLiteral("0"));
    fBaza.Wykonaj(QStringLiteral("CREATE TABLE r (Id INTEGER PRIMARY KEY);"
                                 "CREATE TABLE d (IdR INTEGER, FOREIGN KEY(IdR) REFERENCES r(Id));"));
    // Table r is empty, so -1 refers to no row; with foreign keys enforced this insert would be
    // refused.
    EXPECT_NO_THROW(fBaza.Wykonaj(QStringLiteral("INSERT INTO d VALUES (-1);")));
}

TEST_F(Polaczenie, ReportsTheLastIdAndTheChangedRows) {
    fBaza.Wykonaj(QStringLiteral(
        "CREATE TABLE t (Id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER);"
        "INSERT INTO t (n) VALUES (1); INSERT INTO t (n) VALUES (1); INSERT INTO t (n) VALUES (2);"));
    // The ids start at 1 and the three inserts take 1, 2 and 3.
    EXPECT_EQ(fBaza.OstatnieId(), 3);
    fBaza.Wykonaj(QStringLiteral("UPDATE t SET n = 5 WHERE n = 1"));
    // Two of the three rows hold n = 1; the row with n = 2 is not counted.
    EXPECT_EQ(fBaza.IloscZmian(), 2);
}

// Values read from one row with columns of every declared type of the ledger.
class Kolumny : public BazaTestowa {
protected:
    // The base SetUp has to run first, because it prepares fBaza. The row with Id 7 holds ordinary
    // values and a NULL; the row with Id -2 holds the edge cases: a negative id, an empty text, a
    // date with seconds, and '0' as text, which the numeric affinity of a BOOL column stores as
    // the number 0.
    void SetUp() override {
        BazaTestowa::SetUp();
        fBaza.Wykonaj(QStringLiteral("CREATE TABLE w (Id INTEGER, Ile REAL, Opis VARCHAR, Usuniety BOOL, "
                                     "Data DATETIME, Komentarz TEXT);"
                                     "INSERT INTO w VALUES (7, 12.5, 'żółw', 1, '2013-05-07 14:30', NULL);"
                                     "INSERT INTO w VALUES (-2, 0, '', '0', '2013-05-07 14:30:15', 'x');"));
    }
};

TEST_F(Kolumny, AStatementReadsByIndexAndByNameIgnoringCase) {
    // Descending order puts Id 7 first and -2 second. A fresh statement stands before its first
    // row, hence the Krok before any value is read.
    TPolecenieSQLite polecenie = fBaza.Przygotuj(QStringLiteral("SELECT * FROM w ORDER BY Id DESC"));
    ASSERT_TRUE(polecenie.Krok());
    ASSERT_EQ(polecenie.IloscKolumn(), 6);
    EXPECT_EQ(polecenie.NazwaKolumny(1), QStringLiteral("Ile"));
    EXPECT_EQ(polecenie.DeklarowanyTyp(3), QStringLiteral("BOOL"));
    EXPECT_EQ(polecenie.DeklarowanyTyp(4), QStringLiteral("DATETIME"));
    EXPECT_EQ(polecenie.Int(0), 7);
    EXPECT_EQ(polecenie.Int64("id"), 7);
    EXPECT_DOUBLE_EQ(polecenie.Double("ILE"), 12.5);
    EXPECT_EQ(polecenie.Tekst("Opis"), QStringLiteral("żółw"));
    EXPECT_TRUE(polecenie.Bool("Usuniety"));
    // The stored text has no seconds, and they are read as zero.
    EXPECT_DOUBLE_EQ(polecenie.DataCzas("Data"), EncodeDateTime(2013, 5, 7, 14, 30, 0, 0));
    EXPECT_TRUE(polecenie.JestNull("Komentarz"));
    // Reading NULL as text or as an integer gives an empty text or 0 and does not throw, so
    // JestNull is what tells NULL from a real empty value.
    EXPECT_EQ(polecenie.Tekst("Komentarz"), QString());
    EXPECT_EQ(polecenie.Int("Komentarz"), 0);
    EXPECT_EQ(polecenie.TypWartosci(1), SQLITE_FLOAT);

    ASSERT_TRUE(polecenie.Krok());
    EXPECT_EQ(polecenie.Int("Id"), -2);
    EXPECT_FALSE(polecenie.Bool("Usuniety"));
    EXPECT_DOUBLE_EQ(polecenie.DataCzas("Data"), EncodeDateTime(2013, 5, 7, 14, 30, 15, 0));
    EXPECT_FALSE(polecenie.Krok());

    // Resetting returns the statement to before its first row, so another Krok is needed to reach
    // Id 7 again.
    polecenie.Resetuj();
    EXPECT_TRUE(polecenie.Krok());
    EXPECT_EQ(polecenie.Int("Id"), 7);
}

TEST_F(Kolumny, PolishColumnNamesMatchIgnoringCase) {
    const QString sql =
        QStringLiteral(R"(SELECT Opis AS "Czym zapłacono", Data AS "Stan na dzień" FROM w WHERE Id = 7)");
    TZapytanieSQLite zapytanie = fBaza.Zapytanie(sql);
    // Folding ASCII letters alone would not match Ł with ł, so the lookup has to fold Polish
    // letters too.
    EXPECT_EQ(zapytanie.Tekst("CZYM ZAPŁACONO"), QStringLiteral("żółw"));
    EXPECT_EQ(zapytanie.IndeksKolumny(QStringLiteral("stan na DZIEŃ")), 1);
    TTabelaWynikowSQLite tabela = fBaza.PobierzTabele(sql);
    EXPECT_EQ(tabela.Tekst("czym zapłacono"), QStringLiteral("żółw"));
    // The name is the column's own without its last letter; the whole name has to match, a
    // beginning is not enough.
    EXPECT_EQ(tabela.IndeksKolumny(QLatin1StringView("Stan na dzie")), -1);
}

TEST_F(Kolumny, AMissingColumnNamesItselfAndTheStatement) {
    TZapytanieSQLite zapytanie = fBaza.Zapytanie(QStringLiteral("SELECT Id FROM w"));
    // Looking up an index reports a missing column as -1, while reading a value by that name
    // throws.
    EXPECT_EQ(zapytanie.IndeksKolumny("Brak"), -1);
    try {
        (void)zapytanie.Tekst("Brak");
        FAIL() << "no error";
    } catch (const ESQLiteBlad& e) {
        EXPECT_TRUE(e.Komunikat().contains(QStringLiteral("Brak"))) << e.what();
        EXPECT_EQ(e.Polecenie(), QStringLiteral("SELECT Id FROM w"));
    }
}

TEST_F(Kolumny, BoolAndDateTimeRefuseNullAndUnreadableValues) {
    // Row 3 has NULL in both columns. Row 4 has a word that is no number and the 30th of February,
    // a date of the right shape that does not exist.
    fBaza.Wykonaj(QStringLiteral("INSERT INTO w VALUES (3, 1, 'a', NULL, NULL, NULL);"
                                 "INSERT INTO w VALUES (4, 1, 'a', 'tak', '2013-02-30 10:00', NULL);"));
    for (int id : {3, 4}) {
        SCOPED_TRACE(id);
        TZapytanieSQLite zapytanie = fBaza.Zapytanie(QStringLiteral("SELECT * FROM w WHERE Id = %1").arg(id));
        ASSERT_FALSE(zapytanie.Koniec());
        // Int turns NULL into 0, but a flag or a date has no such neutral value, so both result
        // forms throw instead.
        EXPECT_THROW((void)zapytanie.Bool("Usuniety"), EConvertError);
        EXPECT_THROW((void)zapytanie.DataCzas("Data"), EConvertError);
        TTabelaWynikowSQLite tabela =
            fBaza.PobierzTabele(QStringLiteral("SELECT * FROM w WHERE Id = %1").arg(id));
        EXPECT_THROW((void)tabela.Bool("Usuniety"), EConvertError);
        EXPECT_THROW((void)tabela.DataCzas("Data"), EConvertError);
    }
}

TEST_F(Kolumny, AQueryWalksForwardAndCanStartAgain) {
    TZapytanieSQLite puste = fBaza.Zapytanie(QStringLiteral("SELECT * FROM w WHERE Id > 100"));
    EXPECT_TRUE(puste.Koniec());
    // Moving on from the end is allowed and changes nothing.
    puste.Nastepny();
    EXPECT_TRUE(puste.Koniec());

    TZapytanieSQLite zapytanie = fBaza.Zapytanie(QStringLiteral("SELECT Id, Opis FROM w ORDER BY Id"));
    QStringList odczytane;
    // The query stands on its first row from the start, so Nastepny comes after the reading;
    // calling it first would skip Id -2.
    for (; !zapytanie.Koniec(); zapytanie.Nastepny())
        odczytane.append(zapytanie.Tekst("Id") + QLatin1Char(':') + zapytanie.Tekst("opis"));
    EXPECT_EQ(odczytane, (QStringList{QStringLiteral("-2:"), QStringLiteral("7:żółw")}));
    // Starting again leaves the query on its first row, ready to read without a call to Nastepny.
    zapytanie.OdPoczatku();
    ASSERT_FALSE(zapytanie.Koniec());
    EXPECT_EQ(zapytanie.Int(0), -2);
}

TEST_F(Kolumny, AResultTableWalksBothWays) {
    TTabelaWynikowSQLite tabela = fBaza.PobierzTabele(QStringLiteral("SELECT * FROM w ORDER BY Id"));
    ASSERT_EQ(tabela.IloscWierszy(), 2);
    EXPECT_EQ(tabela.NazwyKolumn(),
              (QStringList{QStringLiteral("Id"), QStringLiteral("Ile"), QStringLiteral("Opis"),
                           QStringLiteral("Usuniety"), QStringLiteral("Data"), QStringLiteral("Komentarz")}));
    EXPECT_EQ(tabela.DeklarowanyTyp(1), QStringLiteral("REAL"));
    // Poczatek means the place before the first row, as Koniec means the place after the last; on
    // row 0 it is false.
    EXPECT_FALSE(tabela.Poczatek());
    EXPECT_EQ(tabela.Int("ID"), -2);
    // Numbers read as text the way SQLite writes them.
    EXPECT_EQ(tabela.Tekst("Ile"), QStringLiteral("0.0"));
    EXPECT_FALSE(tabela.Bool("Usuniety"));

    tabela.Nastepny();
    EXPECT_EQ(tabela.Tekst("Id"), QStringLiteral("7"));
    EXPECT_EQ(tabela.Tekst("Ile"), QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(tabela.Double("Ile"), 12.5);
    EXPECT_TRUE(tabela.JestNull("Komentarz"));
    EXPECT_EQ(tabela.Tekst("Komentarz"), QString());
    tabela.Nastepny();
    EXPECT_TRUE(tabela.Koniec());
    // Past the last row there is no value to give, so reading throws and does not return an empty
    // text.
    EXPECT_THROW((void)tabela.Tekst("Id"), EOutOfRange);

    tabela.Ostatni();
    EXPECT_EQ(tabela.Int("Id"), 7);
    tabela.Poprzedni();
    EXPECT_EQ(tabela.Int("Id"), -2);
    tabela.Poprzedni();
    EXPECT_TRUE(tabela.Poczatek());
    tabela.Pierwszy();
    EXPECT_EQ(tabela.BiezacyWiersz(), 0);
    // The table stands on a valid row here, so it is the unknown column name that causes the
    // error.
    EXPECT_THROW((void)tabela.Tekst("Brak"), EBlad);
}

TEST_F(Kolumny, AnEmptyResultTableIsAtBothEnds) {
    TTabelaWynikowSQLite tabela = fBaza.PobierzTabele(QStringLiteral("SELECT * FROM w WHERE 0"));
    EXPECT_EQ(tabela.IloscWierszy(), 0);
    // The columns come from the statement and not from its rows, so all six are known even when no
    // row was found.
    EXPECT_EQ(tabela.IloscKolumn(), 6);
    EXPECT_TRUE(tabela.Koniec());
    EXPECT_TRUE(tabela.Poczatek());
    // With no last row to go to, the table stays at its end.
    tabela.Ostatni();
    EXPECT_TRUE(tabela.Koniec());
    EXPECT_THROW((void)tabela.Int(0), EOutOfRange);
}

TEST_F(Kolumny, BoundValuesRoundTrip) {
    TPolecenieSQLite wstaw =
        fBaza.Przygotuj(QStringLiteral("INSERT INTO w (Id, Ile, Opis, Komentarz) VALUES (?1, ?2, ?3, ?4)"));
    // Parameters are numbered from 1, while column indexes start at 0. The value is beyond the
    // 32-bit limit of 2147483647, so it would come back changed if any step narrowed it.
    wstaw.Powiaz(1, int64_t{5000000000});
    wstaw.Powiaz(2, 0.25);
    // Both kinds of quotes are in the text: a bound value is never parsed as SQL, so neither needs
    // escaping.
    wstaw.Powiaz(3, QStringLiteral("ąę'\""));
    wstaw.PowiazNull(4);
    wstaw.WykonajDoKonca();
    TZapytanieSQLite zapytanie = fBaza.Zapytanie(QStringLiteral("SELECT * FROM w WHERE Id = 5000000000"));
    ASSERT_FALSE(zapytanie.Koniec());
    EXPECT_DOUBLE_EQ(zapytanie.Double("Ile"), 0.25);
    EXPECT_EQ(zapytanie.Tekst("Opis"), QStringLiteral("ąę'\""));
    EXPECT_TRUE(zapytanie.JestNull("Komentarz"));
}

} // namespace
