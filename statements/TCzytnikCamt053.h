#pragma once

#include "TWyciag.h"

#include <QString>
#include <vector>

// ISO 20022 camt.053 (version .02 and later): every booked entry of every
// statement, one operation per transaction where an entry holds several.
// Pending, informative and future entries are counted, not read.
class TCzytnikCamt053 {
public:
    // The opening of a file (its first kilobytes, decoded) looks like camt.053.
    static bool Rozpoznaj(const QString& poczatek);
    // Throws EBladWyciagu naming the line and element that cannot be read.
    static std::vector<TWyciag> Czytaj(const QString& sciezka, int* pominieteNiezaksiegowane = nullptr);
};
