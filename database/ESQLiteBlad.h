#pragma once

#include "EBlad.h"

#include <QString>

// An error reported by SQLite. The message names SQLite's own text and the
// statement that failed, so whoever shows it can tell what went wrong where.
class ESQLiteBlad : public EBlad {
public:
    ESQLiteBlad(int kodRozszerzony, const QString& tekstSQLite, const QString& polecenie);

    // The primary result code (SQLITE_BUSY, SQLITE_CONSTRAINT, ...).
    int Kod() const noexcept { return fKodRozszerzony & 0xff; }
    // The extended result code (SQLITE_CONSTRAINT_UNIQUE, ...).
    int KodRozszerzony() const noexcept { return fKodRozszerzony; }
    const QString& TekstSQLite() const noexcept { return fTekstSQLite; }
    const QString& Polecenie() const noexcept { return fPolecenie; }
    // True when another connection or program held the lock past the busy timeout.
    bool BazaZablokowana() const noexcept;

private:
    static QString ZbudujKomunikat(int kodRozszerzony, const QString& tekstSQLite,
                                   const QString& polecenie);

    int fKodRozszerzony;
    QString fTekstSQLite;
    QString fPolecenie;
};
