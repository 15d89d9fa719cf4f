/*
 * Fills a savings category with defaults or with given values; both constructors start from Clear.
 */
#include "TKategoriaOszczednosci.h"

TKategoriaOszczednosci::TKategoriaOszczednosci() {
    Clear();
}

TKategoriaOszczednosci::TKategoriaOszczednosci(int32_t aId, const QString& aOpis, bool aUsuniety,
                                               bool aMoznaZaplacic, bool aCharakterDlugu,
                                               TTypModyfikacji aModyfikacja, int32_t aWaga) {
    Clear();
    fId = aId;
    fOpis = aOpis;
    fUsuniety = aUsuniety;
    fMoznaZaplacic = aMoznaZaplacic;
    fCharakterDlugu = aCharakterDlugu;
    fZmiany = aModyfikacja;
    // A negative weight wraps modulo 2^32: -1 is kept as 4294967295, and Waga() returns it in that
    // form.
    fWaga = static_cast<uint32_t>(aWaga);
}

void TKategoriaOszczednosci::Clear() {
    fId = -1;
    fOpis.clear();
    fUsuniety = true;
    fMoznaZaplacic = false;
    fCharakterDlugu = false;
    fWaga = 2147483647;
    fZmiany = TTypModyfikacji::BezZmian;
}
