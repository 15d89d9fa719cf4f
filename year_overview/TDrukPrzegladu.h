#pragma once

#include "TPrzegladRoku.h"
#include "TWykresKategorii.h"

#include <QString>

// The year overview on paper: A4 landscape pages of the table (the header
// repeated on every page), then a page with the chart of the chosen
// category when there is one.
class TDrukPrzegladu {
public:
    // Writes the whole PDF or, keeping the old file, nothing; the number of
    // pages written, or 0 with the reason in blad (when given).
    static int Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool pokazPozostale,
                      const TWykresKategorii::TDane* wykres, QString* blad = nullptr);
    // How many table rows one page takes.
    static constexpr int WierszyNaStronie = 30;
};
