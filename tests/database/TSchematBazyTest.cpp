// The schema created on an empty file, compared with what SQLite reports
// about it, and run a second time over a file that has it already.

#include "TSchematBazy.h"
#include "BazaTestowa.h"
#include "ESQLiteBlad.h"
#include "TPlikiDB.h"
#include "TTransakcjaSQLite.h"

#include <QRegularExpression>
#include <map>

namespace {

// Each test starts from a database on which the creation statements have just been run once. The
// helpers turn SQLite's own description of it into plain string lists, so the tests compare what
// the file really contains with lists written out by hand. Tests that need another starting point,
// such as an old layout or a second connection, stand outside this fixture.
class Schemat : public BazaTestowa {
protected:
    void SetUp() override {
        BazaTestowa::SetUp();
        UtworzSchemat();
    }

    // Tables, indexes and frequency rows, then the views, each statement on its own.
    void UtworzSchemat() {
        // The steps run in the order of the list. The views read from these tables, so they are
        // created in a second loop once the tables and the frequency rows are there.
        for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel())
            fBaza.Wykonaj(krok.Polecenie);
        for (const QString& polecenie : TSchematBazy::PoleceniaWidokow())
            fBaza.Wykonaj(polecenie);
    }

    // "Name TYPE [NN] [DEFAULT=...] [PK]" for every column, in order.
    QStringList Kolumny(const QString& tabela) {
        QStringList kolumny;
        // The table name is put in double quotes, so it is read as an identifier. SQLite returns
        // one row per column in the order of declaration, which is why the expected lists can be
        // compared by position.
        TZapytanieSQLite z = fBaza.Zapytanie(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabela));
        // The query already stands on its first row when it is returned, so the end is tested
        // before the first advance and an unknown table gives an empty list.
        for (; !z.Koniec(); z.Nastepny()) {
            QString opis = z.Tekst("name");
            // A column declared without a type reports an empty text, and skipping it avoids a
            // trailing blank in the description.
            if (!z.Tekst("type").isEmpty())
                opis += QLatin1Char(' ') + z.Tekst("type");
            if (z.Int("notnull"))
                opis += QStringLiteral(" NN");
            // SQLite reports the default as the text of its expression. A column declared with
            // DEFAULT NULL therefore gives the text NULL, while one with no default gives a real
            // null: Zalacznik shows DEFAULT=NULL and Komentarz shows nothing.
            if (!z.JestNull("dflt_value"))
                opis += QStringLiteral(" DEFAULT=") + z.Tekst("dflt_value");
            // The column holds the position within the primary key, counted from 1, and 0 for
            // columns outside it, so a non-zero value is enough here.
            if (z.Int("pk"))
                opis += QStringLiteral(" PK");
            kolumny.append(opis);
        }
        return kolumny;
    }

    // Leaves out the objects SQLite makes for itself, such as sqlite_sequence and the automatic
    // indexes behind UNIQUE constraints. Names come back sorted, so the expected lists have to be
    // sorted before the comparison.
    QStringList Obiekty(const QString& typ) {
        return Kolumna(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = '%1' AND name NOT LIKE 'sqlite_%' "
                           "ORDER BY name")
                .arg(typ));
    }

    // Joins every object's type, name and statement into one text, so two states of the schema can
    // be compared at once. Automatic indexes have no statement, and without ifnull the null would
    // swallow their whole row, since joining text with null gives null in SQL.
    QString Schemat_() {
        return Kolumna(
                   QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                                  "ORDER BY name"))
            .join(QLatin1Char('\n'));
    }
};

// Takes the list by value, so the caller's list keeps its own order, which the test below still
// needs.
QStringList Posortowane(QStringList lista) {
    lista.sort();
    return lista;
}

TEST_F(Schemat, AnEmptyFileGetsTheTablesIndexesAndViewsAndNoTriggers) {
    // Written in the order in which NazwyTabel must return the names. The comparison with SQLite
    // uses a sorted copy, the one with NazwyTabel uses this order directly.
    const QStringList tabele = {QStringLiteral("KategorieWydatkow"),
                                QStringLiteral("KategoriePrzychodow"),
                                QStringLiteral("KategorieOszczednosci"),
                                QStringLiteral("Osoby"),
                                QStringLiteral("Wydatki"),
                                QStringLiteral("Przychody"),
                                QStringLiteral("Oszczednosci"),
                                QStringLiteral("HistoriaPrzelewow"),
                                QStringLiteral("ZleceniaStale"),
                                QStringLiteral("HistoriaZlecenStalych"),
                                QStringLiteral("Czestotliwosci"),
                                QStringLiteral("StanOszczednosci"),
                                QStringLiteral("Plany"),
                                QStringLiteral("Ograniczenia"),
                                QStringLiteral("Lokaty"),
                                QStringLiteral("HarmonogramyLokat")};
    const QStringList indeksy = {
        QStringLiteral("index_KategorieWydatkow"), QStringLiteral("index_KategoriePrzychodow"),
        QStringLiteral("index_KategorieOszczednosci"), QStringLiteral("index_Osoby")};
    const QStringList widoki = {QStringLiteral("vWydatki"),
                                QStringLiteral("vPrzychody"),
                                QStringLiteral("vOszczednosci"),
                                QStringLiteral("vHistoriaPrzelewowOszczednosci"),
                                QStringLiteral("vZleceniaStale"),
                                QStringLiteral("vHistoriaZlecenStalych"),
                                QStringLiteral("vHistoriaPrzychodowRozchodow")};
    EXPECT_EQ(Obiekty(QStringLiteral("table")), Posortowane(tabele));
    // SQLite creates this table itself once a table uses AUTOINCREMENT. Obiekty filters it out, so
    // it is checked separately.
    EXPECT_TRUE(fBaza.TabelaIstnieje(QStringLiteral("sqlite_sequence")));
    EXPECT_EQ(Obiekty(QStringLiteral("index")), Posortowane(indeksy));
    EXPECT_EQ(Obiekty(QStringLiteral("view")), Posortowane(widoki));
    // An empty list is expected, so a trigger added to the schema has to be entered here on
    // purpose.
    EXPECT_EQ(Obiekty(QStringLiteral("trigger")), QStringList());

    EXPECT_EQ(TSchematBazy::NazwyTabel(), tabele);
    EXPECT_EQ(TSchematBazy::NazwyIndeksow(), indeksy);
    EXPECT_EQ(TSchematBazy::NazwyWidokow(), widoki);

    // Every ledger table of the catalogue is among them.
    const TPlikiDB pliki(fSciezka);
    // Walks the whole enumeration, so a table added there later is checked too. Values without a
    // table name of their own return an empty text and are skipped.
    for (int i = 0; i < IloscTabel; ++i) {
        const QString nazwa = pliki.PobierzNazweTabeli(static_cast<TTabele>(i));
        if (!nazwa.isEmpty()) {
            EXPECT_TRUE(tabele.contains(nazwa)) << nazwa.toStdString();
        }
    }
}

TEST_F(Schemat, EveryTableHasItsColumnsInOrderWithTheirDeclarations) {
    // The default is compared as the text of the expression, not as a date, so the result does not
    // depend on when the test runs.
    const QString teraz = QStringLiteral("DEFAULT=datetime('now','localtime')");
    // Each entry follows the format built by Kolumny: name, type, then NN, DEFAULT and PK where
    // they apply. For example, Usuniety in Osoby is BOOL, not null and 0 by default, which gives
    // "Usuniety BOOL NN DEFAULT=0".
    const std::map<QString, QStringList> oczekiwane = {
        {QStringLiteral("KategorieWydatkow"),
         {"Id INTEGER NN PK", "Opis VARCHAR NN", "Usuniety BOOL NN", "Waga INTEGER NN"}},
        {QStringLiteral("KategoriePrzychodow"),
         {"Id INTEGER NN PK", "Opis VARCHAR NN", "Usuniety BOOL NN", "Waga INTEGER NN"}},
        {QStringLiteral("KategorieOszczednosci"),
         {"Id INTEGER NN PK", "Opis VARCHAR NN", "Usuniety BOOL NN", "MoznaZaplacic BOOL NN", "Dlug BOOL NN",
          "Waga INTEGER NN"}},
        {QStringLiteral("Osoby"),
         {"Id INTEGER NN PK", "Imie VARCHAR NN", "Nazwisko VARCHAR NN", "Pseudonim VARCHAR", "Adres VARCHAR",
          "Telefon VARCHAR", "Usuniety BOOL NN DEFAULT=0", "Waga INTEGER NN"}},
        {QStringLiteral("Wydatki"),
         {"Id INTEGER NN PK", "IdKategoriaWydatki INTEGER NN", "Ile REAL NN",
          "IdKategoriaOszczednosci INTEGER NN", "Data DATETIME NN", "IdOsoba INTEGER NN", "Komentarz TEXT",
          "ZlecenieStale BOOL NN DEFAULT=0", "Zalacznik TEXT DEFAULT=NULL"}},
        {QStringLiteral("Przychody"),
         {"Id INTEGER NN PK", "IdKategoriaPrzychody INTEGER NN", "Ile REAL NN",
          "IdKategoriaOszczednosci INTEGER NN", "Data DATETIME NN", "IdOsoba INTEGER NN", "Komentarz TEXT",
          "ZlecenieStale BOOL NN DEFAULT=0"}},
        {QStringLiteral("Oszczednosci"),
         {"Id INTEGER NN PK", "IdKategoriaOszczednosci INTEGER NN", "Ile REAL NN", "Data DATETIME NN",
          "Komentarz TEXT", "TypOszczednosci INTEGER NN DEFAULT=1"}},
        {QStringLiteral("HistoriaPrzelewow"),
         {"Id INTEGER NN PK", "Ile REAL NN", "IdKategoriaOszczednosciFrom INTEGER NN",
          "IdKategoriaOszczednosciTo INTEGER NN", "Data DATETIME NN", "Komentarz TEXT"}},
        {QStringLiteral("ZleceniaStale"),
         {"Id INTEGER NN PK", "IdKategorii INTEGER NN", "IdOszczednosci INTEGER NN", "Nazwa TEXT NN",
          "Kwota REAL NN", "Czestotliwosc INTEGER NN", "TypZleceniaStalego INTEGER NN", "Data DATETIME NN",
          "Aktywne BOOL NN"}},
        {QStringLiteral("HistoriaZlecenStalych"),
         {"Id INTEGER NN PK", "IdKategorii INTEGER NN", "IdZleceniaStalego INTEGER NN",
          "IdOszczednosci INTEGER NN", "Kwota REAL NN", "Czestotliwosc INTEGER NN",
          "TypZleceniaStalego INTEGER NN", "Data DATETIME NN", "Komentarz TEXT", "IdOsoba INTEGER NN"}},
        {QStringLiteral("Czestotliwosci"), {"Id INTEGER NN PK", "Opis TEXT"}},
        {QStringLiteral("StanOszczednosci"),
         {"Id INTEGER NN PK", "Stan REAL NN DEFAULT=0", "Data DATETIME NN " + teraz}},
        {QStringLiteral("Plany"),
         {"Id INTEGER NN PK", "Nazwa TEXT NN", "Kwota REAL NN DEFAULT=0", "IdKategorii INTEGER NN",
          "Wykonany BOOL NN DEFAULT=0", "DodanyDoKolekcji BOOL NN DEFAULT=0", "TypPlanu INTEGER NN",
          "Data DATETIME NN " + teraz, "Komentarz TEXT"}},
        {QStringLiteral("Ograniczenia"),
         {"Id INTEGER NN PK", "IdKategoriiWydatku INTEGER NN", "MaxMiesiac REAL NN DEFAULT=0",
          "MaxRok REAL NN DEFAULT=0", "RokOgraniczenia INTEGER NN", "Data DATETIME NN"}},
        {QStringLiteral("Lokaty"),
         {"Id INTEGER NN PK", "Nazwa TEXT NN", "Kwota REAL NN DEFAULT=0", "DataRozpoczecia DATETIME NN",
          "OkresLokaty INTEGER NN DEFAULT=0", "JednostkaLokaty INTEGER NN DEFAULT=-1",
          "IdHarmonogramLokaty INTEGER NN DEFAULT=-1", "Aktywna INTEGER NN DEFAULT=0"}},
        {QStringLiteral("HarmonogramyLokat"),
         {"Id INTEGER NN PK", "Bank TEXT NN", "Nazwa TEXT NN", "OkresDepozytu INTEGER NN",
          "JednostkaDepozytu INTEGER NN", "OprocentowanieStaleWCalymOkresieLokaty BOOL NN",
          "OprocentowanieWSkaliRoku REAL NN", "Kapitalizacja INTEGER NN", "KwotaMinimalna REAL NN DEFAULT=0",
          "KwotaMaksymalna REAL NN DEFAULT=0", "WymaganeKontoOsobisteWTymBanku BOOL NN",
          "MozliwoscWczesniejszegoZerwaniaLokaty BOOL NN", "WarunkiWczesniejszegoZerwaniaLokaty TEXT",
          "PozostaleInformacje TEXT", "HarmonogramDodanyPrzezUzytkownika BOOL NN",
          "DataDodania DATETIME NN " + teraz}},
    };
    // A map keeps one entry per key, so a table name typed twice would silently drop a list. The
    // count of sixteen matches the tables named in the previous test.
    ASSERT_EQ(oczekiwane.size(), 16u);
    for (const auto& [tabela, kolumny] : oczekiwane)
        EXPECT_EQ(Kolumny(tabela), kolumny) << tabela.toStdString();
}

TEST_F(Schemat, ViewsHaveTheirColumns) {
    // The names are what a caller sees as column titles, with blanks and Polish letters, so
    // renaming one in a view breaks every query that quotes it.
    const std::map<QString, QStringList> oczekiwane = {
        {QStringLiteral("vWydatki"),
         {"Id", "Kwota", "Na co", "Czym zapłacono", "Kiedy", "Kto", "Komentarz", "ZlecenieStale"}},
        {QStringLiteral("vPrzychody"),
         {"Id", "Kwota", "Tytuł przychodu", "Wpłacono na", "Kiedy", "Kto", "Komentarz", "ZlecenieStale"}},
        {QStringLiteral("vOszczednosci"), {"Id", "Rodzaj", "Kwota", "Stan na dzień", "Komentarz"}},
        {QStringLiteral("vHistoriaPrzelewowOszczednosci"), {"Id", "Kwota", "Z", "Na", "Data przelewu"}},
        {QStringLiteral("vZleceniaStale"),
         {"Id", "Kategoria", "Oszczędność", "Nazwa", "Kwota", "Częstotliwość", "Typ zlecenia", "Data dodania",
          "Aktywne"}},
        {QStringLiteral("vHistoriaZlecenStalych"),
         {"Id", "Kategoria", "Zlecenie stałe", "Oszczędność", "Kwota", "Częstotliwość", "Typ zlecenia",
          "Data", "Komentarz", "Kto"}},
        {QStringLiteral("vHistoriaPrzychodowRozchodow"),
         {"Id", "Kategoria", "Kwota", "Oszczędność", "Data", "Kto", "Komentarz", "ZlecenieStale"}},
    };
    for (const auto& [widok, kolumny] : oczekiwane) {
        // Querying the view also proves SQLite accepts its joins.
        TTabelaWynikowSQLite wynik = fBaza.PobierzTabele(QStringLiteral("SELECT * FROM \"%1\"").arg(widok));
        // The tables behind the views are empty at this point, so the names have to come from the
        // prepared statement and not from a row.
        EXPECT_EQ(wynik.NazwyKolumn(), kolumny) << widok.toStdString();
    }
}

// SQLite stores the text of a CREATE statement nearly as it was given, blanks included. Tidying
// the spacing in the creation statements would therefore change what new files contain, and this
// test would fail.
TEST_F(Schemat, TheFileKeepsTheStatementTextsWithTheirDoubledBlanks) {
    const QString tekst =
        Wartosc(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'KategorieWydatkow'"));
    EXPECT_TRUE(tekst.contains(
        QStringLiteral(R"("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE , "Opis")")))
        << tekst.toStdString();
    // The blank between the two closing brackets belongs to the expected text.
    EXPECT_TRUE(tekst.endsWith(QStringLiteral(R"(CONSTRAINT "u_KW" UNIQUE ("Id" ASC) ))")))
        << tekst.toStdString();
    // The history's two constraints without a comma between them are kept as written.
    const QString historia =
        Wartosc(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'HistoriaZlecenStalych'"));
    EXPECT_TRUE(historia.contains(QStringLiteral(R"(UNIQUE ("Id" ASC) CONSTRAINT "Id_HZS")")))
        << historia.toStdString();
}

TEST_F(Schemat, TheFrequencyTableHoldsTheNineFrequencies) {
    // Ordering by the numeric Id puts -1 first and 7 last. Each row is joined to one text, so a
    // wrong number and a wrong description both show.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Id || '=' || Opis FROM Czestotliwosci ORDER BY Id")),
              (QStringList{QStringLiteral("-1=Nigdy"), QStringLiteral("0=Codziennie"),
                           QStringLiteral("1=Co tydzień"), QStringLiteral("2=Co miesiąc"),
                           QStringLiteral("3=Co dwa miesiące"), QStringLiteral("4=Co kwartał"),
                           QStringLiteral("5=Co pół roku"), QStringLiteral("6=Co rok"),
                           QStringLiteral("7=Uruchamiane ręcznie")}));
    // The insert for -1 stands at index 1, so another command comes before the inserts. value()
    // returns an empty string for a missing index, which fails the comparison instead of reading
    // past the end.
    EXPECT_EQ(TSchematBazy::PoleceniaCzestotliwosci().value(1),
              QStringLiteral(R"(INSERT INTO "Czestotliwosci" ("Id", "Opis") VALUES(-1, 'Nigdy');)"));
}

TEST_F(Schemat, RunningTheCreationAgainChangesNothingButRefillsTheFrequencies) {
    // The category stands for the user's data, which must survive. The frequency 99 is not one of
    // the nine, so it shows whether the table is emptied before it is filled again.
    fBaza.Wykonaj(
        QStringLiteral("INSERT INTO KategorieWydatkow (Opis, Usuniety, Waga) VALUES ('Jedzenie', 0, 10);"
                       "INSERT INTO Czestotliwosci VALUES (99, 'obca');"));
    // Taken after the inserts and before the second run. Rows do not appear in sqlite_master, so
    // only a change of structure could make the two texts differ.
    const QString przed = Schemat_();
    UtworzSchemat();
    EXPECT_EQ(Schemat_(), przed);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Opis FROM KategorieWydatkow")),
              QStringList{QStringLiteral("Jedzenie")});
    // Nine means that row 99 is gone and that the known frequencies were not added a second time.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM Czestotliwosci")), QStringLiteral("9"));
}

TEST_F(Schemat, ViewsJoinNamesWithDoubleQuotedBlanksAndTexts) {
    // Every referenced id is 1, and the rows inserted without an Id also receive numbers from 1
    // because their tables are empty. That is how the history row with IdZleceniaStalego 1 reaches
    // the order named Czynsz.
    fBaza.Wykonaj(QStringLiteral(
        "INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 10);"
        "INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 10);"
        "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES (1, "
        "'Konto', 0, 1, 0, 10);"
        "INSERT INTO Osoby (Id, Imie, Nazwisko, Waga) VALUES (1, 'Jan', 'Nowak', 10);"
        "INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data) VALUES (1, 1, 100, '2013-05-01 "
        "10:00');"
        "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) VALUES (1, "
        "20, 1, '2013-05-02 10:00', 1);"
        // A person that does not exist: written (no enforcement), absent from the inner-joined view.
        "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) VALUES (1, "
        "30, 1, '2013-05-03 10:00', 77);"
        "INSERT INTO Przychody (IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba) VALUES "
        "(1, 500, 1, '2013-05-01 09:00', 1);"
        "INSERT INTO ZleceniaStale (IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, "
        "TypZleceniaStalego, Data, Aktywne) "
        "VALUES (1, 1, 'Czynsz', 800, 2, 0, '2013-05-01 10:00', 1);"
        "INSERT INTO HistoriaZlecenStalych (IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, "
        "Czestotliwosc, TypZleceniaStalego, Data, IdOsoba) "
        "VALUES (1, 1, 1, 800, 2, 0, '2013-05-01 10:00', 1);"));

    // Only the expense of 20 appears; the one of 30 names person 77 and finds no match. The first
    // name and surname are joined with a blank, and the REAL column turns 20 into 20.0 when it
    // becomes text.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Kto || '|' || Kwota FROM vWydatki")),
              QStringList{QStringLiteral("Jan Nowak|20.0")});
    // The stored numbers are shown as words: kind 0 as Wydatki, active 1 as TAK and frequency 2 as
    // Co miesiąc. Column names with a blank or Polish letters are written in double quotes.
    EXPECT_EQ(
        Kolumna(QStringLiteral(
            R"(SELECT "Typ zlecenia" || '|' || Aktywne || '|' || "Częstotliwość" FROM vZleceniaStale)")),
        QStringList{QStringLiteral("Wydatki|TAK|Co miesiąc")});
    EXPECT_EQ(Kolumna(QStringLiteral(R"(SELECT Kto || '|' || "Zlecenie stałe" FROM vHistoriaZlecenStalych)")),
              QStringList{QStringLiteral("Jan Nowak|Czynsz")});
    // Incomes keep their sign and expenses are negated, so 500 and 20 appear as 500.0 and -20.0.
    // The expense of the missing person is absent here as well.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Kwota FROM vHistoriaPrzychodowRozchodow")),
              (QStringList{QStringLiteral("500.0"), QStringLiteral("-20.0")}));
}

TEST_F(Schemat, ColumnDefaultsFillWhatAnInsertLeavesOut) {
    // Both inserts name only some columns. Without a default, a column declared NOT NULL would
    // make SQLite reject the row.
    fBaza.Wykonaj(
        QStringLiteral("INSERT INTO Lokaty (Nazwa, DataRozpoczecia) VALUES ('Lokata', '2013-05-01 00:00');"
                       "INSERT INTO StanOszczednosci (Stan) VALUES (12.5);"));
    // Both columns start at -1, not 0.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT IdHarmonogramLokaty || ' ' || JednostkaLokaty FROM Lokaty")),
              QStringLiteral("-1 -1"));
    // The default is evaluated when the row is inserted, so its exact value cannot be known in
    // advance. Only the shape is checked, a date and a time with seconds such as 2013-05-01
    // 10:00:00.
    const QString data = Wartosc(QStringLiteral("SELECT Data FROM StanOszczednosci"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")).match(data).hasMatch())
        << data.toStdString();
}

// The upgrade's test queries and statements fit the schema: a new file needs
// no step, and a file of the oldest layout takes every added column.
TEST_F(Schemat, UpgradeStepsFindNothingToDoOnANewFile) {
    const QList<TSchematBazy::TKrokAktualizacji> kroki = TSchematBazy::KrokiAktualizacji();
    // Fixes the number of steps, so adding or removing one has to be confirmed here.
    ASSERT_EQ(kroki.size(), 16);
    for (const TSchematBazy::TKrokAktualizacji& krok : kroki) {
        SCOPED_TRACE(krok.ZapytanieTestowe.toStdString());
        // The test query means the opposite for the two groups. For an added column, success shows
        // that the column is already there; for the other kinds, failure shows that there is
        // nothing left to do.
        if (krok.Rodzaj == TSchematBazy::TRodzajAktualizacji::DodajKolumne) {
            EXPECT_NO_THROW(fBaza.Zapytanie(krok.ZapytanieTestowe));
        } else {
            EXPECT_THROW(fBaza.Zapytanie(krok.ZapytanieTestowe), ESQLiteBlad);
        }
    }
}

// Runs the steps that add columns on tables reduced to an id and one or two fields, then reads the
// rows that existed before. Those rows show which values an upgraded file gets without any further
// work.
TEST(SchematStary, AddedColumnsReachAFileOfTheOldLayoutWithTheirDefaults) {
    // Declared before the connection, so it is destroyed after it and the file is closed by the
    // time the folder is removed.
    QTemporaryDir folder;
    TPolaczenieSQLite baza(folder.filePath(QStringLiteral("stary.dat")));
    // The tables the add steps touch, without any of the columns they add.
    baza.Wykonaj(QStringLiteral("CREATE TABLE KategorieWydatkow (Id INTEGER PRIMARY KEY, Opis VARCHAR);"
                                "CREATE TABLE KategoriePrzychodow (Id INTEGER PRIMARY KEY, Opis VARCHAR);"
                                "CREATE TABLE KategorieOszczednosci (Id INTEGER PRIMARY KEY, Opis VARCHAR);"
                                "CREATE TABLE Osoby (Id INTEGER PRIMARY KEY, Imie VARCHAR);"
                                "CREATE TABLE Wydatki (Id INTEGER PRIMARY KEY, Ile REAL);"
                                "CREATE TABLE Przychody (Id INTEGER PRIMARY KEY, Ile REAL);"
                                "CREATE TABLE HistoriaPrzelewow (Id INTEGER PRIMARY KEY, Ile REAL);"
                                "CREATE TABLE Lokaty (Id INTEGER PRIMARY KEY, Nazwa TEXT);"
                                "CREATE TABLE Plany (Id INTEGER PRIMARY KEY, Nazwa TEXT);"
                                "CREATE TABLE Oszczednosci (Id INTEGER PRIMARY KEY, Ile REAL);"
                                "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie');"
                                "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto');"
                                "INSERT INTO Osoby VALUES (1, 'Jan');"
                                "INSERT INTO Oszczednosci VALUES (1, 5);"));
    // The steps are taken in their listed order, and the other kinds are left out because this
    // small layout has no need of them.
    for (const TSchematBazy::TKrokAktualizacji& krok : TSchematBazy::KrokiAktualizacji()) {
        if (krok.Rodzaj != TSchematBazy::TRodzajAktualizacji::DodajKolumne)
            continue;
        SCOPED_TRACE(krok.Polecenie.toStdString());
        // The same query must fail before the command and succeed after it. This proves that the
        // query really detects the column the command adds, and that a second upgrade would find
        // the step done.
        EXPECT_THROW(baza.Zapytanie(krok.ZapytanieTestowe), ESQLiteBlad);
        baza.Wykonaj(krok.Polecenie);
        EXPECT_NO_THROW(baza.Zapytanie(krok.ZapytanieTestowe));
    }
    // The row was inserted before the column existed, so the 10 can only come from the default
    // given in the step.
    TZapytanieSQLite kategoria = baza.Zapytanie(QStringLiteral("SELECT Waga FROM KategorieWydatkow"));
    EXPECT_EQ(kategoria.Int(0), 10);
    TZapytanieSQLite oszczednosc =
        baza.Zapytanie(QStringLiteral("SELECT Dlug, Waga FROM KategorieOszczednosci"));
    // An old savings category becomes an ordinary one, not a debt, and gets the same weight of 10
    // as the other categories.
    EXPECT_EQ(oszczednosc.Int(0), 0);
    EXPECT_EQ(oszczednosc.Int(1), 10);
    TZapytanieSQLite osoba = baza.Zapytanie(QStringLiteral("SELECT Usuniety, Waga FROM Osoby"));
    // People from an old file are not marked as removed.
    EXPECT_FALSE(osoba.Bool(0));
    EXPECT_EQ(osoba.Int(1), 10);
    // Type 1 is also the default in the newly created table, so old and new files agree on it.
    EXPECT_EQ(baza.Zapytanie(QStringLiteral("SELECT TypOszczednosci FROM Oszczednosci")).Int(0), 1);
}

TEST(SchematNaglowki, EveryShownTableHasHeadingsStartingWithId) {
    // Goes through every value of the enumeration, so a new table without headings fails here
    // until it gets them or is added to the exceptions below.
    for (int i = 0; i < IloscTabel; ++i) {
        const auto tabela = static_cast<TTabele>(i);
        const QStringList tytuly = TSchematBazy::TytulyKolumn(tabela);
        SCOPED_TRACE(i);
        // These two values have no headings, and the empty list is a required result, not merely a
        // tolerated one.
        if (tabela == TTabele::Pusta || tabela == TTabele::PrzychodyIRozchody) {
            EXPECT_TRUE(tytuly.isEmpty());
            continue;
        }
        // Stops the test before first() is called, which needs a list with at least one element.
        ASSERT_FALSE(tytuly.isEmpty());
        EXPECT_EQ(tytuly.first(), QStringLiteral("ID"));
    }
    EXPECT_EQ(TSchematBazy::TytulyKolumn(TTabele::HarmonogramyLokatBankowych).size(), 12);
    EXPECT_EQ(TSchematBazy::TytulyKolumn(TTabele::Osoby).last(), QStringLiteral("Widoczność"));
}

TEST(SchematNaglowki, HeadingsAreFilledAfterTheirTableIsCreated) {
    // Gathers the tables from all the steps into one list, keeping repetitions, so that duplicates
    // can be found afterwards.
    QList<TTabele> zNaglowkami;
    for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel()) {
        // Only a step that creates a table may carry headings; steps for indexes or frequency rows
        // must leave the list empty.
        if (!krok.TabeleZNaglowkami.isEmpty()) {
            EXPECT_TRUE(krok.Polecenie.startsWith(QStringLiteral("CREATE TABLE ")))
                << krok.Polecenie.toStdString();
        }
        zNaglowkami += krok.TabeleZNaglowkami;
    }
    // All seventeen shown tables, each once.
    EXPECT_EQ(zNaglowkami.size(), 17);
    // The total alone would not notice one table listed twice while another is missing, so each
    // entry is counted as well.
    for (TTabele t : zNaglowkami)
        EXPECT_EQ(zNaglowkami.count(t), 1);
    EXPECT_FALSE(zNaglowkami.contains(TTabele::Pusta));
    EXPECT_FALSE(zNaglowkami.contains(TTabele::PrzychodyIRozchody));
}

// Runs the probe three times on the same connection: with the file free, while a second connection
// holds the write lock, and after that lock is released. The middle run must fail and the last one
// must succeed again.
TEST(SchematProba, TheWriteProbeFailsWhileAnotherConnectionWrites) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("DataFile.dat"));
    TPolaczenieSQLite baza(sciezka);
    // The commands run inside one transaction that is confirmed only at the end. If a command
    // throws, Zatwierdz is skipped and the transaction object is destroyed while the exception
    // leaves the lambda.
    auto Proba = [&] {
        TTransakcjaSQLite transakcja(baza);
        for (const QString& polecenie : TSchematBazy::PoleceniaProbyZapisu())
            baza.Wykonaj(polecenie);
        transakcja.Zatwierdz();
    };
    EXPECT_NO_THROW(Proba());
    // A successful probe leaves no table behind, so running it does not alter the schema of the
    // user's file.
    EXPECT_FALSE(baza.TabelaIstnieje(QStringLiteral("Pennaro_test")));

    TPolaczenieSQLite inna(sciezka);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for the first write.
    // Other connections can then no longer start writing to this file.
    inna.Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
    // Both connections live in the same thread, so the lock cannot be released while the probe
    // waits for it. A short limit lets the expected failure come quickly.
    baza.UstawCzasOczekiwania(50);
    EXPECT_THROW(Proba(), ESQLiteBlad);
    // Ends the second connection's transaction and so frees the lock.
    inna.Wycofaj();
    // Succeeds only if the failed attempt left no transaction open on this connection, because
    // SQLite does not allow one BEGIN inside another.
    EXPECT_NO_THROW(Proba());
}

} // namespace
