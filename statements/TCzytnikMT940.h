#pragma once

#include "TWyciag.h"

#include <QString>
#include <QStringList>
#include <vector>

class TZrodloWierszy;

// SWIFT MT940 as Polish banks write it: statements from ":20:" to "-",
// with or without the SWIFT envelope; each ":61:" operation with the ":86:"
// after it, structured (a three-digit code, then subfields behind a
// separator the bank chooses) or free text.
class TCzytnikMT940 {
public:
    // The first lines of a file (blank ones skipped) look like MT940.
    static bool Rozpoznaj(const QStringList& pierwszeWiersze);
    // Throws EBladWyciagu naming the line and field that cannot be read.
    static std::vector<TWyciag> Czytaj(TZrodloWierszy& zrodlo);
};
