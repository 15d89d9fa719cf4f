#pragma once

#include <QString>

// The grid's columns in the order the grid holds them; the last two are
// never shown (the overall average feeds the footer, the year groups rows).
enum class TKolumnaSiatki { Miesiac = 0, Kwota = 1, Max = 2, Srednia = 3, Rok = 4 };
inline constexpr int IloscKolumnSiatki = 5;

enum class TRodzajWierszaSiatki { NaglowekRoku, Miesiac, Podsumowanie, Stopka };

// One row of the monthly expense grid as values; the cell texts are made
// from them when the grid asks.
struct TWierszSiatki {
    TRodzajWierszaSiatki rodzaj = TRodzajWierszaSiatki::Miesiac;
    // The month key of a month row; the year text ("Rok 2013") of every row
    // but the footer.
    QString miesiac;
    QString rok;
    // Month row: the category's sum in the month, whether it is the largest
    // one, and the overall average per month.
    double kwota = 0;
    bool max = false;
    double srednia = 0;
    // Summary row: the year's total, average per month and largest month;
    // footer: the total, the overall average per month and the month count.
    double suma = 0;
    double maksimum = 0;
    int miesiace = 0;
};
