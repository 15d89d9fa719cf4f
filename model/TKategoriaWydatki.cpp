/*
 * Sets up an expense category, either with the defaults of Clear or with given values laid over
 * them.
 */
#include "TKategoriaWydatki.h"

TKategoriaWydatki::TKategoriaWydatki() {
    Clear();
}

TKategoriaWydatki::TKategoriaWydatki(int32_t aId, const QString& aOpis, bool aUsuniety,
                                     TTypModyfikacji aModyfikacja, int32_t aWaga) {
    Clear();
    fId = aId;
    fOpis = aOpis;
    fUsuniety = aUsuniety;
    fZmiany = aModyfikacja;
    // Wraps for negative input: -1 becomes 4294967295.
    fWaga = static_cast<uint32_t>(aWaga);
}

void TKategoriaWydatki::Clear() {
    fId = -1;
    fOpis.clear();
    fUsuniety = true;
    fWaga = 2147483647;
    fZmiany = TTypModyfikacji::BezZmian;
}
