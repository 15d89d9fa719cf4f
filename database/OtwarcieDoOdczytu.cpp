/*
 * Opens a SQLite file for reading and runs a first query, so that locks, missing side files and
 * interrupted saves show up at once. OtworzDoOdczytu picks the open mode from the file header and
 * the side files, then falls back to plain read-only, to an immutable open or, if allowed, to
 * recovery. The handle in baza may be set even when an error is returned, so it needs closing then
 * too.
 */
#include "OtwarcieDoOdczytu.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The file format's read and write versions: 2 in WAL mode.
bool WTrybieWal(const QString& plik) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than 20 bytes, an empty one included, counts as not being in WAL mode.
    const QByteArray naglowek = f.read(20);
    return naglowek.size() == 20 && naglowek[18] == 2 && naglowek[19] == 2;
}

bool PlikIstniejeINieJestPusty(const QString& plik) {
    const QFileInfo info(plik);
    return info.exists() && info.size() > 0;
}

// The first read takes the shared lock, where SQLite finds an unfinished save.
int PierwszyOdczyt(sqlite3* baza) {
    sqlite3_stmt* polecenie = nullptr;
    int kod = sqlite3_prepare_v2(baza, "SELECT count(*) FROM sqlite_master", -1, &polecenie, nullptr);
    if (kod == SQLITE_OK) {
        kod = sqlite3_step(polecenie);
        if (kod == SQLITE_ROW || kod == SQLITE_DONE)
            kod = SQLITE_OK;
    }
    sqlite3_finalize(polecenie);
    return kod;
}

int Otworz(const QByteArray& nazwa, int flagi, sqlite3*& baza) {
    baza = nullptr;
    const int kod = sqlite3_open_v2(nazwa.constData(), &baza, flagi, nullptr);
    if (baza) {
        // The comparison with SQLITE_READONLY_ROLLBACK below works only with extended codes on;
        // otherwise the plain SQLITE_READONLY would come back.
        sqlite3_extended_result_codes(baza, 1);
        sqlite3_busy_timeout(baza, 3000);
    }
    return kod;
}

int Otworz(const QString& plik, int flagi, sqlite3*& baza) {
    return Otworz(plik.toUtf8(), flagi, baza);
}

} // namespace

QByteArray AdresPliku(const QString& plik, const QByteArray& parametry) {
    // toEncoded escapes a '?' in the path as %3F, so the one added here starts the parameters.
    return QUrl::fromLocalFile(QFileInfo(plik).absoluteFilePath()).toEncoded() + '?' + parametry;
}

QByteArray AdresNiezmiennegoPliku(const QString& plik) {
    return AdresPliku(plik, QByteArrayLiteral("immutable=1"));
}

bool WalBezDziennika(const QString& plik) {
    return WTrybieWal(plik) && !PlikIstniejeINieJestPusty(plik + QStringLiteral("-wal"));
}

int OtworzDoOdczytu(const QString& plik, bool wycofajNiedokonczonyZapis, sqlite3*& baza) {
    // The last connection to close a WAL file removes -wal and -shm only if it may write, so a
    // file found without them is opened writable and then limited by query_only.
    const bool sprzatajPoSobie = WTrybieWal(plik) && !QFileInfo::exists(plik + QStringLiteral("-wal")) &&
                                 !QFileInfo::exists(plik + QStringLiteral("-shm"));
    bool zapisywalna = sprzatajPoSobie;
    int kod = Otworz(plik, zapisywalna ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, baza);
    if (kod != SQLITE_OK && zapisywalna) {
        sqlite3_close(baza);
        zapisywalna = false;
        kod = Otworz(plik, SQLITE_OPEN_READONLY, baza);
    }
    if (kod != SQLITE_OK)
        return kod;
    if (zapisywalna)
        sqlite3_exec(baza, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    kod = PierwszyOdczyt(baza);
    // The low byte is the primary code: 526, an extended form, gives 14, SQLITE_CANTOPEN. An
    // immutable open skips locking and ignores the log, hence the check that the log holds
    // nothing.
    if ((kod & 0xff) == SQLITE_CANTOPEN && WalBezDziennika(plik)) {
        sqlite3_close(baza);
        kod = Otworz(AdresNiezmiennegoPliku(plik), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, baza);
        return kod == SQLITE_OK ? PierwszyOdczyt(baza) : kod;
    }
    if (kod != SQLITE_READONLY_ROLLBACK || zapisywalna || !wycofajNiedokonczonyZapis)
        return kod;
    // SQLite's own recovery, on a connection that may write.
    sqlite3* wycofujaca = nullptr;
    if (Otworz(plik, SQLITE_OPEN_READWRITE, wycofujaca) != SQLITE_OK ||
        PierwszyOdczyt(wycofujaca) != SQLITE_OK) {
        sqlite3_close(wycofujaca);
        return SQLITE_READONLY_ROLLBACK;
    }
    // The old connection is closed only after recovery succeeded; on failure the caller keeps it.
    sqlite3_close(baza);
    baza = wycofujaca;
    sqlite3_exec(baza, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

QString KomunikatNiedokonczonegoZapisu() {
    const QString program = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("Pennaro")
                                : QCoreApplication::applicationName();
    return QStringLiteral(
               "Plik bazy danych zawiera niedokończony zapis (program zapisujący go został "
               "przerwany), który zostanie wycofany przy najbliższym otwarciu pliku w programie ") +
           program + QStringLiteral(".");
}
