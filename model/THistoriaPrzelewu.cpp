/*
 * Builds and resets a transfer record and derives its month key from the stored date.
 */
#include "THistoriaPrzelewu.h"

#include "FunkcjeWspolne.h"

THistoriaPrzelewu::THistoriaPrzelewu(int32_t aId, double aIle, int32_t aIdKategoriaOszczednosciFROM,
                                     int32_t aIdKategoriaOszczednosciTO, TDateTime aData,
                                     const QString& aKomentarz, TTypModyfikacji aModyfikacja) {
    // Resetting first gives the fields a defined state; the arguments then replace every one of
    // them, so the Now() that Clear puts into fData does not survive construction.
    Clear();
    fId = aId;
    fKwota = aIle;
    fIdKategoriaOszczednosciFROM = aIdKategoriaOszczednosciFROM;
    fIdKategoriaOszczednosciTO = aIdKategoriaOszczednosciTO;
    fData = aData;
    fKomentarz = aKomentarz;
    fZmiany = aModyfikacja;
}

void THistoriaPrzelewu::Clear() {
    fId = -1;
    fKwota = 0;
    fIdKategoriaOszczednosciFROM = -1;
    fIdKategoriaOszczednosciTO = -1;
    fData = Now();
    fKomentarz.clear();
    fZmiany = TTypModyfikacji::BezZmian;
}

QString THistoriaPrzelewu::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}
