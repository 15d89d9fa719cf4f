// Files that are not a ledger: the opening refuses them with a message that
// names the file, does not crash, and leaves them byte for byte as they were.

#include "ProjektTestowy.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <random>

namespace {

class ZlePliki : public ProjektTestowy {
protected:
    void Zapisz(const QByteArray& zawartosc) {
        QFile plik(fSciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(plik.write(zawartosc), zawartosc.size());
    }

    // A real ledger of a few hundred pages.
    QByteArray PrawdziwaBaza() {
        UtworzPustaBaze();
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, "
                           "IdOsoba, Komentarz) "
                           "SELECT 1, i, 1, '2013-01-01 10:00', 1, 'komentarz numer ' || i FROM n;"));
        baza.Zamknij();
        return Zawartosc(fSciezka);
    }

    // The opening fails naming the file and leaves the bytes alone.
    void SprawdzOdmowe(const char* opis) {
        const QByteArray przed = Zawartosc(fSciezka);
        TPrzechwytKomunikatow przechwyt;
        const QString komunikat = BladOtwarcia(fSciezka);
        EXPECT_TRUE(komunikat.contains(QLatin1Char('"') + fSciezka + QLatin1Char('"')))
            << opis << ": " << komunikat;
        EXPECT_EQ(Zawartosc(fSciezka), przed) << opis;
        EXPECT_FALSE(QFileInfo::exists(fSciezka + QStringLiteral("-journal"))) << opis;
        EXPECT_TRUE(przechwyt.Komunikaty.empty()) << opis;
    }
};

TEST_F(ZlePliki, RandomBytesATextFileAndADamagedHeaderAreRefusedUntouched) {
    std::mt19937 los(12345);
    QByteArray losowe(64 * 1024, '\0');
    for (char& c : losowe)
        c = static_cast<char>(los());
    Zapisz(losowe);
    SprawdzOdmowe("random bytes");

    Zapisz(QByteArrayLiteral("To nie jest baza danych.\nTylko tekst;\n"));
    SprawdzOdmowe("text file");

    QByteArray baza = PrawdziwaBaza();
    baza[3] = 'X'; // the signature
    Zapisz(baza);
    SprawdzOdmowe("damaged signature");

    baza = PrawdziwaBaza();
    baza[16] = 0x03; // a page size that is not a power of two
    baza[17] = 0x01;
    Zapisz(baza);
    SprawdzOdmowe("damaged page size");

    Zapisz(QByteArrayLiteral("SQLite format 3"));
    SprawdzOdmowe("shorter than a header");
}

TEST_F(ZlePliki, ATruncatedDatabaseIsRefusedUntouched) {
    const QByteArray baza = PrawdziwaBaza();
    for (const qsizetype dlugosc : {baza.size() / 2, baza.size() - 4096, qsizetype(4096), qsizetype(1000)}) {
        Zapisz(baza.left(dlugosc));
        SprawdzOdmowe(QByteArray::number(dlugosc).constData());
    }
}

TEST_F(ZlePliki, ADirectoryInPlaceOfTheFileIsRefused) {
    ASSERT_TRUE(QDir().mkpath(fSciezka));
    const QString komunikat = BladOtwarcia(fSciezka);
    EXPECT_EQ(komunikat, QStringLiteral("Nie można otworzyć bazy danych. W miejscu pliku z danymi \"") +
                             fSciezka + QStringLiteral("\" znajduje się folder."));
    EXPECT_TRUE(QFileInfo(fSciezka).isDir());
    EXPECT_TRUE(QDir(fSciezka).isEmpty());
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DataFile.dat")});
}

TEST_F(ZlePliki, DamageThatOnlyTheLoadMeetsGivesAClearErrorNamingTheFile) {
    // Without a trustworthy page count in the header SQLite cannot tell the
    // file was cut until it reads past the end.
    QByteArray baza = PrawdziwaBaza();
    baza[92] = static_cast<char>(baza[92] + 1);
    Zapisz(baza.left(baza.size() / 2));
    TPrzechwytKomunikatow przechwyt;
    const QString komunikat = BladOtwarcia(fSciezka);
    EXPECT_FALSE(komunikat.isEmpty());
    EXPECT_TRUE(komunikat.contains(fSciezka)) << komunikat;

    // Pages of the table overwritten with garbage in the middle of the file.
    baza = PrawdziwaBaza();
    std::mt19937 los(7);
    for (qsizetype i = baza.size() / 2; i < baza.size() / 2 + 3 * 4096; ++i)
        baza[i] = static_cast<char>(los());
    Zapisz(baza);
    const QString uszkodzony = BladOtwarcia(fSciezka);
    EXPECT_TRUE(uszkodzony.contains(fSciezka)) << uszkodzony;
}

} // namespace
