#include "TProjektDB.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <system_error>

namespace {

bool JestUkosnikiem(QChar znak) {
    return znak == QLatin1Char('/') || znak == QLatin1Char('\\');
}

// Ends in exactly one separator, whichever of the two the caller used; a
// root folder stays itself.
QString FolderZUkosnikiem(const QString& folder) {
    qsizetype koniec = folder.size();
    while (koniec > 1 && JestUkosnikiem(folder[koniec - 1]))
        --koniec;
    QString wynik = folder.left(koniec);
    if (wynik.isEmpty() || !JestUkosnikiem(wynik.back()))
        wynik += QLatin1Char('/');
    return wynik;
}

// "DataFile 2013.05.07 14.30.dat" for DataFile.dat at 14:30 on 7 May 2013.
QString NazwaKopii(const QString& plikDanych, const QDateTime& czas) {
    const QString nazwa = QFileInfo(plikDanych).fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka >= 0 ? nazwa.left(kropka) : nazwa;
    const QString rozszerzenie = kropka >= 0 ? nazwa.mid(kropka) : QString();
    return rdzen + QLatin1Char(' ') + czas.toString(QStringLiteral("yyyy.MM.dd hh.mm")) + rozszerzenie;
}

QString TytulAplikacji() {
    const QString nazwa = QCoreApplication::applicationName();
    return nazwa.isEmpty() ? QStringLiteral("Pennaro") : nazwa;
}

struct TZamknijBaze {
    void operator()(sqlite3* baza) const noexcept { sqlite3_close_v2(baza); }
};
using TUchwytBazy = std::unique_ptr<sqlite3, TZamknijBaze>;

// Why a copy failed: empty when it succeeded.
struct TBladKopii {
    bool Wystapil = false;
    QString Komunikat;
};

TBladKopii Blad(const QString& komunikat) {
    return {true, komunikat};
}

// Copies the database open on zrodlo page by page into the empty file cel.
// SQLite's backup reads under one shared lock, so the copy is the file as it
// stood at one moment, whatever other connections are writing.
TBladKopii SkopiujStrony(sqlite3* zrodlo, const QString& cel) {
    sqlite3* surowy = nullptr;
    const int otwarcie = sqlite3_open_v2(cel.toUtf8().constData(), &surowy,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    TUchwytBazy baza(surowy);
    if (otwarcie != SQLITE_OK)
        return Blad(QString::fromUtf8(baza ? sqlite3_errmsg(baza.get()) : sqlite3_errstr(otwarcie)));

    sqlite3_backup* kopia = sqlite3_backup_init(baza.get(), "main", zrodlo, "main");
    if (!kopia)
        return Blad(QString::fromUtf8(sqlite3_errmsg(baza.get())));
    // Another program that keeps committing holds its lock for most of the
    // time; the source connection's busy timeout alone may not find a gap
    // between two of its commits, so the copy keeps trying for a while.
    const auto doKiedy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int krok = SQLITE_OK;
    for (;;) {
        krok = sqlite3_backup_step(kopia, -1);
        if ((krok != SQLITE_BUSY && krok != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= doKiedy)
            break;
        sqlite3_sleep(5);
    }
    const int koniec = sqlite3_backup_finish(kopia);
    if (krok != SQLITE_DONE)
        return Blad(QString::fromUtf8(sqlite3_errstr(krok)));
    if (koniec != SQLITE_OK)
        return Blad(QString::fromUtf8(sqlite3_errmsg(baza.get())));
    const int zamkniecie = sqlite3_close(baza.release());
    if (zamkniecie != SQLITE_OK)
        return Blad(QString::fromUtf8(sqlite3_errstr(zamkniecie)));
    return {};
}

// The copy goes to a temporary file next to the target and is renamed over
// it only when complete: a copy that fails leaves an earlier one as it was.
TBladKopii UtworzKopie(sqlite3* zrodlo, const QString& plikDanych, const QString& cel) {
    QTemporaryFile tymczasowy(cel + QStringLiteral(".XXXXXX"));
    if (!tymczasowy.open())
        return Blad(tymczasowy.errorString());
    tymczasowy.close();
    // A temporary file is private to its owner; the copy gets the
    // permissions of the file it copies.
    QFile::setPermissions(tymczasowy.fileName(), QFileInfo(plikDanych).permissions());

    TUchwytBazy wlasne;
    if (!zrodlo) {
        sqlite3* surowy = nullptr;
        const int otwarcie =
            sqlite3_open_v2(plikDanych.toUtf8().constData(), &surowy, SQLITE_OPEN_READONLY, nullptr);
        wlasne.reset(surowy);
        if (otwarcie != SQLITE_OK)
            return Blad(QString::fromUtf8(wlasne ? sqlite3_errmsg(wlasne.get()) : sqlite3_errstr(otwarcie)));
        sqlite3_busy_timeout(wlasne.get(), 3000);
        zrodlo = wlasne.get();
    }
    const TBladKopii blad = SkopiujStrony(zrodlo, tymczasowy.fileName());
    if (blad.Wystapil)
        return blad;

    std::error_code bladPrzeniesienia;
    std::filesystem::rename(tymczasowy.fileName().toStdU16String(), cel.toStdU16String(), bladPrzeniesienia);
    if (bladPrzeniesienia)
        return Blad(QString::fromLocal8Bit(bladPrzeniesienia.message()));
    tymczasowy.setAutoRemove(false);
    return {};
}

}  // namespace

QString TProjektDB::UtworzKopieBazyDanych(const QString& folderKopiiBazyDanych) {
    const QString brakUprawnien =
        QStringLiteral(
            "Nie udało się utworzyć kopii bazy danych, nie masz do tego odpowiednich uprawnień. Upewnij "
            "się że program ") +
        TytulAplikacji() + QStringLiteral("został uruchomiony z prawami administratora !!!");
    try {
        const QString plik = fPlikiDB ? fPlikiDB->DataFile() : QString();
        if (!fPlikiDB || !QFileInfo(plik).isFile())
            return QStringLiteral("Plik bazy danych nie istnieje, kopia nie została utworzona !!!");

        const QString folder = FolderZUkosnikiem(
            JestPustyTekst(folderKopiiBazyDanych) ? QFileInfo(plik).path() : folderKopiiBazyDanych);
        if (!QFileInfo(folder).isDir()) {
            // Without its final separator: some libraries report a folder
            // made from "a/b/" as not made.
            const QString bezUkosnika = folder.size() > 1 ? folder.chopped(1) : folder;
            std::error_code blad;
            std::filesystem::create_directories(bezUkosnika.toStdU16String(), blad);
            if (!QFileInfo(folder).isDir()) {
                QString komunikat =
                    QStringLiteral(
                        "Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!\rFolder ten "
                        "to: ") +
                    folder;
                if (blad)
                    komunikat += QLatin1Char('\r') + QString::fromLocal8Bit(blad.message());
                return komunikat;
            }
        }

        if (SprawdzCzyTylkoDoOdczytu(folder))
            return QStringLiteral(
                       "Nie masz uprawnień do zapisu w folderze, w którym tworzona będzie kopia bazy "
                       "danych !!!\rFolder ten to: ") +
                   folder;

        if (!fKolekcje || !fKolekcje->GetKolekcjeZawierajaDane())
            return QStringLiteral("Baza danych jest pusta, kopia nie została utworzona !!!");

        const QString cel = folder + NazwaKopii(plik, QDateTime::currentDateTime());
        const TBladKopii blad = UtworzKopie(fDataBase.Uchwyt(), plik, cel);
        if (blad.Wystapil)
            return blad.Komunikat.isEmpty() ? brakUprawnien
                                            : brakUprawnien + QLatin1Char('\r') + blad.Komunikat;
        return QStringLiteral("Plik bazy danych został skopiowany !!!\r\nKopia znajduje się w następującej "
                              "lokalizacji:\r\n") +
               cel;
    } catch (const std::exception& e) {
        return brakUprawnien + QLatin1Char('\r') + QString::fromUtf8(e.what());
    } catch (...) {
        return brakUprawnien;
    }
}
