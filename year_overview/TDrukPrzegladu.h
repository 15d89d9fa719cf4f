#pragma once

#include "TPrzegladRoku.h"
#include "TUkladDruku.h"

#include <QString>

// The year overview on paper: A4 landscape pages of the table, its header
// repeated on every page, then a small chart of every category with a
// limit; each page numbered.
class TDrukPrzegladu {
public:
    // Writes the whole PDF or, keeping the old file, nothing; the number of
    // pages written, or 0 with the reason in blad (when given).
    static int Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool pokazPozostale,
                      QString* blad = nullptr);
    // The pages as they are printed: the room on an A4 landscape page
    // inside its margins.
    static TUkladDruku Uklad(const TPrzegladRoku& przeglad, bool pokazPozostale);
    static QString NumerStrony(int strona, int stron);
};
