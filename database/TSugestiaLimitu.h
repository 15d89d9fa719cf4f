#pragma once

#include <QString>

#include <cstdint>

class TProjektDB;

// Sets a category's monthly limit for a year to a suggested amount and saves
// the limits the ledger's own way: one transaction, only the changed record.
// The yearly limit follows (12 × the new monthly one) only where it was
// derived from the monthly one; a category without a limit record gets one
// with no yearly limit.
class TSugestiaLimitu {
public:
    // True when saved; otherwise memory is as it was and blad says why.
    static bool Zastosuj(TProjektDB& projekt, int32_t idKategorii, uint16_t rok, double kwota, QString& blad);
    // Whether the yearly limit was derived from the monthly one: twelve
    // months of it, to the grosz.
    static bool RocznyPochodny(double maxMiesiac, double maxRok);
};
