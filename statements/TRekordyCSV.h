#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

class TZrodloWierszy;

// The records of a CSV file, fields split at the separator outside quotes;
// a quoted field may hold the separator, doubled quotes and line breaks.
class TRekordyCSV {
public:
    TRekordyCSV(TZrodloWierszy& zrodlo, QChar separator) : fZrodlo(zrodlo), fSeparator(separator) {}

    // False at the end of the file. Throws EBladWyciagu for a quote never closed.
    bool Nastepny(QStringList& pola);
    // The line the record last read begins on.
    int64_t Wiersz() const { return fWiersz; }

private:
    TZrodloWierszy& fZrodlo;
    QChar fSeparator;
    int64_t fWiersz = 0;
};
