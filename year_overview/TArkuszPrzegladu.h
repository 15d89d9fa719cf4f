#pragma once

#include "TPrzegladRoku.h"

#include <QString>

// The year overview as a spreadsheet (.xlsx): the rows and columns of the
// CSV, but the figures as numbers a spreadsheet computes with, amounts in
// złoty with two decimals, the share as a percentage, the header frozen and
// repeated on printed pages, and the marks of the window as cell styles.
class TArkuszPrzegladu {
public:
    // Writes the whole file or, keeping the old one, nothing; false with the
    // reason in blad (when given).
    static bool Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool zPozostalymi,
                       QString* blad = nullptr);
    // The cells' number formats, for whoever reads the file back.
    static const char* FormatKwoty();
    static const char* FormatProcentu();
};
