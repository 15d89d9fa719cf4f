// Opening a project: the folder chain, a new file, a second opening, files of
// older layouts, and the failures that stop the opening.

#include "ProjektTestowy.h"
#include "TSchematBazy.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Otwieranie = ProjektTestowy;

const QString TrescOdczytuFolderu = QStringLiteral(
    "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi jest "
    "tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Przenieś program wraz ze "
    "wszystkimi plikami w inne miejsce.");

// Builds the message expected when the data file cannot be written, with the path placed between
// the quotes. The text ends in a carriage return and the database's own reason follows it, so a
// test compares it with startsWith. Pass the path exactly as it was given to the opening.
QString TrescOdczytuPliku(const QString& plik) {
    return QStringLiteral(
               "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z "
               "danymi "
               "jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza w tym "
               "przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program nie "
               "blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w "
               "inne "
               "miejsce lub sprawdź atrybuty pliku \"") +
           plik + QStringLiteral("\".\r");
}

TEST_F(Otwieranie, AMissingFolderChainIsCreatedWithANewFileOfTheFullSchema) {
    // None of the three folders a, b and c exists yet, so the opening has to create the whole
    // chain and not just the last folder.
    const QString sciezka = fFolder.filePath(QStringLiteral("a/b/c/DataFile.dat"));
    auto db = Otworz(sciezka);

    EXPECT_TRUE(QFileInfo(sciezka).isFile());
    EXPECT_FALSE(db->ReadOnlyMode());
    EXPECT_EQ(db->WyswietlanaTabela(), TTabele::Pusta);
    EXPECT_EQ(db->PlikiDB()->DataFile(), sciezka);
    // A second connection reads the file while the project is still open, so the counts below come
    // from what was really written and not from the project's memory.
    TPolaczenieSQLite baza(sciezka);
    // Int(0) takes the first column of the first row. Each query passed in is a bare count(*),
    // which gives exactly one row even when nothing matches.
    const auto ile = [&](const char* sql) { return baza.Zapytanie(QString::fromUtf8(sql)).Int(0); };
    // SQLite creates sqlite_sequence by itself once a table uses AUTOINCREMENT, so it is left out
    // and 16 counts the program's own tables. A change to the schema has to be matched in this
    // number and in those for indexes, views and triggers below.
    EXPECT_EQ(ile("SELECT count(*) FROM sqlite_master WHERE type='table' AND name<>'sqlite_sequence'"), 16);
    // The name pattern keeps out the indexes SQLite makes for its own constraints, whose names
    // start with sqlite_autoindex.
    EXPECT_EQ(ile("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'index_%'"), 4);
    EXPECT_EQ(ile("SELECT count(*) FROM sqlite_master WHERE type='view'"), 7);
    EXPECT_EQ(ile("SELECT count(*) FROM sqlite_master WHERE type='trigger'"), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM Czestotliwosci"), 9);
    // Opening writes no categories and leaves no probe table or test file behind.
    EXPECT_EQ(ile("SELECT count(*) FROM KategorieWydatkow"), 0);
    EXPECT_FALSE(baza.TabelaIstnieje(QStringLiteral("Pennaro_test")));
    // The list has to match exactly, so a leftover rollback journal beside the data file would
    // fail here as well.
    EXPECT_EQ(QDir(QFileInfo(sciezka).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("DataFile.dat")});

    TKolekcjeDanych& k = *db->Kolekcje();
    EXPECT_TRUE(k.Wydatki().empty());
    EXPECT_TRUE(k.KategorieOszczednosci().empty());
    EXPECT_TRUE(db->TabeleZapisane());
    EXPECT_NE(db->Analiza(), nullptr);
}

TEST_F(Otwieranie, EveryTableViewGetsItsHeadingsOnceAfterRepeatedOpenings) {
    auto db = Otworz();
    // The first project is destroyed before the second one is opened. Assignment alone would
    // evaluate Otworz() first, and both projects would then hold the file at once.
    db.reset();
    db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // Each view is paired with the table whose headings it must show. The six pairs are a sample
    // that mixes plain tables, categories, standing orders, their history, limits and deposit
    // schedules.
    const std::pair<TTabela*, TTabele> widoki[] = {
        {&k.TabelaWydatki(), TTabele::Wydatki},
        {&k.TabelaKategorieOszczednosci(), TTabele::Kategorie_Oszczednosci},
        {&k.TabelaZleceniaStalePrzychody(), TTabele::ZleceniaStalePrzychody},
        {&k.TabelaHistoriaZlecenStalychWydatki(), TTabele::HistoriaZlecenStalychWydatki},
        {&k.TabelaOgraniczenia(), TTabele::Ograniczenia},
        {&k.TabelaHarmonogramyLokatBankowych(), TTabele::HarmonogramyLokatBankowych},
    };
    // Whole lists are compared, so headings appended a second time would make the list twice as
    // long and fail. The printed number tells which table of the loop went wrong.
    for (const auto& [widok, tabela] : widoki)
        EXPECT_EQ(widok->TytulyKolumn(), TSchematBazy::TytulyKolumn(tabela)) << int(tabela);
}

TEST_F(Otwieranie, ASecondOpeningOfACompleteFileOnlyRefillsTheFrequencies) {
    // The returned project is a temporary and is destroyed at the end of this statement. The file
    // is therefore complete and closed before rows are added to it.
    Otworz();
    Wykonaj(QStringLiteral(
        "INSERT INTO KategorieWydatkow (Opis, Usuniety, Waga) VALUES ('Jedzenie', 0, 3);"
        "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
        "VALUES (1, 12.5, 1, '2013-05-07 14:30', 1);"));
    // Gives one line for each object of the schema. SQLite stores no SQL text for its automatic
    // indexes, and joining NULL with || would turn the whole line into NULL, hence ifnull. Sorting
    // by name makes the lists before and after comparable.
    const QString schemat = QStringLiteral(
        "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY name");
    const QStringList przed = Kolumna(schemat);
    const QStringList wydatkiPrzed =
        Kolumna(QStringLiteral("SELECT Id || Ile || Data || Zalacznik IS NULL FROM Wydatki"));

    auto db = Otworz();

    EXPECT_EQ(Kolumna(schemat), przed);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Id || Ile || Data || Zalacznik IS NULL FROM Wydatki")),
              wydatkiPrzed);
    // The frequencies are filled in again at each opening, so the count must still be 9. Adding
    // them to the old rows would give 18.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM Czestotliwosci")), QStringLiteral("9"));
    // This has to be an ASSERT, because the next line reads element 0 and must not run on an empty
    // collection.
    ASSERT_EQ(db->Kolekcje()->KategorieWydatki().size(), 1u);
    // The weight 3 was chosen by the insert above and differs from 10, the default given when the
    // column is added to an old table. A value of 10 here would mean that the stored weight was
    // lost.
    EXPECT_EQ(db->Kolekcje()->KategorieWydatki()[0]->Waga(), 3u);
}

TEST_F(Otwieranie, WithoutACatalogueConstructionFailsBeforeTouchingAnyFile) {
    try {
        // The null pointer stands for the missing catalogue of files. The constructor must throw
        // EBlad, and an exception of another type would pass the catch below and fail the test.
        TProjektDB db(nullptr);
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // cannot swallow it.
        FAIL() << "construction succeeded";
    } catch (const EBlad& blad) {
        EXPECT_EQ(
            blad.Komunikat(),
            QStringLiteral("Nie można nawiązać połączenia z bazą danych. Przekazano błędne dane wejściowe."));
    }
    EXPECT_TRUE(QDir(fFolder.path()).isEmpty());
}

TEST_F(Otwieranie, AFolderThatCannotBeCreatedNamesTheFolder) {
    // A plain file stands where a folder of the chain must go.
    QFile zawada(fFolder.filePath(QStringLiteral("zawada")));
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    // The trailing slash belongs to the expected text, since the message quotes the folder
    // together with it, directly before the words that follow.
    const QString folder = fFolder.filePath(QStringLiteral("zawada/dane/"));

    const QString komunikat = BladOtwarcia(folder + QStringLiteral("DataFile.dat"));

    const QString oczekiwany =
        QStringLiteral(
            "Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, próba ich "
            "utworzenia nie powiodła się. Nie można utworzyć folderu ") +
        folder +
        QStringLiteral(
            " w którym utworzona będzie baza danych !!!\rSprawdź czy masz do tego odpowiednie uprawnienia "
            "lub czy zapis w podanej lokalizacji jest możliwy.");
    // Only the beginning is compared, because the rest is the operating system's wording and
    // differs between systems.
    EXPECT_TRUE(komunikat.startsWith(oczekiwany)) << komunikat;
    // The reason of the file system follows on a line of its own.
    EXPECT_GT(komunikat.size(), oczekiwany.size() + 1);
    EXPECT_EQ(komunikat.at(oczekiwany.size()), QLatin1Char('\r'));
}

TEST_F(Otwieranie, AFileWhoseWriteLockAnotherConnectionHoldsFailsAtTheProbe) {
    // Creates the complete file and closes it again, so the failure below can come only from the
    // lock and not from a missing file or table.
    Otworz();
    TPolaczenieSQLite inna(fSciezka);
    // SQLite locks work between connections, even within one process. The exclusive lock is taken
    // at once, without waiting for a first write, and it lasts until the ROLLBACK at the end of
    // the test.
    inna.Wykonaj(QStringLiteral("BEGIN EXCLUSIVE"));
    // Must exist before the opening, so that the error box is recorded here.
    TPrzechwytKomunikatow przechwyt;

    const QString komunikat = BladOtwarcia(fSciezka);

    // The text has two parts: the general explanation with the path comes first, and SQLite's own
    // reason comes somewhere after it.
    EXPECT_TRUE(komunikat.startsWith(TrescOdczytuPliku(fSciezka))) << komunikat;
    EXPECT_TRUE(komunikat.contains(QStringLiteral("database is locked"))) << komunikat;
    // The failure is reported twice, once as the error returned by BladOtwarcia and once as a
    // single message box. The ASSERT protects the element access below.
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_EQ(przechwyt.Komunikaty[0].Tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(przechwyt.Komunikaty[0].Ikona, TPrezenterKomunikatow::TIkona::Blad);
    inna.Wykonaj(QStringLiteral("ROLLBACK"));
}

TEST(SprawdzCzyTylkoDoOdczytu, AWritableFolderPassesAndKeepsNoTestFile) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("DataFile.dat"));
    EXPECT_FALSE(TProjektDB::SprawdzCzyTylkoDoOdczytu(sciezka));
    // A path that ends in a slash has no file name, so the check must also work on a bare folder.
    EXPECT_FALSE(TProjektDB::SprawdzCzyTylkoDoOdczytu(folder.path() + QLatin1Char('/')));
    // Checked after both calls, so neither form of the path may leave its test file behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // A folder that does not exist counts as read-only, because no test file can be written there.
    // A caller that wants the folder created has to do that before asking.
    EXPECT_TRUE(TProjektDB::SprawdzCzyTylkoDoOdczytu(folder.filePath(QStringLiteral("brak/DataFile.dat"))));
}

// ---- Files of older layouts -------------------------------------------------------

struct TStaryUklad {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Nazwa;
    const char* Tworzenie; // the old table with one row, on an otherwise empty file
    // A query run after the opening that must give a single value. Several columns are joined with
    // a space so that one text covers them all.
    const char* Sprawdzenie;
    // The value as text. For example "10 1" means that the added weight got its default 10 while
    // the stored flag 1 survived. Where the old table is recreated the expected count is 0, since
    // its rows are not carried over.
    const char* Oczekiwane;
};

// Each "add" step on a table that lacks its column, and each "recreate" step
// on a table that still has the old one.
const TStaryUklad StareUklady[] = {
    {"WagaKategoriiWydatkow",
     R"(CREATE TABLE "KategorieWydatkow" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL);
        INSERT INTO KategorieWydatkow VALUES (4, 'Jedzenie', 0);)",
     "SELECT Waga FROM KategorieWydatkow WHERE Id = 4", "10"},
    {"WagaKategoriiPrzychodow",
     R"(CREATE TABLE "KategoriePrzychodow" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL);
        INSERT INTO KategoriePrzychodow VALUES (2, 'Pensja', 1);)",
     "SELECT Waga || ' ' || Usuniety FROM KategoriePrzychodow", "10 1"},
    {"WagaKategoriiOszczednosci",
     R"(CREATE TABLE "KategorieOszczednosci" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL, "MoznaZaplacic" BOOL NOT NULL, "Dlug" BOOL NOT NULL);
        INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 1);)",
     "SELECT Waga || ' ' || Dlug FROM KategorieOszczednosci", "10 1"},
    {"DlugKategoriiOszczednosci",
     R"(CREATE TABLE "KategorieOszczednosci" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL, "MoznaZaplacic" BOOL NOT NULL);
        INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1);)",
     "SELECT Waga || ' ' || Dlug FROM KategorieOszczednosci", "10 0"},
    {"WagaOsob",
     R"(CREATE TABLE "Osoby" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Imie" VARCHAR NOT NULL, "Nazwisko" VARCHAR NOT NULL, "Pseudonim" VARCHAR, "Adres" VARCHAR, "Telefon" VARCHAR, "Usuniety" BOOL NOT NULL DEFAULT 0);
        INSERT INTO Osoby (Imie, Nazwisko) VALUES ('Jan', 'Kowalski');)",
     "SELECT Waga FROM Osoby", "10"},
    {"UsunietyOsob",
     R"(CREATE TABLE "Osoby" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Imie" VARCHAR NOT NULL, "Nazwisko" VARCHAR NOT NULL, "Pseudonim" VARCHAR, "Adres" VARCHAR, "Telefon" VARCHAR);
        INSERT INTO Osoby (Imie, Nazwisko) VALUES ('Jan', 'Kowalski');)",
     "SELECT Waga || ' ' || Usuniety FROM Osoby", "10 0"},
    {"ZlecenieStaleWydatkow",
     R"(CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaWydatki" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT);
        INSERT INTO Wydatki VALUES (1, 1, 9.99, 1, '2010-01-02 03:04', 1, NULL);)",
     "SELECT ZlecenieStale || ' ' || ifnull(Zalacznik, 'NULL') FROM Wydatki", "0 NULL"},
    {"ZalacznikWydatkow",
     R"(CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaWydatki" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT, "ZlecenieStale" BOOL NOT NULL DEFAULT 0);
        INSERT INTO Wydatki VALUES (1, 1, 9.99, 1, '2010-01-02 03:04', 1, NULL, 1);)",
     "SELECT ZlecenieStale || ' ' || ifnull(Zalacznik, 'NULL') FROM Wydatki", "1 NULL"},
    {"ZlecenieStalePrzychodow",
     R"(CREATE TABLE "Przychody" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaPrzychody" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT);
        INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2010-01-10 08:00', 1, 'pensja');)",
     "SELECT ZlecenieStale FROM Przychody", "0"},
    {"KomentarzPrzelewow",
     R"(CREATE TABLE "HistoriaPrzelewow" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Ile" REAL NOT NULL, "IdKategoriaOszczednosciFrom" INTEGER NOT NULL, "IdKategoriaOszczednosciTo" INTEGER NOT NULL, "Data" DATETIME NOT NULL);
        INSERT INTO HistoriaPrzelewow VALUES (1, 100, 1, 2, '2010-01-10 08:00');)",
     "SELECT ifnull(Komentarz, 'NULL') FROM HistoriaPrzelewow", "NULL"},
    {"AktywnaLokata",
     R"(CREATE TABLE "Lokaty" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Nazwa" TEXT NOT NULL, "Kwota" REAL NOT NULL DEFAULT 0, "DataRozpoczecia" DATETIME NOT NULL, "OkresLokaty" INTEGER NOT NULL DEFAULT 0, "JednostkaLokaty" INTEGER NOT NULL DEFAULT -1, "IdHarmonogramLokaty" INTEGER NOT NULL DEFAULT -1);
        INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia) VALUES ('Lokata', 1000, '2012-01-01 00:00');)",
     "SELECT Aktywna || ' ' || Kwota FROM Lokaty", "0 1000.0"},
    {"DodanyDoKolekcjiPlanu",
     R"(CREATE TABLE "Plany" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Nazwa" TEXT NOT NULL, "Kwota" REAL NOT NULL DEFAULT 0, "IdKategorii" INTEGER NOT NULL, "Wykonany" BOOL NOT NULL DEFAULT 0, "TypPlanu" INTEGER NOT NULL, "Data" DATETIME NOT NULL DEFAULT (datetime('now','localtime')), "Komentarz" TEXT);
        INSERT INTO Plany (Nazwa, IdKategorii, TypPlanu) VALUES ('Wakacje', 1, 0);)",
     "SELECT DodanyDoKolekcji FROM Plany", "0"},
    {"TypOszczednosci",
     R"(CREATE TABLE "Oszczednosci" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Ile" REAL NOT NULL, "Data" DATETIME NOT NULL, "Komentarz" TEXT);
        INSERT INTO Oszczednosci VALUES (1, 1, 50, '2010-01-10 08:00', NULL);)",
     "SELECT TypOszczednosci FROM Oszczednosci", "1"},
    {"ZleceniaStaleStaregoUkladu",
     R"(CREATE TABLE "ZleceniaStale" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategorii" INTEGER NOT NULL, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Nazwa" TEXT NOT NULL);
        INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz');)",
     "SELECT count(*) FROM ZleceniaStale", "0"},
    {"HistoriaZlecenStaregoUkladu",
     R"(CREATE TABLE "HistoriaZlecenStalych" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Kwota" REAL NOT NULL);
        INSERT INTO HistoriaZlecenStalych VALUES (1, 1, 10);)",
     "SELECT count(*) FROM HistoriaZlecenStalych", "0"},
    {"LokatyStaregoUkladu",
     R"(CREATE TABLE "Lokaty" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Nazwa" TEXT NOT NULL, "Kwota" REAL NOT NULL, "IloscMiesiecy" INTEGER NOT NULL);
        INSERT INTO Lokaty VALUES (1, 'Stara', 1000, 3);)",
     "SELECT count(*) FROM Lokaty", "0"},
};

// WithParamInterface adds only the parameter. Deriving from TestWithParam as well would bring in
// the base class testing::Test a second time, next to the one behind ProjektTestowy.
class StaryUklad : public ProjektTestowy, public ::testing::WithParamInterface<TStaryUklad> {};

TEST_P(StaryUklad, OpeningBringsTheTableToTheCurrentLayout) {
    const TStaryUklad& przypadek = GetParam();
    // Runs before any opening, so the file holds nothing but the old table. The opening has to
    // upgrade that table and create the missing ones around it in the same pass.
    Wykonaj(QString::fromUtf8(przypadek.Tworzenie));

    auto db = Otworz();

    // SQLite turns numbers into text when it joins them, and a REAL keeps its decimal part. The
    // deposit of 1000 therefore reads as "0 1000.0" and not "0 1000".
    EXPECT_EQ(Wartosc(QString::fromUtf8(przypadek.Sprawdzenie)), QString::fromUtf8(przypadek.Oczekiwane));
    // Every column the loader reads is there, and the whole file loads.
    for (TTabele tabela :
         {TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci, TTabele::Osoby,
          TTabele::Kategorie_Oszczednosci, TTabele::HistoriaPrzelewow, TTabele::Plany, TTabele::Lokaty,
          TTabele::ZleceniaStaleWydatki, TTabele::HistoriaZlecenStalychWydatki})
        EXPECT_NO_THROW(db->OdswiezZawartoscKolekcji(tabela)) << int(tabela);
}

// The function takes each test's name from its entry, so a failure shows a name ending in, say,
// WagaOsob instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Otwieranie, StaryUklad, ::testing::ValuesIn(StareUklady),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

TEST_F(Otwieranie, ARecreatedTableHasTheLayoutOfANewFile) {
    QTemporaryDir nowy;
    const QString nowyPlik = nowy.filePath(QStringLiteral("DataFile.dat"));
    // Makes the reference file with a complete new schema and closes it. The test's own file in
    // fSciezka is separate and still untouched.
    Otworz(nowyPlik);
    // The entry is found by its place from the end: with 16 entries this is index 13,
    // ZleceniaStaleStaregoUkladu. Adding or moving entries behind it would silently pick another
    // table, so keep the three recreated layouts last or adjust the number.
    Wykonaj(QString::fromUtf8(StareUklady[std::size(StareUklady) - 3].Tworzenie));

    auto db = Otworz();

    // SQLite keeps the text of the statement that created a table. Equal texts mean that the
    // recreated table has the same columns, defaults and constraints, in the same order, as in a
    // new file.
    const QString uklad = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ZleceniaStale'");
    TPolaczenieSQLite wzor(nowyPlik);
    EXPECT_EQ(Wartosc(uklad), wzor.Zapytanie(uklad).Tekst(0));
    EXPECT_EQ(db->Kolekcje()->TabelaZleceniaStaleWydatki().TytulyKolumn(),
              TSchematBazy::TytulyKolumn(TTabele::ZleceniaStaleWydatki));
}

TEST_F(Otwieranie, AnAddStepThatCannotRunEndsTheOpeningWithTheDatabaseError) {
    // A view of that name: the creation leaves it alone and a view takes no new column.
    Wykonaj(QStringLiteral("CREATE VIEW KategorieWydatkow AS SELECT 1 AS Id, 'x' AS Opis, 0 AS Usuniety;"));
    TPrzechwytKomunikatow przechwyt;

    const QString komunikat = BladOtwarcia(fSciezka);

    // The message must name the very statement that failed, so that the step can be found from the
    // report. The default 10 is the same value the old layouts above expect for Waga.
    EXPECT_TRUE(komunikat.contains(
        QStringLiteral("ALTER TABLE KategorieWydatkow ADD Waga INTEGER NOT NULL DEFAULT 10")))
        << komunikat;
    // Only this one word of SQLite's reason is checked, which keeps the test independent of the
    // rest of the library's wording.
    EXPECT_TRUE(komunikat.contains(QStringLiteral("view"))) << komunikat;
}

} // namespace
