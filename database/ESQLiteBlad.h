#pragma once

#include "EBlad.h"

#include <QString>

// An error reported by SQLite. The message names SQLite's own text and the
// statement that failed, so whoever shows it can tell what went wrong where.
class ESQLiteBlad : public EBlad {
public:
    ESQLiteBlad(int kodRozszerzony, const QString& tekstSQLite, const QString& polecenie);
    // A failure the ledger finds in SQLite's results rather than one SQLite
    // reports; the message is shown as it is.
    struct TGotowyKomunikat {};
    ESQLiteBlad(TGotowyKomunikat, int kodRozszerzony, const QString& komunikat, const QString& polecenie);

    // The primary result code (SQLITE_BUSY, SQLITE_CONSTRAINT, ...).
    int Kod() const noexcept { return fKodRozszerzony & 0xff; }
    // The extended result code (SQLITE_CONSTRAINT_UNIQUE, ...).
    int KodRozszerzony() const noexcept { return fKodRozszerzony; }
    const QString& TekstSQLite() const noexcept { return fTekstSQLite; }
    const QString& Polecenie() const noexcept { return fPolecenie; }
    // True when another connection or program held the lock past the busy timeout.
    bool BazaZablokowana() const noexcept;
    // True when the file itself is damaged or unreadable, whatever the statement.
    bool PlikUszkodzony() const noexcept;

    // The cause in Polish, with what the user can do about it; empty for
    // codes whose SQLite text says enough (a constraint, a syntax error).
    static QString OpisPrzyczyny(int kodRozszerzony);
    static QString OpisBrakuPamieci();

private:
    static QString ZbudujKomunikat(int kodRozszerzony, const QString& tekstSQLite, const QString& polecenie);

    int fKodRozszerzony;
    QString fTekstSQLite;
    QString fPolecenie;
};
