/*
 * Opens the file read-only, runs SQLite's integrity check and sorts the outcome by one running
 * code. A failed open skips the query and its loop, and the code that ends the loop decides
 * between the collected rows and an error message.
 */
#include "TSpojnoscBazyDanych.h"

#include "OtwarcieDoOdczytu.h"

#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace {

struct TZamknij {
    void operator()(sqlite3* baza) const noexcept { sqlite3_close_v2(baza); }
};

// A damaged file may already fail while the check prepares or steps; what
// SQLite says then is the finding.
bool JestUszkodzeniem(int kod) {
    // Extended codes keep the primary one in the low byte: 779 (11 + 3 * 256) still counts as
    // SQLITE_CORRUPT, which is 11.
    return (kod & 0xff) == SQLITE_CORRUPT || (kod & 0xff) == SQLITE_NOTADB;
}

} // namespace

TSpojnoscBazyDanych::TWynik TSpojnoscBazyDanych::Sprawdz(const QString& plik, QStringList& problemy) {
    problemy.clear();
    const QFileInfo info(plik);
    if (!info.exists())
        return TWynik::BrakPliku;
    if (!info.isFile()) {
        problemy =
            QStringList{QStringLiteral("Podana ścieżka nie jest zwykłym plikiem (to folder, urządzenie "
                                       "lub potok), więc nie może być plikiem z danymi.")};
        return TWynik::BladOdczytu;
    }
    sqlite3* surowy = nullptr;
    int kod = OtworzDoOdczytu(plik, false, surowy);
    // Takes the handle before the next return, because SQLite can hand one back even when opening
    // fails.
    const std::unique_ptr<sqlite3, TZamknij> baza(surowy);
    if (kod == SQLITE_READONLY_ROLLBACK) {
        problemy = QStringList{KomunikatNiedokonczonegoZapisu()};
        return TWynik::BladOdczytu;
    }
    sqlite3_stmt* polecenie = nullptr;
    if (kod == SQLITE_OK)
        kod = sqlite3_prepare_v2(baza.get(), "PRAGMA integrity_check(100)", -1, &polecenie, nullptr);
    while (kod == SQLITE_OK && (kod = sqlite3_step(polecenie)) == SQLITE_ROW) {
        const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(polecenie, 0));
        problemy.append(QString::fromUtf8(tekst, sqlite3_column_bytes(polecenie, 0)));
        // Without this the loop condition would end the reading after the first row.
        kod = SQLITE_OK;
    }
    // Copied before the finalize, since the message belongs to the connection and later calls may
    // overwrite it.
    const QString blad = kod == SQLITE_DONE
                             ? QString()
                             : QString::fromUtf8(baza ? sqlite3_errmsg(baza.get()) : sqlite3_errstr(kod));
    sqlite3_finalize(polecenie);
    if (kod != SQLITE_DONE) {
        problemy = QStringList{blad};
        return JestUszkodzeniem(kod) ? TWynik::Uszkodzona : TWynik::BladOdczytu;
    }
    // A sound database answers with exactly one row, "ok", which is not a problem to report.
    if (problemy == QStringList{QStringLiteral("ok")}) {
        problemy.clear();
        return TWynik::Spojna;
    }
    return TWynik::Uszkodzona;
}
