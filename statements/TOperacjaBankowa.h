#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// One booked operation of a bank statement as the bank wrote it.
struct TOperacjaBankowa {
    // The day the bank booked it; the value date where the format has one.
    QDate DataKsiegowania;
    QDate DataWaluty;
    // Money in is positive, money out negative; whole grosze, never a double,
    // so that sums and fingerprints are exact.
    int64_t Grosze = 0;
    QString Waluta;
    QString Tytul;
    QString Kontrahent;
    QString RachunekKontrahenta;
    // The bank's own reference, where the format has one.
    QString Referencja;
    // The bank's name or code of the kind of operation ("Płatność kartą", "020").
    QString Rodzaj;
    // Where it starts in the file, for messages: a line number.
    int64_t Wiersz = 0;
};
