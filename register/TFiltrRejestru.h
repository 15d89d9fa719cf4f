#pragma once

#include "TDateTime.h"

#include <QString>
#include <cstdint>
#include <limits>

// Which rows the register shows: a date range, one category, one person, a
// text in the comment. An empty filter shows every row.
struct TFiltrRejestru {
    enum class TRodzaj { Wszystkie, Wydatki, Przychody };

    // [Od, Do): from the first moment of the first day to the first moment
    // after the last.
    TDateTime Od = -std::numeric_limits<double>::infinity();
    TDateTime Do = std::numeric_limits<double>::infinity();
    // With a category chosen, only rows of its kind.
    TRodzaj Rodzaj = TRodzaj::Wszystkie;
    int32_t IdKategorii = -1;
    int32_t IdOsoby = -1;
    // Case ignored.
    QString Tekst;
};
