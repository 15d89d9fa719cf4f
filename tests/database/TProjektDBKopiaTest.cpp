// Dated backups of the data file: where they go, what they are called, every
// outcome message, and that a copy is a sound database even while another
// connection writes to the file.

#include "MalyDysk.h"
#include "ProjektTestowy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

const QString Skopiowano = QStringLiteral(
    "Plik bazy danych został skopiowany !!!\r\nKopia znajduje się w następującej lokalizacji:\r\n");

class Kopia : public ProjektTestowy {
protected:
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
        Wykonaj(QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"));
        fDb = Otworz();
    }

    // The copy's path the message names, or empty when the message is not
    // the success message.
    static QString SciezkaKopii(const QString& komunikat) {
        return komunikat.startsWith(Skopiowano) ? komunikat.mid(Skopiowano.size()) : QString();
    }

    // A backup named for the minute it was taken, retried when the minute
    // turns during the call so that the expected name is certain.
    QString KopiaWJednejMinucie(const QString& folder, QString* komunikat = nullptr) {
        for (;;) {
            const QDateTime przed = QDateTime::currentDateTime();
            const QString wynik = fDb->UtworzKopieBazyDanych(folder);
            const QDateTime po = QDateTime::currentDateTime();
            if (przed.toString(QStringLiteral("hh.mm")) != po.toString(QStringLiteral("hh.mm")))
                continue;
            if (komunikat)
                *komunikat = wynik;
            return QStringLiteral("DataFile ") + przed.toString(QStringLiteral("yyyy.MM.dd hh.mm")) +
                   QStringLiteral(".dat");
        }
    }

    // "ok" for a sound database; SQLite would make an empty one of a missing file.
    static QString SprawdzenieSpojnosci(const QString& plik) {
        if (QFileInfo(plik).size() == 0)
            return QStringLiteral("brak pliku");
        TPolaczenieSQLite baza(plik);
        return baza.Zapytanie(QStringLiteral("PRAGMA integrity_check")).Tekst(0);
    }

    // The names that are neither the data file nor a backup of it.
    static QStringList Obce(const QString& folder) {
        static const QRegularExpression kopia(
            QStringLiteral(R"(^DataFile \d{4}\.\d{2}\.\d{2} \d{2}\.\d{2}\.dat$)"));
        QStringList wynik;
        for (const QString& nazwa : Pliki(folder))
            if (nazwa != QLatin1String("DataFile.dat") && !kopia.match(nazwa).hasMatch())
                wynik << nazwa;
        return wynik;
    }

    static QStringList Posortowane(QStringList nazwy) {
        nazwy.sort();
        return nazwy;
    }
    static QStringList Pliki(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
    }

    std::unique_ptr<TProjektDB> fDb;
};

TEST_F(Kopia, TheFolderMayEndInEitherSeparatorOrBeBlankForTheDataFolder) {
    const QString dane = fFolder.path() + QLatin1Char('/');
    const QString kopie = fFolder.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(QDir().mkpath(kopie));
    struct TPrzypadek {
        QString Argument;
        QString Folder;
    };
    const TPrzypadek przypadki[] = {
        {QString(), dane},
        {QStringLiteral("  \t"), dane},
        {kopie, kopie + QLatin1Char('/')},
        {kopie + QLatin1Char('/'), kopie + QLatin1Char('/')},
        {kopie + QLatin1Char('\\'), kopie + QLatin1Char('/')},
        {kopie + QStringLiteral("//"), kopie + QLatin1Char('/')},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Argument);
        QString komunikat;
        const QString nazwa = KopiaWJednejMinucie(p.Argument, &komunikat);

        EXPECT_EQ(komunikat, Skopiowano + p.Folder + nazwa);
        EXPECT_EQ(SprawdzenieSpojnosci(p.Folder + nazwa), QStringLiteral("ok"));
        TPolaczenieSQLite kopia(p.Folder + nazwa);
        EXPECT_EQ(kopia.Zapytanie(QStringLiteral("SELECT Opis FROM KategorieWydatkow")).Tekst(0),
                  QStringLiteral("Czynsz"));
        // The next case's copy finds the name free again.
        EXPECT_TRUE(QFile::remove(p.Folder + nazwa));
    }
    // Only the copies are left behind: no temporary or test file.
    EXPECT_EQ(Obce(kopie), QStringList());
    EXPECT_EQ(Obce(fFolder.path()), QStringList{"Kopie"});
}

TEST_F(Kopia, TheNameKeepsEverythingBeforeTheLastDotOfTheDataFile) {
    const QString plik = fFolder.filePath(QStringLiteral("moja.ksiega.db"));
    ASSERT_TRUE(QFile::copy(fSciezka, plik));
    fDb = Otworz(plik);
    for (;;) {
        const QDateTime czas = QDateTime::currentDateTime();
        const QString komunikat = fDb->UtworzKopieBazyDanych(QString());
        if (czas.toString(QStringLiteral("hh.mm")) !=
            QDateTime::currentDateTime().toString(QStringLiteral("hh.mm")))
            continue;
        EXPECT_EQ(SciezkaKopii(komunikat), fFolder.path() + QStringLiteral("/moja.ksiega ") +
                                               czas.toString(QStringLiteral("yyyy.MM.dd hh.mm")) +
                                               QStringLiteral(".db"));
        break;
    }
}

TEST_F(Kopia, AMissingNestedFolderIsCreatedInFull) {
    const QString folder = fFolder.filePath(QStringLiteral("a/b/c"));
    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);
    EXPECT_TRUE(SciezkaKopii(komunikat).startsWith(folder + QLatin1Char('/'))) << komunikat;
    EXPECT_TRUE(QFileInfo::exists(SciezkaKopii(komunikat)));
}

// A refused backup leaves no trace: the folders it made for the copy go
// again, those that were there stay.
TEST_F(Kopia, AnEmptyLedgerIsNotCopiedAndTheFoldersMadeForItGoAgain) {
    Wykonaj(QStringLiteral("DELETE FROM KategorieWydatkow;"));
    fDb = Otworz();
    ASSERT_TRUE(QDir().mkpath(fFolder.filePath(QStringLiteral("byl"))));
    const QString folder = fFolder.filePath(QStringLiteral("byl/nowy/folder"));

    EXPECT_EQ(fDb->UtworzKopieBazyDanych(folder),
              QStringLiteral("Baza danych jest pusta, kopia nie została utworzona !!!"));
    EXPECT_FALSE(QFileInfo::exists(fFolder.filePath(QStringLiteral("byl/nowy"))));
    EXPECT_TRUE(QFileInfo(fFolder.filePath(QStringLiteral("byl"))).isDir());
}

TEST_F(Kopia, AMissingDataFileIsReported) {
    ASSERT_TRUE(QFile::remove(fSciezka));
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));
    EXPECT_EQ(fDb->UtworzKopieBazyDanych(folder),
              QStringLiteral("Plik bazy danych nie istnieje, kopia nie została utworzona !!!"));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(Kopia, AFolderThatCannotBeMadeIsReportedWithTheReason) {
    // A file stands where a parent folder should be.
    const QString plik = fFolder.filePath(QStringLiteral("plik"));
    QFile(plik).open(QIODevice::WriteOnly);
    const QString folder = plik + QStringLiteral("/Kopie");

    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);

    const QString poczatek =
        QStringLiteral(
            "Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!\rFolder ten to: ") +
        folder + QStringLiteral("/\r");
    EXPECT_TRUE(komunikat.startsWith(poczatek)) << komunikat;
    EXPECT_GT(komunikat.size(), poczatek.size()); // the system's reason follows
}

TEST_F(Kopia, AFolderWithoutWritePermissionIsReported) {
    const QString folder = fFolder.filePath(QStringLiteral("tylko_odczyt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The way to the folder stays open to everyone; the folder itself is read-only.
    ASSERT_TRUE(QFile::setPermissions(fFolder.path(), Odczyt | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, Odczyt));

    const QString komunikat = JakoNikt([&] { return fDb->UtworzKopieBazyDanych(folder); });
    QFile::setPermissions(folder, Wszystko);

    EXPECT_EQ(komunikat,
              QStringLiteral("Nie masz uprawnień do zapisu w folderze, w którym tworzona będzie kopia bazy "
                             "danych !!!\rFolder ten to: ") +
                  folder + QLatin1Char('/'));
    EXPECT_TRUE(Pliki(folder).isEmpty());
}

// A backup never replaces a file: a second one in the same minute, or one of
// another ledger of the same name, takes the next number and says so; the
// first stays as it was.
TEST_F(Kopia, ASecondBackupInTheSameMinuteTakesTheNextNumberAndKeepsTheFirst) {
    const QString folder = fFolder.filePath(QStringLiteral("Kopie")) + QLatin1Char('/');
    for (;;) {
        QString pierwszy, drugi, trzeci;
        const QString nazwa = KopiaWJednejMinucie(folder, &pierwszy);
        ASSERT_TRUE(fDb->WykonajPolecenie(
            QStringLiteral("INSERT INTO KategorieWydatkow VALUES (2, 'Paliwo', 0, 10);")));
        const bool tejSamejMinuty = KopiaWJednejMinucie(folder, &drugi) == nazwa;
        const bool wciazTejSamej = tejSamejMinuty && KopiaWJednejMinucie(folder, &trzeci) == nazwa;
        if (!wciazTejSamej) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_TRUE(fDb->WykonajPolecenie(
                QStringLiteral("DELETE FROM KategorieWydatkow WHERE Opis = 'Paliwo';")));
            continue;
        }
        QString drugaNazwa = nazwa, trzeciaNazwa = nazwa;
        drugaNazwa.replace(QStringLiteral(".dat"), QStringLiteral(" (2).dat"));
        trzeciaNazwa.replace(QStringLiteral(".dat"), QStringLiteral(" (3).dat"));
        EXPECT_EQ(SciezkaKopii(pierwszy), folder + nazwa);
        EXPECT_EQ(SciezkaKopii(drugi), folder + drugaNazwa);
        EXPECT_EQ(SciezkaKopii(trzeci), folder + trzeciaNazwa);
        EXPECT_EQ(Pliki(folder), Posortowane({nazwa, drugaNazwa, trzeciaNazwa}));
        TPolaczenieSQLite kopia(folder + nazwa);
        EXPECT_EQ(kopia.Zapytanie(QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow")).Tekst(0),
                  QStringLiteral("1"));
        TPolaczenieSQLite druga(folder + drugaNazwa);
        EXPECT_EQ(druga.Zapytanie(QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow")).Tekst(0),
                  QStringLiteral("2"));
        break;
    }
}

// Whatever holds the name (here a folder), it is left as it is and the copy
// takes the next number.
TEST_F(Kopia, AnythingHoldingTheNameIsLeftAloneAndTheCopyTakesTheNextNumber) {
    const QString folder = fFolder.filePath(QStringLiteral("Kopie")) + QLatin1Char('/');
    for (;;) {
        const QDateTime czas = QDateTime::currentDateTime();
        const QString nazwa = QStringLiteral("DataFile ") +
                              czas.toString(QStringLiteral("yyyy.MM.dd hh.mm")) + QStringLiteral(".dat");
        ASSERT_TRUE(QDir().mkpath(folder + nazwa + QStringLiteral("/zawartosc")));
        const QString komunikat = fDb->UtworzKopieBazyDanych(folder);
        if (czas.toString(QStringLiteral("hh.mm")) !=
            QDateTime::currentDateTime().toString(QStringLiteral("hh.mm"))) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
            continue;
        }
        QString druga = nazwa;
        druga.replace(QStringLiteral(".dat"), QStringLiteral(" (2).dat"));
        EXPECT_EQ(SciezkaKopii(komunikat), folder + druga) << komunikat;
        EXPECT_TRUE(QFileInfo(folder + nazwa + QStringLiteral("/zawartosc")).isDir());
        EXPECT_EQ(SprawdzenieSpojnosci(folder + druga), QStringLiteral("ok"));
        // No temporary copy is left.
        EXPECT_EQ(Pliki(folder), Posortowane({nazwa, druga}));
        break;
    }
}

TEST_F(Kopia, ACopyTakenWhileAnotherConnectionCommitsIsOneConsistentState) {
    // A file large enough that copying it takes a while, and a writer that
    // keeps committing pairs of changes at its two ends: +1 near the start,
    // -1 near the end, new contents in between. A copy that mixed two states
    // would break the sum or the integrity check.
    constexpr int Wiersze = 12000;
    Wykonaj(QStringLiteral("CREATE TABLE Obciazenie (n INTEGER NOT NULL, dane BLOB);"
                           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                           "INSERT INTO Obciazenie SELECT 0, randomblob(1500) FROM k;")
                .arg(Wiersze));
    std::atomic<bool> koniec{false};
    std::atomic<int> zatwierdzone{0};
    QString bladPisarza;
    std::thread pisarz([&] {
        try {
            TPolaczenieSQLite baza(fSciezka);
            baza.UstawCzasOczekiwania(20000);
            for (int i = 0; !koniec.load(); ++i) {
                const int poczatek = 1 + i % 100;
                const int koncowka = Wiersze - i % 100;
                baza.Wykonaj(QStringLiteral("BEGIN IMMEDIATE;"
                                            "UPDATE Obciazenie SET n = n + 1 WHERE rowid = %1;"
                                            "UPDATE Obciazenie SET dane = randomblob(1500) WHERE rowid IN "
                                            "(SELECT abs(random()) % %3 + 1 FROM Obciazenie LIMIT 5);"
                                            "UPDATE Obciazenie SET n = n - 1 WHERE rowid = %2;"
                                            "COMMIT;")
                                 .arg(poczatek)
                                 .arg(koncowka)
                                 .arg(Wiersze));
                ++zatwierdzone;
            }
        } catch (const EBlad& e) {
            bladPisarza = e.Komunikat();
            koniec = true;
        }
    });
    while (zatwierdzone.load() < 3 && !koniec.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    QStringList komunikaty;
    for (int i = 0; i < 8; ++i)
        komunikaty << fDb->UtworzKopieBazyDanych(fFolder.filePath(QStringLiteral("Kopie%1")).arg(i));
    koniec = true;
    pisarz.join();
    EXPECT_EQ(bladPisarza, QString());

    for (const QString& komunikat : std::as_const(komunikaty)) {
        const QString kopia = SciezkaKopii(komunikat);
        ASSERT_FALSE(kopia.isEmpty()) << komunikat;
        EXPECT_EQ(SprawdzenieSpojnosci(kopia), QStringLiteral("ok"));
        TPolaczenieSQLite baza(kopia);
        EXPECT_EQ(baza.Zapytanie(QStringLiteral("SELECT COUNT(*) || ' ' || SUM(n) FROM Obciazenie")).Tekst(0),
                  QStringLiteral("%1 0").arg(Wiersze));
    }
    EXPECT_GT(zatwierdzone.load(), 3);
}

// ---- Damage, full disks and killed backups ----------------------------------------

const QString Uszkodzony = QStringLiteral("Plik bazy danych jest uszkodzony lub części jego stron nie daje "
                                          "się odczytać (błąd wejścia-wyjścia nośnika), "
                                          "kopia nie została utworzona !!!\r");
const QString BrakMiejsca =
    QStringLiteral("Na dysku, na którym tworzona jest kopia bazy danych, zabrakło miejsca, kopia nie została "
                   "utworzona !!!\rFolder ten to: ");

// Overwrites the page-type byte of an index's root page, as a failing disk
// might, and moves the change counter on so that open connections read the
// page again.
void UszkodzIndeks(const QString& plik, const QString& indeks) {
    qint64 strona = 0;
    int rozmiarStrony = 0;
    {
        TPolaczenieSQLite baza(plik);
        strona =
            baza.Zapytanie(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(indeks))
                .Int64(0);
        rozmiarStrony = baza.Zapytanie(QStringLiteral("PRAGMA page_size")).Int(0);
    }
    ASSERT_GT(strona, 1);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((strona - 1) * rozmiarStrony));
    f.write("\xff", 1);
    ASSERT_TRUE(f.seek(24));
    f.write("\x7f\x00\x00\x01", 4);
}

class KopiaDuzejBazy : public Kopia {
protected:
    // A ledger a few dozen megabytes large, so that copying it takes a while.
    void SetUp() override {
        Kopia::SetUp();
        Wykonaj(QStringLiteral("CREATE TABLE Obciazenie (dane BLOB);"
                               "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                               "INSERT INTO Obciazenie SELECT randomblob(1000) FROM k;")
                    .arg(Wiersze));
    }
    int Wiersze = 30000;
};

TEST_F(Kopia, ADamagedFileIsNotCopied) {
    UszkodzIndeks(fSciezka, QStringLiteral("index_KategorieWydatkow"));
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));

    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);

    EXPECT_TRUE(komunikat.startsWith(Uszkodzony)) << komunikat;
    EXPECT_GT(komunikat.size(), Uszkodzony.size()); // what the check found follows
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(Kopia, AFullDiskIsReportedAsSuchAndLeavesNothingBehind) {
    // The ledger is larger than the whole disk of the folder, so the write
    // test passes and the copy itself runs out of room; or the disk is
    // full from the start and the write test fails.
    Wykonaj(QStringLiteral("CREATE TABLE Obciazenie (dane BLOB);"
                           "INSERT INTO Obciazenie SELECT randomblob(400000);"));
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool zapelniony : {false, true}) {
        SCOPED_TRACE(zapelniony);
        const std::optional<QString> wynik = NaMalymDysku(folder, "128k", [&] {
            if (zapelniony && !ZapelnijDysk(folder + QStringLiteral("/wypelnienie")))
                return QStringLiteral("nie zapełniono dysku");
            return Otworz()->UtworzKopieBazyDanych(folder) + QStringLiteral("\n") + Pliki(folder).join(u',');
        });
        if (!wynik) {
            GTEST_SKIP() << "a private file system cannot be mounted here";
        }
        const QStringList czesci = wynik->split(u'\n');
        ASSERT_EQ(czesci.size(), 2) << *wynik;
        EXPECT_TRUE(czesci[0].startsWith(BrakMiejsca + folder + QLatin1Char('/'))) << czesci[0];
        EXPECT_EQ(czesci[1], zapelniony ? QStringLiteral("wypelnienie") : QString());
    }
}

TEST_F(KopiaDuzejBazy, AKilledBackupLeavesNoJournalAndTheNextOneClearsItsFile) {
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList widziane;
    for (int proba = 0; proba < 5 && widziane.isEmpty(); ++proba) {
        const pid_t pid = fork();
        if (pid == 0) {
            Otworz()->UtworzKopieBazyDanych(folder);
            _exit(0);
        }
        ASSERT_GT(pid, 0);
        // Kill it once the temporary copy has grown a little.
        bool zakonczony = false;
        const auto doKiedy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!zakonczony && std::chrono::steady_clock::now() < doKiedy) {
            const QStringList pliki = Pliki(folder);
            const bool pisze = std::any_of(pliki.begin(), pliki.end(), [&](const QString& p) {
                return !p.endsWith(QLatin1String("-journal")) &&
                       QFileInfo(folder + u'/' + p).size() > 1000000;
            });
            if (pisze) {
                kill(pid, SIGKILL);
                widziane = pliki;
                break;
            }
            // One that finished before it could be caught is tried again.
            zakonczony = waitpid(pid, nullptr, WNOHANG) == pid;
            usleep(200);
        }
        if (!zakonczony) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (widziane.isEmpty()) {
            ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        }
    }
    ASSERT_FALSE(widziane.isEmpty()) << "no backup was caught while it wrote";
    const QStringList pozostale = Pliki(folder);
    for (const QString& p : pozostale)
        EXPECT_FALSE(p.endsWith(QLatin1String("-journal"))) << p;

    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);
    ASSERT_FALSE(SciezkaKopii(komunikat).isEmpty()) << komunikat;
    EXPECT_EQ(Pliki(folder), QStringList{QFileInfo(SciezkaKopii(komunikat)).fileName()})
        << pozostale.join(u',');
}

// A temporary file that another process still writes looks like one of a
// killed run but for the lock its writer holds.
TEST_F(Kopia, ATemporaryFileAnotherProcessHoldsIsLeftAlone) {
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString nazwa = QStringLiteral("DataFile 2013.05.07 14.30.dat.kopia-Ab3dE5fG7hJ9.tmp");
    const QString trzymany = folder + u'/' + nazwa;
    int gotowy[2];
    int koniec[2];
    ASSERT_EQ(pipe(gotowy), 0);
    ASSERT_EQ(pipe(koniec), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        const int d = open(QFile::encodeName(trzymany).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        struct flock blokada {};
        blokada.l_type = F_WRLCK;
        blokada.l_whence = SEEK_SET;
        blokada.l_start = 0x40000000; // where SQLite takes its own locks
        blokada.l_len = 1;
        const char znak = d >= 0 && fcntl(d, F_SETLK, &blokada) == 0 ? '1' : '0';
        (void)!write(gotowy[1], &znak, 1);
        char c;
        (void)!read(koniec[0], &c, 1);
        _exit(0);
    }
    ASSERT_GT(pid, 0);
    char znak = '0';
    ASSERT_EQ(read(gotowy[0], &znak, 1), 1);
    ASSERT_EQ(znak, '1');
    // And one that nobody holds any more.
    const QString porzucony =
        folder + QStringLiteral("/DataFile 2013.05.07 14.31.dat.kopia-XyZ012345678.tmp");
    ASSERT_TRUE(QFile(porzucony).open(QIODevice::WriteOnly));

    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);

    (void)!write(koniec[1], "k", 1);
    waitpid(pid, nullptr, 0);
    for (const int d : {gotowy[0], gotowy[1], koniec[0], koniec[1]})
        close(d);
    EXPECT_FALSE(SciezkaKopii(komunikat).isEmpty()) << komunikat;
    EXPECT_TRUE(QFileInfo::exists(trzymany));
    EXPECT_FALSE(QFileInfo::exists(porzucony));
}

} // namespace

namespace {

// Leftovers of killed backups are this ledger's own to clear; another
// ledger backed up into the same folder keeps its own, and so does a file
// that merely looks like one.
TEST_F(Kopia, OnlyThisLedgersOwnLeftoversAreRemoved) {
    const QString folder = fFolder.filePath(QStringLiteral("Kopie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* nazwa;
        bool usuniety;
    } przypadki[] = {
        {"DataFile 2013.05.07 14.31.dat.kopia-XyZ012345678.tmp", true},
        {"DataFile 2013.05.07 14.31 (2).dat.kopia-XyZ012345679.tmp", true},
        {"Inna 2013.05.07 14.31.dat.kopia-XyZ012345678.tmp", false},
        {"DataFile 2013 2013.05.07 14.31.dat.kopia-XyZ012345678.tmp", false},
        {"DataFileX 2013.05.07 14.31.dat.kopia-XyZ012345678.tmp", false},
        {"DataFile 2013.05.07 14.31.txt.kopia-XyZ012345678.tmp", false},
    };
    for (const auto& p : przypadki)
        ASSERT_TRUE(QFile(folder + u'/' + QString::fromUtf8(p.nazwa)).open(QIODevice::WriteOnly));

    const QString komunikat = fDb->UtworzKopieBazyDanych(folder);

    ASSERT_FALSE(SciezkaKopii(komunikat).isEmpty()) << komunikat;
    for (const auto& p : przypadki)
        EXPECT_EQ(QFileInfo::exists(folder + u'/' + QString::fromUtf8(p.nazwa)), !p.usuniety) << p.nazwa;
}

} // namespace
