// Writes the seeds of the fuzz programs that the project's own code must
// make: value streams of deposit offers, and small ledgers (current ones
// and an older layout that the opening upgrades). Pages of 512 bytes keep the
// ledgers at a few kilobytes.
//
//   GeneratorZiaren <corpus folder>   (fuzz/corpus in the source tree)

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "THarmonogramLokatyBankowej.h"
#include "TPolaczenieSQLite.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"
#include "TWriter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool ZapiszPlik(const QString& sciezka, const QByteArray& zawartosc) {
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(zawartosc) == zawartosc.size();
}

QByteArray Strumien(const THarmonogramLokatyBankowej& h) {
    QByteArray bajty;
    TWriter pisarz(bajty);
    h.WriteToStream(pisarz);
    return bajty;
}

bool ZiarnaStrumienia(const QString& folder) {
    THarmonogramLokatyBankowej zwykla;
    zwykla.SetNazwaHarmonogramu(QStringLiteral("Lokata"));
    zwykla.SetBank(QStringLiteral("Bank"));
    zwykla.SetOkresDepozytu(3);
    zwykla.SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    zwykla.SetOprocentowanieWSkaliRoku(3.5);
    zwykla.SetKapitalizacja(TKapitalizacja::PoOkresieUmowy);
    zwykla.SetKwotaMinimalna(1000);
    zwykla.SetWarunkiWczesniejszegoZerwaniaLokaty(QStringLiteral("utrata odsetek"));

    // Texts that need each string tag, a term that needs the 64-bit tag,
    // and floats at the edges of the extended conversion.
    THarmonogramLokatyBankowej skrajna = zwykla;
    skrajna.SetNazwaHarmonogramu(QStringLiteral("Lokata z żółwiem 🐢"));
    skrajna.SetBank(QString(300, QLatin1Char('B')));
    skrajna.SetPozostaleInformacje(QString(QChar(0xD800)) + QStringLiteral("samotny surogat"));
    skrajna.SetOkresDepozytu(4000000000u);
    skrajna.SetJednostkaDepozytu(TJednostkaOkresu::Lata);
    skrajna.SetOprocentowanieWSkaliRoku(std::numeric_limits<double>::denorm_min());
    skrajna.SetKwotaMinimalna(-0.0);
    skrajna.SetKwotaMaksymalna(std::numeric_limits<double>::infinity());
    skrajna.SetOprocentowanieStaleWCalymOkresieLokaty(true);
    skrajna.SetWymaganeKontoOsobisteWTymBanku(true);
    skrajna.SetMozliwoscWczesniejszegoZerwaniaLokaty(true);
    skrajna.SetHarmonogramDodanyPrzezUzytkownika(true);

    // A text that begins with U+FEFF, which a UTF-8 decoder may take for a
    // byte-order mark and drop.
    THarmonogramLokatyBankowej bom = zwykla;
    bom.SetPozostaleInformacje(QString(QChar(0xFEFF)) + QStringLiteral("oprocentowanie zmienne"));

    THarmonogramLokatyBankowej pusta;
    pusta.SetKwotaMaksymalna(std::nan("1"));

    return ZapiszPlik(folder + QStringLiteral("/zwykla"), Strumien(zwykla)) &&
           ZapiszPlik(folder + QStringLiteral("/skrajna"), Strumien(skrajna)) &&
           ZapiszPlik(folder + QStringLiteral("/znacznik_bom"), Strumien(bom)) &&
           ZapiszPlik(folder + QStringLiteral("/pusta"), Strumien(pusta));
}

// The file at its smallest: without views and empty tables, which the
// opening makes again, in pages of 512 bytes with no free pages.
void Zmniejsz(const QString& sciezka) {
    TPolaczenieSQLite baza(sciezka);
    QStringList polecenia;
    for (TZapytanieSQLite z =
             baza.Zapytanie(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('view', "
                                           "'table') AND name NOT LIKE 'sqlite_%'"));
         !z.Koniec(); z.Nastepny()) {
        const QString nazwa = z.Tekst(1);
        if (z.Tekst(0) == QStringLiteral("view"))
            polecenia.append(QStringLiteral("DROP VIEW \"%1\";").arg(nazwa));
        else if (baza.PobierzTabele(QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(nazwa))
                     .IloscWierszy() == 0)
            polecenia.append(QStringLiteral("DROP TABLE \"%1\";").arg(nazwa));
    }
    for (const QString& polecenie : polecenia)
        baza.Wykonaj(polecenie);
    baza.Wykonaj(QStringLiteral("PRAGMA page_size = 512; VACUUM;"));
}

bool Skopiuj(const QString& z, const QString& na) {
    QFile::remove(na);
    return QFile::copy(z, na);
}

bool ZiarnaBazy(const QString& folder) {
    QTemporaryDir robocze;
    if (!robocze.isValid())
        return false;

    // Two ledgers with a row or two in the tables the loader converts most,
    // split so that each stays at a few kilobytes.
    const QString wydatki = robocze.filePath(QStringLiteral("wydatki.dat"));
    const QString oszczednosci = robocze.filePath(QStringLiteral("oszczednosci.dat"));
    {
        TProjektDB db(std::make_unique<TPlikiDB>(wydatki));
        db.Polaczenie().Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 1, 5);"
            "INSERT INTO Wydatki VALUES (1, 1, 10.5, 1, '2013-05-01 10:00', 1, 'chleb', 0, NULL),"
            " (2, 2, 200, 1, '2013-05-03 09:00:30', 1, NULL, 1, 'paragon.pdf');"
            "INSERT INTO Ograniczenia VALUES (1, 1, 100, 1200, 2013, '2013-01-01 00:00');"));
    }
    {
        TProjektDB db(std::make_unique<TPlikiDB>(oszczednosci));
        db.Polaczenie().Wykonaj(
            QStringLiteral("INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
                           "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                           "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
                           "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1);"
                           "INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2013-05-10 08:00', 1, NULL, 0);"
                           "INSERT INTO StanOszczednosci VALUES (1, 1000, '2013-01-01 00:00');"));
    }
    Zmniejsz(wydatki);
    Zmniejsz(oszczednosci);

    // An older ledger: categories without weights, expenses without the
    // standing-order flag and the attachment.
    const QString stara = robocze.filePath(QStringLiteral("stara.dat"));
    {
        TPolaczenieSQLite baza(stara);
        baza.Wykonaj(QStringLiteral(
            "PRAGMA page_size = 512;"
            "CREATE TABLE \"KategorieWydatkow\" (\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Opis\" TEXT, "
            "\"Usuniety\" BOOL NOT NULL DEFAULT 0);"
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0);"
            "CREATE TABLE \"Wydatki\" (\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"IdKategoriaWydatki\" "
            "INTEGER, "
            "\"Ile\" REAL, \"IdKategoriaOszczednosci\" INTEGER, \"Data\" DATETIME, \"IdOsoba\" INTEGER, "
            "\"Komentarz\" TEXT);"
            "INSERT INTO Wydatki VALUES (1, 1, 12.5, 1, '2010-03-01 12:00', 1, 'stary wpis');"
            "CREATE TABLE \"ZleceniaStale\" (\"Id\" INTEGER PRIMARY KEY, \"IdKategoriiOszczednosci\" "
            "INTEGER);"
            "INSERT INTO ZleceniaStale VALUES (1, 1);"));
    }

    // The third is not a byte long: a new ledger is made in it.
    return Skopiuj(wydatki, folder + QStringLiteral("/wydatki")) &&
           Skopiuj(oszczednosci, folder + QStringLiteral("/oszczednosci")) &&
           Skopiuj(stara, folder + QStringLiteral("/stara")) &&
           ZapiszPlik(folder + QStringLiteral("/pusta"), QByteArray());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: %s <folder ziaren>\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    TPrezenterKomunikatow::Ustaw(
        [](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tytul), qUtf8Printable(tekst));
        });
    const QString korzen = QString::fromLocal8Bit(argv[1]);
    const QString strumien = korzen + QStringLiteral("/StrumienHarmonogramuFuzz");
    const QString bazy = korzen + QStringLiteral("/OtwieranieBazyFuzz");
    if (!QDir().mkpath(strumien) || !QDir().mkpath(bazy))
        return 1;
    try {
        if (!ZiarnaStrumienia(strumien) || !ZiarnaBazy(bazy))
            return 1;
    } catch (const EBlad& blad) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(blad.Komunikat()));
        return 1;
    }
    return 0;
}
