/*
 * Fills and resets one balance snapshot; the constructor runs Clear and then overwrites all four
 * fields, so Clear's clock reading does not survive it.
 */
#include "TStanOszczednosci.h"

#include "FunkcjeWspolne.h"

TStanOszczednosci::TStanOszczednosci(int32_t aId, double aStan, TDateTime aData,
                                     TTypModyfikacji aModyfikacja) {
    Clear();
    fId = aId;
    fStan = aStan;
    fData = aData;
    fZmiany = aModyfikacja;
}

void TStanOszczednosci::Clear() {
    fId = -1;
    fStan = 0;
    fData = Now();
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TStanOszczednosci::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}
