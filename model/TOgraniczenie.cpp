/*
 * Prepares a yearly limit for one expense category, starting from the current date.
 */
#include "TOgraniczenie.h"

TOgraniczenie::TOgraniczenie() {
    Clear();
}

TOgraniczenie::TOgraniczenie(int32_t aIdKategoriiWydatku, double aMaxMiesiac, double aMaxRok, uint16_t aRok,
                             TTypModyfikacji aModyfikacja) {
    Clear();
    fIdKategoriiWydatku = aIdKategoriiWydatku;
    fMaxMiesiac = aMaxMiesiac;
    fMaxRok = aMaxRok;
    fRok = aRok;
    fZmiany = aModyfikacja;
}

void TOgraniczenie::Clear() {
    fId = -1;
    fIdKategoriiWydatku = -1;
    fMaxMiesiac = 0;
    fMaxRok = 0;
    fData = Now();
    fZmiany = TTypModyfikacji::BezZmian;
    // Read from fData, so it must follow that assignment; the longer constructor then replaces
    // fRok but leaves fData at now.
    fRok = static_cast<uint16_t>(YearOf(fData));
}
