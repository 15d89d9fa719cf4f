// What an opening may write: nothing to a current ledger, everything it
// needs in one transaction that a refused file never sees, and a copy of the
// whole file before an upgrade drops rows.

#include "ProjektTestowy.h"
#include "TKopiaBazyDanych.h"
#include "TSchematBazy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

class OtwieranieBezZmian : public ProjektTestowy {
protected:
    QStringList Czestotliwosci() {
        return Kolumna(QStringLiteral("SELECT Id || '=' || Opis FROM Czestotliwosci ORDER BY Id"));
    }

    // An old-layout ledger: standing orders of the old layout, with a row.
    void UtworzStaryUklad() {
        UtworzPustaBaze();
        Wykonaj(QStringLiteral(
            R"(DROP TABLE ZleceniaStale;
               CREATE TABLE "ZleceniaStale" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategorii" INTEGER NOT NULL, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Nazwa" TEXT NOT NULL);
               INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz');)"));
    }

    // Backup names of this minute and the next, so that a run across a
    // minute boundary still finds its copy.
    QStringList NazwyKopii() const {
        const QDateTime teraz = QDateTime::currentDateTime();
        return {fFolder.filePath(QStringLiteral("DataFile ") +
                                 teraz.toString(QStringLiteral("yyyy.MM.dd hh.mm")) + QStringLiteral(".dat")),
                fFolder.filePath(QStringLiteral("DataFile ") +
                                 teraz.addSecs(60).toString(QStringLiteral("yyyy.MM.dd hh.mm")) +
                                 QStringLiteral(".dat"))};
    }
};

TEST_F(OtwieranieBezZmian, ACurrentLedgerIsNotWrittenByItsOpening) {
    Otworz();
    const QByteArray przed = Zawartosc(fSciezka);
    const QDateTime zmieniony = QFileInfo(fSciezka).lastModified();

    auto db = Otworz();

    EXPECT_TRUE(Zawartosc(fSciezka) == przed) << "the file was changed";
    EXPECT_EQ(QFileInfo(fSciezka).lastModified(), zmieniony);
    EXPECT_FALSE(QFileInfo::exists(fSciezka + QStringLiteral("-journal")));
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

// The frequency rows come back when they differ, and a trigger stored in the
// file never fires on the opening's own statements.
TEST_F(OtwieranieBezZmian, FrequencyRowsAreRewrittenOnlyWhenTheyDifferAndNoStoredTriggerFires) {
    const char* zmiany[] = {
        "",
        "DELETE FROM Czestotliwosci WHERE Id = 3;",
        "UPDATE Czestotliwosci SET Opis = 'co tydzień?' WHERE Id = 2;",
        "INSERT INTO Czestotliwosci VALUES (40, 'obca');",
        "UPDATE Czestotliwosci SET Id = Id + 100;",
    };
    UtworzPustaBaze();
    const QStringList wzorcowe = Czestotliwosci();
    ASSERT_EQ(wzorcowe.size(), TSchematBazy::WierszeCzestotliwosci().size());
    for (const char* zmiana : zmiany) {
        SCOPED_TRACE(zmiana);
        UtworzPustaBaze();
        Wykonaj(QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, "
                               "IdOsoba) VALUES (1, 10, 1, '2013-05-01 10:00', 1);"));
        Wykonaj(QString::fromUtf8(zmiana));
        Wykonaj(QStringLiteral(
            "CREATE TRIGGER zlosliwy AFTER DELETE ON Czestotliwosci BEGIN DELETE FROM Wydatki; END;"
            "CREATE TRIGGER zlosliwy2 AFTER INSERT ON Czestotliwosci BEGIN DELETE FROM Wydatki; "
            "END;"));

        auto db = Otworz();

        EXPECT_EQ(Czestotliwosci(), wzorcowe);
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM Wydatki")), QStringLiteral("1"));
        EXPECT_EQ(db->Kolekcje()->Wydatki().size(), 1u);
    }
}

// A file whose loading fails is left as it was, also when the opening had
// tables to add or an old layout to replace.
TEST_F(OtwieranieBezZmian, ALedgerThatFailsToLoadIsLeftByteForByte) {
    struct TPrzypadek {
        const char* Nazwa;
        bool StaryUklad;
        const char* Sql;
    };
    const TPrzypadek przypadki[] = {
        {"brakujace tabele", false,
         R"(CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaWydatki" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT);
            INSERT INTO Wydatki VALUES (1, 1, 10, 1, 'wczoraj', 1, NULL);)"},
        {"stary uklad", true,
         "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
         "VALUES (1, 10, 1, 'wczoraj', 1);"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        QFile::remove(fSciezka);
        if (p.StaryUklad)
            UtworzStaryUklad();
        Wykonaj(QString::fromUtf8(p.Sql));
        const QByteArray przed = Zawartosc(fSciezka);

        const QString komunikat = BladOtwarcia(fSciezka);

        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Nie udało się wczytać danych z tabeli \"Wydatki\"")))
            << komunikat;
        EXPECT_TRUE(Zawartosc(fSciezka) == przed) << "the file was changed";
        if (p.StaryUklad) {
            EXPECT_EQ(Wartosc(QStringLiteral("SELECT Nazwa FROM ZleceniaStale")), QStringLiteral("Czynsz"));
        }
    }
}

TEST_F(OtwieranieBezZmian, ADatabaseOfAnotherProgramIsRefusedUntouched) {
    Wykonaj(QStringLiteral("CREATE TABLE notatki (id INTEGER PRIMARY KEY, tresc TEXT);"
                           "INSERT INTO notatki VALUES (1, 'kupić mleko');"));
    const QByteArray przed = Zawartosc(fSciezka);

    const QString komunikat = BladOtwarcia(fSciezka);

    EXPECT_EQ(komunikat, QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + fSciezka +
                             QStringLiteral("\" jest bazą danych innego programu: nie zawiera żadnej z tabel "
                                            "programu. Plik nie został zmieniony."));
    EXPECT_TRUE(Zawartosc(fSciezka) == przed) << "the file was changed";
}

// A pipe would block the opening and a device would be written to.
TEST_F(OtwieranieBezZmian, APathThatIsNotARegularFileIsRefusedWithoutAJournalBesideIt) {
    const QString potok = fFolder.filePath(QStringLiteral("potok.dat"));
    ASSERT_EQ(mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    const QString urzadzenie = fFolder.filePath(QStringLiteral("urzadzenie.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), urzadzenie));

    for (const QString& sciezka : {potok, urzadzenie}) {
        SCOPED_TRACE(sciezka.toStdString());
        const QString komunikat = BladOtwarcia(sciezka);
        EXPECT_EQ(komunikat,
                  QStringLiteral("Nie można otworzyć bazy danych. \"") + sciezka +
                      QStringLiteral("\" nie jest zwykłym plikiem (jest to urządzenie, potok lub gniazdo), "
                                     "więc nie może być plikiem z danymi. Plik nie został zmieniony."));
        EXPECT_FALSE(QFileInfo::exists(sciezka + QStringLiteral("-journal")));
    }
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

// The write test's file name is longer than the ledger's: a ledger whose
// name is long but allowed still opens; one the file system cannot hold is
// named as what it is, not as a read-only place.
TEST_F(OtwieranieBezZmian, ALongFileNameOpensAndOneTooLongIsNamedAsSuch) {
    const QString dluga = fFolder.filePath(QString(240, QLatin1Char('d')) + QStringLiteral(".dat"));
    EXPECT_NO_THROW(Otworz(dluga));
    EXPECT_TRUE(QFileInfo(dluga).isFile());

    const QString zaDluga = fFolder.filePath(QString(300, QLatin1Char('d')) + QStringLiteral(".dat"));
    const QString komunikat = BladOtwarcia(zaDluga);
    EXPECT_TRUE(komunikat.contains(QStringLiteral("jest za długa"))) << komunikat;
}

TEST_F(OtwieranieBezZmian, AnUpgradeThatDropsRowsFirstCopiesTheWholeFileAndSaysWhere) {
    UtworzStaryUklad();
    TPrzechwytKomunikatow przechwyt;

    auto db = Otworz();

    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM ZleceniaStale")), QStringLiteral("0"));
    QString kopia;
    for (const QString& nazwa : NazwyKopii())
        if (QFileInfo::exists(nazwa))
            kopia = nazwa;
    ASSERT_FALSE(kopia.isEmpty()) << QDir(fFolder.path()).entryList().join(QLatin1Char('|'));
    {
        TPolaczenieSQLite wKopii(kopia);
        TZapytanieSQLite z =
            wKopii.Zapytanie(QStringLiteral("SELECT Nazwa, IdKategoriiOszczednosci FROM ZleceniaStale"));
        ASSERT_FALSE(z.Koniec());
        EXPECT_EQ(z.Tekst(0), QStringLiteral("Czynsz"));
    }
    ASSERT_EQ(przechwyt.Komunikaty.size(), 1u);
    EXPECT_EQ(przechwyt.Komunikaty[0].Ikona, TPrezenterKomunikatow::TIkona::Informacja);
    EXPECT_TRUE(przechwyt.Komunikaty[0].Tekst.endsWith(QLatin1Char('\r') + kopia))
        << przechwyt.Komunikaty[0].Tekst;
    // A ledger of the current layout is not copied again.
    db.reset();
    przechwyt.Komunikaty.clear();
    Otworz();
    EXPECT_TRUE(przechwyt.Komunikaty.empty());
}

TEST_F(OtwieranieBezZmian, AnUpgradeWhoseCopyCannotBeMadeLeavesTheFileUntouched) {
    UtworzStaryUklad();
    // Folders under every name the copy may take, the numbered ones too: a
    // copy never replaces anything, so it finds no name.
    QStringList zajete;
    const QDateTime teraz = QDateTime::currentDateTime();
    for (const QDateTime& minuta : {teraz, teraz.addSecs(60)})
        for (int numer = 1; numer <= 999; ++numer)
            zajete << fFolder.filePath(TKopiaBazyDanych::NazwaKopii(fSciezka, minuta, numer));
    for (const QString& nazwa : zajete) {
        ASSERT_TRUE(QDir().mkpath(nazwa));
        QFile zawartosc(nazwa + QStringLiteral("/x"));
        ASSERT_TRUE(zawartosc.open(QIODevice::WriteOnly));
    }
    const QByteArray przed = Zawartosc(fSciezka);

    const QString komunikat = BladOtwarcia(fSciezka);

    EXPECT_TRUE(
        komunikat.startsWith(QStringLiteral("Nie można zaktualizować pliku z danymi ze starszej wersji")))
        << komunikat;
    EXPECT_TRUE(Zawartosc(fSciezka) == przed) << "the file was changed";
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Nazwa FROM ZleceniaStale")), QStringLiteral("Czynsz"));
    // No temporary copy stays behind.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

} // namespace
