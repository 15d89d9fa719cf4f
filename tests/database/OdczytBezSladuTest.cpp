// A check or a backup only reads a ledger: it leaves no file beside it, and
// a ledger whose last save was cut off is told as such, never blamed on
// permissions; a backup copies the state the next opening will find.

#include "ProjektTestowy.h"

#include "OtwarcieDoOdczytu.h"
#include "TKopiaBazyDanych.h"
#include "TSpojnoscBazyDanych.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

class OdczytBezSladu : public ProjektTestowy {
protected:
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
        Wykonaj(QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"));
    }

    static void Polecenie(sqlite3* baza, const char* sql) {
        ASSERT_EQ(sqlite3_exec(baza, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(baza);
    }

    QStringList PlikiObok() const {
        QStringList wynik;
        for (const QString& nazwa : QDir(fFolder.path()).entryList(QDir::Files))
            if (nazwa.startsWith(QStringLiteral("DataFile.dat-")))
                wynik.append(nazwa);
        return wynik;
    }

    // The ledger and its journal as a killed save leaves them: its pages
    // half written, the journal holding the old ones, no process holding
    // a lock. The transaction adds a thousand categories.
    QString PrzerwanyZapis() {
        const QString kopia = fFolder.filePath(QStringLiteral("przerwany.dat"));
        sqlite3* baza = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(fSciezka).constData(), &baza), SQLITE_OK);
        Polecenie(
            baza,
            "PRAGMA cache_size = 2; BEGIN IMMEDIATE;"
            "WITH RECURSIVE k(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM k WHERE i < 1001) "
            "INSERT INTO KategorieWydatkow SELECT i, printf('K%04d', i) || zeroblob(200), 0, 10 FROM k;");
        EXPECT_TRUE(QFile::copy(fSciezka, kopia));
        EXPECT_TRUE(QFile::copy(fSciezka + QStringLiteral("-journal"), kopia + QStringLiteral("-journal")));
        Polecenie(baza, "ROLLBACK;");
        sqlite3_close(baza);
        return kopia;
    }

    static QString Wartosc(const QString& plik, const char* sql) {
        sqlite3* baza = nullptr;
        sqlite3_open_v2(QFile::encodeName(plik).constData(), &baza, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* z = nullptr;
        QString wynik = QStringLiteral("<błąd>");
        if (sqlite3_prepare_v2(baza, sql, -1, &z, nullptr) == SQLITE_OK && sqlite3_step(z) == SQLITE_ROW)
            wynik = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(z, 0)));
        sqlite3_finalize(z);
        sqlite3_close(baza);
        return wynik;
    }
};

TEST_F(OdczytBezSladu, ACheckAndABackupOfAWalLedgerLeaveNoFilesBesideIt) {
    sqlite3* baza = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(fSciezka).constData(), &baza), SQLITE_OK);
    Polecenie(baza, "PRAGMA journal_mode = WAL;");
    sqlite3_close(baza);
    ASSERT_EQ(PlikiObok(), QStringList());

    QStringList problemy;
    EXPECT_EQ(TSpojnoscBazyDanych::Sprawdz(fSciezka, problemy), TSpojnoscBazyDanych::TWynik::Spojna)
        << problemy;
    EXPECT_EQ(PlikiObok(), QStringList());

    {
        TKopiaBazyDanych kopia(fSciezka);
        const QString wynik = kopia.Utworz(fFolder.filePath(QStringLiteral("kopie")));
        EXPECT_TRUE(kopia.Udana()) << wynik;
    }
    EXPECT_EQ(PlikiObok(), QStringList());
}

TEST_F(OdczytBezSladu, ACheckSaysALedgerHoldsAnUnfinishedSaveAndChangesNothing) {
    const QString plik = PrzerwanyZapis();
    const QByteArray baza = Zawartosc(plik), dziennik = Zawartosc(plik + QStringLiteral("-journal"));

    QStringList problemy;
    EXPECT_EQ(TSpojnoscBazyDanych::Sprawdz(plik, problemy), TSpojnoscBazyDanych::TWynik::BladOdczytu);
    EXPECT_EQ(problemy, QStringList{KomunikatNiedokonczonegoZapisu()});
    EXPECT_TRUE(problemy.join(u' ').contains(QStringLiteral("niedokończony zapis")));
    EXPECT_EQ(Zawartosc(plik), baza);
    EXPECT_EQ(Zawartosc(plik + QStringLiteral("-journal")), dziennik);
}

TEST_F(OdczytBezSladu, ABackupCopiesTheStateTheNextOpeningFinds) {
    const QString plik = PrzerwanyZapis();
    TKopiaBazyDanych kopia(plik);
    const QString wynik = kopia.Utworz(fFolder.filePath(QStringLiteral("kopie")));
    ASSERT_TRUE(kopia.Udana()) << wynik;
    EXPECT_EQ(Wartosc(kopia.SciezkaKopii(), "SELECT count(*) FROM KategorieWydatkow"), QStringLiteral("1"));
    EXPECT_EQ(Wartosc(kopia.SciezkaKopii(), "PRAGMA integrity_check"), QStringLiteral("ok"));
}

// Where the save cannot be rolled back (the file may not be written), the
// backup says why instead of blaming permissions to run as administrator.
TEST_F(OdczytBezSladu, ABackupThatCannotRollTheSaveBackSaysSo) {
    const QString plik = PrzerwanyZapis();
    ASSERT_TRUE(QFile::setPermissions(plik, Odczyt));
    ASSERT_TRUE(QFile::setPermissions(fFolder.path(), Odczyt));
    const QString kopie = QDir::tempPath() + QStringLiteral("/pennaro-kopie-") + QString::number(getpid());
    ASSERT_TRUE(QDir().mkpath(kopie));
    QFile::setPermissions(kopie, Wszystko);
    const QString wynik = JakoNikt([&] { return TKopiaBazyDanych(plik).Utworz(kopie); });
    QFile::setPermissions(fFolder.path(), Wszystko);
    QDir(kopie).removeRecursively();
    EXPECT_TRUE(wynik.contains(QStringLiteral("niedokończony zapis"))) << wynik;
    EXPECT_FALSE(wynik.contains(QStringLiteral("administratora"))) << wynik;
}

} // namespace
