#pragma once

#include "TProfilCSV.h"
#include "TWyciag.h"

#include <QStringList>
#include <vector>

class TZrodloWierszy;

// A bank's CSV read with its profile: the header found after any
// letterhead, each record after it an operation until the data ends (a
// blank record followed by lines that are not operations, such as totals).
class TCzytnikCSV {
public:
    // Records looked at for the header.
    static constexpr int WierszeNaglowka = 50;

    // The first of `profile` whose header stands among the file's first
    // records, or -1; `pierwszy` receives the first non-empty record split
    // at the commonest separator (given in `separator`), for a mapping of an
    // unknown layout.
    static int Rozpoznaj(TZrodloWierszy& zrodlo, const std::vector<TProfilCSV>& profile,
                         QStringList* pierwszy = nullptr, QChar* separator = nullptr);
    // Throws EBladWyciagu naming the line and column that cannot be read.
    static TWyciag Czytaj(TZrodloWierszy& zrodlo, const TProfilCSV& profil);
};
