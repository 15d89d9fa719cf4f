// Every kind of bad data file the opening meets, and rows the loader cannot
// convert in each table: the exact message, no crash, and a refused file
// left byte for byte as it was.

#include "ESQLiteBlad.h"
#include "ProjektTestowy.h"
#include "TSchematBazy.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <limits>
#include <random>
#include <system_error>
#include <unistd.h>

namespace {

// Lays bad data files, locks and unconvertible rows in front of the opening and compares the whole
// error text with one put together here. The message functions come first; the fixture supplies
// the bytes of a real ledger, from which the cases cut or alter copies. Two tables of cases feed
// the parameterised tests, one test per entry. A test prepares its input at fSciezka, remembers
// the bytes, collects the error through BladOtwarcia and then checks that the file is unchanged.
// Where a case holds a lock or takes permissions away, its undo step has to wait until the opening
// is over.
QString NiePlikBazy(const QString& plik) {
    return QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
           QStringLiteral(
               "\" nie jest plikiem bazy danych programu lub jego nagłówek jest uszkodzony. Plik nie "
               "został zmieniony.");
}

// Expected when the header can be read in full but promises more pages than the file has. A file
// too short to hold the header gets the NiePlikBazy text instead.
QString Obciety(const QString& plik) {
    return QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
           QStringLiteral(
               "\" jest uszkodzony: jest krótszy, niż wynika z jego nagłówka (mógł zostać obcięty). Plik "
               "nie został zmieniony.");
}

// A read-only file and a lock held by another connection share this text. What tells them apart is
// the SQLite error after the \r, so blad must carry the same code, text and statement as the real
// failure.
QString PlikTylkoDoOdczytu(const QString& plik, const ESQLiteBlad& blad) {
    return QStringLiteral(
               "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z "
               "danymi "
               "jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza w tym "
               "przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program nie "
               "blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w "
               "inne "
               "miejsce lub sprawdź atrybuty pliku \"") +
           plik + QStringLiteral("\".\r") + blad.Komunikat();
}

// Unlike the message for a read-only file, this one names no path and adds no SQLite error.
const QString FolderTylkoDoOdczytu = QStringLiteral(
    "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi jest "
    "tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Przenieś program wraz ze "
    "wszystkimi plikami w inne miejsce.");

// The reason is taken from the system's own error text, so the expectation follows the platform
// the tests run on. The folder is printed as it was passed, including a closing slash.
QString FolderNieDoUtworzenia(const QString& folder, std::errc powod) {
    return QStringLiteral(
               "Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, próba ich "
               "utworzenia nie powiodła się. Nie można utworzyć folderu ") +
           folder +
           QStringLiteral(" w którym utworzona będzie baza danych !!!\rSprawdź czy masz do tego odpowiednie "
                          "uprawnienia lub czy zapis w podanej lokalizacji jest możliwy.\r") +
           QString::fromLocal8Bit(std::make_error_code(powod).message());
}

// The probe's statements, as the batch executor runs them.
QString PolecenieProby(int i) {
    // The text comes from the schema class, so a reworded probe needs no change here. The position
    // does matter: a case below expects the failure at index 1, and reordering the probe would
    // shift it.
    return TSchematBazy::PoleceniaProbyZapisu().at(i);
}

// What the table's preparations use is public: they are functions, not members.
class ZleWejscia : public ProjektTestowy {
public:
    QString Folder() const { return fFolder.path(); }

    // Truncate matters because a shorter file often replaces a longer one at the same path. An
    // ASSERT here ends just this helper, not the test that called it.
    void Zapisz(const QString& sciezka, const QByteArray& zawartosc) {
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(plik.write(zawartosc), zawartosc.size());
    }

    // A real ledger of some hundred pages.
    QByteArray PrawdziwaBaza() {
        // Built once per test process, by whichever test asks first, and kept for the others. That
        // first call also leaves a ledger at the path of its own test, later calls leave nothing
        // there, so callers must write the file themselves in either case.
        static const QByteArray baza = [this] {
            UtworzPustaBaze();
            // The recursion starts at 1 and adds a row while i is below 4000, which gives expenses
            // 1 to 4000. Their comments differ, which helps to fill many pages.
            Wykonaj(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                "Komentarz) "
                "SELECT 1, i, 1, '2013-01-01 10:00', 1, 'komentarz numer ' || i FROM n;"));
            return Zawartosc(fSciezka);
        }();
        // Returned by value: a caller that changes a byte detaches its own copy, and the shared
        // bytes stay sound for the next case.
        return baza;
    }
};

// ---- Bad files ----------------------------------------------------------------------

struct TZlyPlik {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest demands.
    const char* Nazwa;
    // Lays the bad file (or folder) at the data-file path; returns what
    // must be undone after the opening, if anything.
    std::function<std::function<void()>(ZleWejscia&, const QString& sciezka)> Przygotuj;
    // A function and not a finished text, because the path in the message is known only once the
    // fixture of the test exists.
    std::function<QString(const QString& sciezka)> Komunikat;
    // Set for cases that rest on permission bits. The root user passes over such bits, so these
    // cases are opened through BladOtwarciaBezUprawnien.
    bool BezUprawnien = false;
};

// GoogleTest finds this by argument type and prints the name in its output; without it the case
// would be shown as raw bytes.
void PrintTo(const TZlyPlik& przypadek, std::ostream* os) {
    *os << przypadek.Nazwa;
}

class ZlyPlik : public ZleWejscia, public ::testing::WithParamInterface<TZlyPlik> {};

// The standard fixes the sequence of mt19937, so a given seed yields the same bytes on each run
// and a failure can be repeated. The low byte of each number is kept.
QByteArray Losowe(qsizetype ile, unsigned ziarno) {
    std::mt19937 los(ziarno);
    QByteArray wynik(ile, '\0');
    for (char& c : wynik)
        c = static_cast<char>(los());
    return wynik;
}

// Wraps a producer of bytes into a preparation step. The producer is called when the test runs,
// not when the table of cases is built, since PrawdziwaBaza needs a living fixture. The empty
// function it returns means that there is nothing to undo.
std::function<std::function<void()>(ZleWejscia&, const QString&)>
Plik(std::function<QByteArray(ZleWejscia&)> tresc) {
    return [tresc](ZleWejscia& t, const QString& sciezka) -> std::function<void()> {
        t.Zapisz(sciezka, tresc(t));
        return {};
    };
}

// Another connection holding a lock on a sound ledger until the opening is over.
std::function<std::function<void()>(ZleWejscia&, const QString&)> Zablokowany(const char* poczatek) {
    return [poczatek](ZleWejscia& t, const QString& sciezka) -> std::function<void()> {
        t.Zapisz(sciezka, t.PrawdziwaBaza());
        // The undo step shares ownership of this connection, which keeps the lock alive after the
        // preparation has returned. A unique_ptr would not do, because std::function needs a
        // copyable callable.
        auto inna = std::make_shared<TPolaczenieSQLite>(sciezka);
        inna->Wykonaj(QString::fromLatin1(poczatek));
        // A read inside the transaction writes nothing, so the bytes compared later are still
        // those of the sound ledger.
        inna->Wykonaj(QStringLiteral("SELECT count(*) FROM Wydatki;"));
        return [inna] { inna->Wykonaj(QStringLiteral("ROLLBACK")); };
    };
}

// Entries list the name, the preparation, the expected message and, where needed, the permission
// flag. The first group damages what the header says and expects one common message; after it come
// a folder, missing permissions and locks, where the ledger itself is sound or absent.
const TZlyPlik ZlePliki[] = {
    {"LosoweBajty", Plik([](ZleWejscia&) { return Losowe(64 * 1024, 12345); }), NiePlikBazy},
    {"PlikTekstowy",
     Plik([](ZleWejscia&) { return QByteArrayLiteral("To nie jest baza danych.\nTylko tekst;\n"); }),
     NiePlikBazy},
    {"KrotszyNizNaglowek", Plik([](ZleWejscia&) { return QByteArrayLiteral("SQLite format 3"); }),
     NiePlikBazy},
    {"UszkodzonaSygnatura", Plik([](ZleWejscia& t) {
         QByteArray b = t.PrawdziwaBaza();
         // Index 3 is the 'i' of the "SQLite format 3" signature. One wrong letter is enough for a
         // refusal, although the rest of the file is sound.
         b[3] = 'X';
         return b;
     }),
     NiePlikBazy},
    {"RozmiarStronyNieJestPotegaDwojki", Plik([](ZleWejscia& t) {
         QByteArray b = t.PrawdziwaBaza();
         // The page size is stored at offsets 16 and 17, high byte first, so these two bytes make
         // 0x0301, or 769.
         b[16] = 0x03;
         b[17] = 0x01;
         return b;
     }),
     NiePlikBazy},
    {"NieznanaWersjaFormatu", Plik([](ZleWejscia& t) {
         QByteArray b = t.PrawdziwaBaza();
         // Offset 18 holds the write version of the format. SQLite defines 1 for the rollback
         // journal and 2 for the write-ahead log, so 7 is unknown.
         b[18] = 7;
         return b;
     }),
     NiePlikBazy},
    {"FolderZamiastPliku",
     [](ZleWejscia&, const QString& sciezka) -> std::function<void()> {
         EXPECT_TRUE(QDir().mkpath(sciezka));
         return {};
     },
     [](const QString& sciezka) {
         return QStringLiteral("Nie można otworzyć bazy danych. W miejscu pliku z danymi \"") + sciezka +
                QStringLiteral("\" znajduje się folder.");
     }},
    {"PlikTylkoDoOdczytu",
     [](ZleWejscia& t, const QString& sciezka) -> std::function<void()> {
         t.Zapisz(sciezka, t.PrawdziwaBaza());
         // The folder gets its rights first, so that the attribute of the file is the one obstacle
         // left.
         EXPECT_TRUE(QFile::setPermissions(t.Folder(), ZleWejscia::Wszystko));
         EXPECT_TRUE(QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         return [sciezka] { QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::WriteOwner); };
     },
     [](const QString& sciezka) {
         // Index 1 is the second statement of the probe: the first must pass, and the refusal
         // comes when the probe goes on from there.
         return PlikTylkoDoOdczytu(
             sciezka, ESQLiteBlad(SQLITE_READONLY, QStringLiteral("attempt to write a readonly database"),
                                  PolecenieProby(1)));
     },
     true},
    {"FolderTylkoDoOdczytu",
     [](ZleWejscia& t, const QString& sciezka) -> std::function<void()> {
         t.Zapisz(sciezka, t.PrawdziwaBaza());
         // The file keeps its own permissions. SQLite puts the rollback journal beside the
         // database, so a folder that takes no new files is enough to prevent writing.
         EXPECT_TRUE(QFile::setPermissions(t.Folder(), ZleWejscia::Odczyt));
         // Without the write permission back, the temporary folder could not be emptied after the
         // test.
         return [folder = t.Folder()] { QFile::setPermissions(folder, ZleWejscia::Wszystko); };
     },
     [](const QString&) { return FolderTylkoDoOdczytu; }, true},
    // A writer that has written holds the exclusive lock, one that has begun
    // the reserved lock: either way the opening cannot take the write lock.
    {"BlokadaWylacznaInnegoPolaczenia", Zablokowany("BEGIN EXCLUSIVE"),
     [](const QString& sciezka) {
         // The error names BEGIN IMMEDIATE, so the lock has to be met there and not at an earlier
         // read, which an exclusive lock would refuse as well.
         return PlikTylkoDoOdczytu(sciezka, ESQLiteBlad(SQLITE_BUSY, QStringLiteral("database is locked"),
                                                        QStringLiteral("BEGIN IMMEDIATE TRANSACTION")));
     }},
    {"BlokadaZastrzezonaInnegoPolaczenia", Zablokowany("BEGIN IMMEDIATE"),
     [](const QString& sciezka) {
         // A reserved lock still lets others read, yet the outcome is the same because the opening
         // asks for the write lock.
         return PlikTylkoDoOdczytu(sciezka, ESQLiteBlad(SQLITE_BUSY, QStringLiteral("database is locked"),
                                                        QStringLiteral("BEGIN IMMEDIATE TRANSACTION")));
     }},
};

TEST_P(ZlyPlik, TheOpeningFailsWithItsMessageAndLeavesTheFileAsItWas) {
    const TZlyPlik& przypadek = GetParam();
    const std::function<void()> sprzatnij = przypadek.Przygotuj(*this, fSciezka);
    // One case puts a folder at the path, which has no bytes to compare; for it the test checks
    // below that nothing was created inside.
    const bool jestPlik = QFileInfo(fSciezka).isFile();
    const QByteArray przed = Zawartosc(fSciezka);
    const QFileInfo infoPrzed(fSciezka);
    TPrzechwytKomunikatow przechwyt;

    const QString komunikat =
        przypadek.BezUprawnien ? BladOtwarciaBezUprawnien(fSciezka) : BladOtwarcia(fSciezka);

    // Undone after the opening, or the obstacle would be gone too early, and before the checks, so
    // that they run with the permissions restored and the lock released.
    if (sprzatnij)
        sprzatnij();
    EXPECT_EQ(komunikat, przypadek.Komunikat(fSciezka));
    if (jestPlik) {
        EXPECT_EQ(Zawartosc(fSciezka), przed);
        EXPECT_EQ(QFileInfo(fSciezka).lastModified(), infoPrzed.lastModified());
    } else {
        EXPECT_TRUE(QDir(fSciezka).isEmpty());
    }
    // A missing file reports size 0, so this line accepts an absent journal and an empty one. The
    // listing below then rules out the empty one too.
    EXPECT_FALSE(QFileInfo(fSciezka + QStringLiteral("-journal")).size() > 0);
    // Nothing but the file (or folder) itself stays in the data folder.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DataFile.dat")});
}

INSTANTIATE_TEST_SUITE_P(ZleWejscia, ZlyPlik, ::testing::ValuesIn(ZlePliki),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

TEST_F(ZleWejscia, AFolderOfTheChainThatCannotBeCreatedIsNamedWithTheSystemsReason) {
    // A plain file stands where a folder of the chain must go.
    Zapisz(fFolder.filePath(QStringLiteral("zawada")), QByteArrayLiteral("zawada"));
    // The folder "dane" would have to be made inside a plain file, which the system refuses with
    // "not a directory". The closing slash is needed because the message repeats it.
    const QString folder = fFolder.filePath(QStringLiteral("zawada/dane/"));

    EXPECT_EQ(BladOtwarcia(folder + QStringLiteral("DataFile.dat")),
              FolderNieDoUtworzenia(folder, std::errc::not_a_directory));
    EXPECT_EQ(Zawartosc(fFolder.filePath(QStringLiteral("zawada"))), QByteArrayLiteral("zawada"));
}

// ---- Truncated files ----------------------------------------------------------------

TEST_F(ZleWejscia, ATruncatedLedgerIsRefusedUntouchedAtEveryCut) {
    const QByteArray baza = PrawdziwaBaza();
    // The size guarantees that the cuts below are real and stay in rising order: half of the file
    // is above 32 KiB, well past the cut at 4097.
    ASSERT_GT(baza.size(), 64 * 1024);
    struct TCiecie {
        qsizetype Dlugosc;
        // Tells which message to expect: true while the cut leaves less than the 100 bytes of an
        // SQLite header.
        bool WNaglowku;
    };
    // 99 and 100 stand on both sides of the header's end and so change the message. 4096 and 4097
    // try a cut on a round block and one byte past it, and the last entry lacks a single byte.
    // Length 0 is left out, as an empty file is no error.
    const TCiecie ciecia[] = {
        {1, true},
        {16, true},
        {99, true},
        {100, false},
        {4096, false},
        {4096 + 1, false},
        {baza.size() / 2, false},
        {baza.size() - 4096, false},
        {baza.size() - 1, false},
    };
    for (const TCiecie& c : ciecia) {
        SCOPED_TRACE(c.Dlugosc);
        Zapisz(fSciezka, baza.left(c.Dlugosc));
        TPrzechwytKomunikatow przechwyt;
        EXPECT_EQ(BladOtwarcia(fSciezka), c.WNaglowku ? NiePlikBazy(fSciezka) : Obciety(fSciezka));
        EXPECT_EQ(Zawartosc(fSciezka), baza.left(c.Dlugosc));
        EXPECT_TRUE(przechwyt.Komunikaty.empty());
    }
}

TEST_F(ZleWejscia, AnEmptyFileIsNotBadButANewLedger) {
    // SQLite takes a file of zero length for a new database, so the opening fills it with the
    // schema instead of refusing it.
    Zapisz(fSciezka, QByteArray());
    auto db = Otworz();
    EXPECT_TRUE(db->Kolekcje()->Wydatki().empty());
    EXPECT_GT(QFileInfo(fSciezka).size(), 0);
    EXPECT_EQ(Wartosc(QStringLiteral(
                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Wydatki'")),
              QStringLiteral("1"));
}

// ---- Rows that do not convert, table by table ---------------------------------------

struct TZlyWiersz {
    const char* Nazwa;
    // Before the first opening: a table of loose declarations holding the
    // bad row (the opening adds every other table), or rows in a complete ledger.
    bool PelnaBaza;
    // UTF-8 text that may hold several statements; the test runs it before the opening.
    const char* Sql;
    const char* Tabela;
    const char* Kolumna;
    // Kept as text because it is pasted into the message, and because one case uses 2147483648,
    // which does not fit a signed 32-bit id.
    const char* Id;
    // The end of the message without its full stop, which the template in the test adds.
    const char* Przyczyna;
};

// SQLite keeps text such as 'tysiąc' in a REAL column when it cannot convert it, so these rows go
// in and the loader is the first to object. The loose tables have no NOT NULL or CHECK, which lets
// NULL and '2013-05' through. Numbers sit outside the range named in the reason: 300 against 255,
// 70000 against 65535, 2147483648 one past the signed 32-bit maximum. 1e999 is too large for a
// double and is stored as infinity.
const TZlyWiersz ZleWiersze[] = {
    {"PrzychodDataBezDnia", false,
     R"(CREATE TABLE "Przychody" ("Id" INTEGER PRIMARY KEY, "IdKategoriaPrzychody" INTEGER, "Ile" REAL, "IdKategoriaOszczednosci" INTEGER, "Data" DATETIME, "IdOsoba" INTEGER, "Komentarz" TEXT, "ZlecenieStale" BOOL);
        INSERT INTO Przychody VALUES (3, 1, 10, 1, '2013-05', 1, NULL, 0);)",
     "Przychody", "Data", "3", "'2013-05' nie jest poprawną datą i czasem"},
    {"PrzychodKwotaNieskonczona", false,
     R"(CREATE TABLE "Przychody" ("Id" INTEGER PRIMARY KEY, "IdKategoriaPrzychody" INTEGER, "Ile" REAL, "IdKategoriaOszczednosci" INTEGER, "Data" DATETIME, "IdOsoba" INTEGER, "Komentarz" TEXT, "ZlecenieStale" BOOL);
        INSERT INTO Przychody VALUES (4, 1, 1e999, 1, '2013-05-01 10:00', 1, NULL, 0);)",
     "Przychody", "Ile", "4", "Inf nie jest liczbą skończoną"},
    {"OszczednoscTekstWKwocie", true,
     R"(INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);
        INSERT INTO Oszczednosci VALUES (6, 1, 'tysiąc', '2013-01-01 00:00', NULL, 1);)",
     "Oszczednosci", "Ile", "6", "'tysiąc' nie jest liczbą"},
    {"OszczednoscKwotaNaN", true,
     R"(INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);
        INSERT INTO Oszczednosci VALUES (6, 1, 'nan', '2013-01-01 00:00', NULL, 1);)",
     "Oszczednosci", "Ile", "6", "'nan' nie jest liczbą"},
    {"OszczednoscTypPozaZakresem", true,
     R"(INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);
        INSERT INTO Oszczednosci VALUES (6, 1, 10, '2013-01-01 00:00', NULL, 300);)",
     "Oszczednosci", "TypOszczednosci", "6", "liczba 300 wykracza poza zakres od 0 do 255"},
    {"OsobaUsunietyNull", false,
     R"(CREATE TABLE "Osoby" ("Id" INTEGER PRIMARY KEY, "Imie" VARCHAR, "Nazwisko" VARCHAR, "Pseudonim" VARCHAR, "Adres" VARCHAR, "Telefon" VARCHAR, "Usuniety" BOOL, "Waga" INTEGER);
        INSERT INTO Osoby VALUES (2, 'Jan', 'Kowalski', NULL, NULL, NULL, NULL, 10);)",
     "Osoby", "Usuniety", "2", "brak wartości (NULL) w miejscu wartości logicznej"},
    {"OsobaWagaPonad32Bity", true,
     R"(INSERT INTO Osoby VALUES (2, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 4294967296);)", "Osoby", "Waga",
     "2", "liczba 4294967296 wykracza poza zakres liczb 32-bitowych"},
    {"KategoriaWydatkowIdPonad32Bity", true,
     R"(INSERT INTO KategorieWydatkow VALUES (2147483648, 'Jedzenie', 0, 10);)", "KategorieWydatkow", "Id",
     "2147483648", "liczba 2147483648 wykracza poza zakres liczb 32-bitowych"},
    {"KategoriaOszczednosciDlugTekst", true,
     R"(INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 'tak', 10);)", "KategorieOszczednosci",
     "Dlug", "1", "'tak' nie jest wartością logiczną (liczbą)"},
    {"PrzelewDataNull", false,
     R"(CREATE TABLE "HistoriaPrzelewow" ("Id" INTEGER PRIMARY KEY, "Ile" REAL, "IdKategoriaOszczednosciFrom" INTEGER, "IdKategoriaOszczednosciTo" INTEGER, "Data" DATETIME, "Komentarz" TEXT);
        INSERT INTO HistoriaPrzelewow VALUES (5, 100, 1, 2, NULL, NULL);)",
     "HistoriaPrzelewow", "Data", "5", "brak wartości (NULL) w miejscu daty"},
    {"PrzelewIdOgromneRzeczywiste", true,
     R"(INSERT INTO HistoriaPrzelewow VALUES (5, 100, 1e30, 2, '2013-01-01 00:00', NULL);)",
     "HistoriaPrzelewow", "IdKategoriaOszczednosciFrom", "5",
     "liczba 1.0e+30 wykracza poza zakres liczb 32-bitowych"},
    {"StanGodzinaNiemozliwa", true, R"(INSERT INTO StanOszczednosci VALUES (7, 1000, '2013-01-01 25:00');)",
     "StanOszczednosci", "Data", "7", "'2013-01-01 25:00' nie jest poprawną datą i czasem"},
    {"ZlecenieAktywneNull", false,
     R"(CREATE TABLE "ZleceniaStale" ("Id" INTEGER PRIMARY KEY, "IdKategorii" INTEGER, "IdOszczednosci" INTEGER, "Nazwa" TEXT, "Kwota" REAL, "Czestotliwosc" INTEGER, "TypZleceniaStalego" INTEGER, "Data" DATETIME, "Aktywne" BOOL);
        INSERT INTO ZleceniaStale VALUES (8, 1, 1, 'Czynsz', 500, 3, 0, '2013-01-01 00:00', NULL);)",
     "ZleceniaStale", "Aktywne", "8", "brak wartości (NULL) w miejscu wartości logicznej"},
    {"WykonanieZleceniaKwotaBinarna", true,
     R"(INSERT INTO HistoriaZlecenStalych (Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, TypZleceniaStalego, Data, Komentarz, IdOsoba)
        VALUES (9, 1, 1, 1, x'00ff', 3, 0, '2013-01-01 00:00', NULL, 1);)",
     "HistoriaZlecenStalych", "Kwota", "9", "wartość binarna nie jest liczbą"},
    {"PlanTypTekst", true,
     R"(INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz)
        VALUES (10, 'Wakacje', 3000, 1, 0, 0, 'wydatek', '2013-07-01 00:00', NULL);)",
     "Plany", "TypPlanu", "10", "'wydatek' nie jest liczbą całkowitą"},
    {"OgraniczenieUjemnyRok", true,
     R"(INSERT INTO Ograniczenia VALUES (11, 1, 100, 1200, -2013, '2013-01-01 00:00');)", "Ograniczenia",
     "RokOgraniczenia", "11", "liczba -2013 wykracza poza zakres od 0 do 65535"},
    {"OgraniczenieRokPonadZakres", true,
     R"(INSERT INTO Ograniczenia VALUES (11, 1, 100, 1200, 70000, '2013-01-01 00:00');)", "Ograniczenia",
     "RokOgraniczenia", "11", "liczba 70000 wykracza poza zakres od 0 do 65535"},
    {"LokataUjemnyOkres", true,
     R"(INSERT INTO Lokaty (Id, Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, Aktywna)
        VALUES (12, 'Lokata', 1000, '2013-01-01 00:00', -3, 2, -1, 1);)",
     "Lokaty", "OkresLokaty", "12", "liczba -3 wykracza poza zakres od 0 do 65535"},
    {"HarmonogramUjemnyOkres", true,
     R"(INSERT INTO HarmonogramyLokat (Id, Bank, Nazwa, OkresDepozytu, JednostkaDepozytu, OprocentowanieStaleWCalymOkresieLokaty, OprocentowanieWSkaliRoku, Kapitalizacja, KwotaMinimalna, KwotaMaksymalna, WymaganeKontoOsobisteWTymBanku, MozliwoscWczesniejszegoZerwaniaLokaty, WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje, DataDodania, HarmonogramDodanyPrzezUzytkownika)
        VALUES (13, 'Bank', 'Lokata', -1, 2, 1, 3.5, 1, 0, 0, 0, 0, NULL, NULL, '2013-01-01 00:00', 0);)",
     "HarmonogramyLokat", "OkresDepozytu", "13", "liczba -1 wykracza poza zakres od 0 do 4294967295"},
};

void PrintTo(const TZlyWiersz& przypadek, std::ostream* os) {
    *os << przypadek.Nazwa;
}

class ZlyWierszTabeli : public ZleWejscia, public ::testing::WithParamInterface<TZlyWiersz> {};

TEST_P(ZlyWierszTabeli, TheLoadFailsNamingTableColumnRowAndReason) {
    const TZlyWiersz& przypadek = GetParam();
    if (przypadek.PelnaBaza)
        UtworzPustaBaze();
    // The rows come after the schema when the case wants a complete ledger; otherwise this text
    // creates the file's first table itself.
    Wykonaj(QString::fromUtf8(przypadek.Sql));
    const QByteArray przed = Zawartosc(fSciezka);
    TPrzechwytKomunikatow przechwyt;

    const QString komunikat = BladOtwarcia(fSciezka);

    // The arguments go in through one call to arg(), which fills the places in a single pass, so a
    // percent sign inside a reason could not be taken for a place marker.
    EXPECT_EQ(komunikat,
              QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": wartość w kolumnie \"%2\" w "
                             "wierszu o Id %3 nie daje się odczytać: %4.")
                  .arg(QString::fromUtf8(przypadek.Tabela), QString::fromUtf8(przypadek.Kolumna),
                       QString::fromUtf8(przypadek.Id), QString::fromUtf8(przypadek.Przyczyna)));
    EXPECT_TRUE(przechwyt.Komunikaty.empty());
    // Refused, the file is as it was, also where the opening had tables to add.
    EXPECT_TRUE(Zawartosc(fSciezka) == przed) << "the refused file was changed";
    // Asked after the comparison of bytes, so that this further connection cannot influence it.
    EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(ZleWejscia, ZlyWierszTabeli, ::testing::ValuesIn(ZleWiersze),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

// ---- Numbers too large for the host's result tables ---------------------------------

TEST_F(ZleWejscia, ARealBeyondSixtyFourBitsReadsAsTheNearestEndOfTheRange) {
    UtworzPustaBaze();
    TPolaczenieSQLite baza(fSciezka);
    TTabelaWynikowSQLite wynik =
        baza.PobierzTabele(QStringLiteral("SELECT 1e30, -1e30, '1e30', 2.5, '-7.9';"));
    wynik.Pierwszy();
    // 1e30 is far above the 64-bit maximum of about 9.22e18, so the value is clamped to the end of
    // the range instead of overflowing.
    EXPECT_EQ(wynik.Int64(0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(wynik.Int64(1), std::numeric_limits<int64_t>::min());
    // The text is read as a whole number with its exponent and then clamped; taking just the
    // leading digits would give 1.
    EXPECT_EQ(wynik.Int64(2), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(wynik.Int64(3), 2);
    // The fraction is cut towards zero, for text as for numbers: '-7.9' gives -7, where rounding
    // down would give -8.
    EXPECT_EQ(wynik.Int64(4), -7);
}

} // namespace
