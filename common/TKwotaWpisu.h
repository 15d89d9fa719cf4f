#pragma once

#include <QString>

// An amount as a user types it: a decimal comma or point, blanks as digit
// grouping ("1 234,50"), and the four operations with brackets
// ("12,50+3*2", "100/3"). Each number has at most two decimals; the result
// is rounded to grosze as the ledger rounds and must be above zero.
class TKwotaWpisu {
public:
    struct TWynik {
        bool Poprawna = false;
        double Kwota = 0;
        // Why not, in Polish, short enough to stand beside the field.
        QString Blad;
    };

    static TWynik Policz(const QString& tekst);

    // The largest amount accepted: beyond it a double no longer holds every
    // grosz exactly.
    static constexpr double Najwieksza = 999999999999.99;
};
