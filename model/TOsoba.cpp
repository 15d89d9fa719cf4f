/*
 * Resets or fills a person record and joins the two names for display.
 */
#include "TOsoba.h"

TOsoba::TOsoba() {
    Clear();
}

TOsoba::TOsoba(int32_t aId, const QString& aImie, const QString& aNazwisko, const QString& aPseudonim,
               const QString& aAdres, const QString& aTelefon, bool aUsuniety, TTypModyfikacji aModyfikacja,
               int32_t aWaga) {
    Clear();
    fId = aId;
    fImie = aImie;
    fNazwisko = aNazwisko;
    fPseudonim = aPseudonim;
    fAdres = aAdres;
    fTelefon = aTelefon;
    fUsuniety = aUsuniety;
    fZmiany = aModyfikacja;
    // -1 turns into 4294967295; the bits are unchanged.
    fWaga = static_cast<uint32_t>(aWaga);
}

void TOsoba::Clear() {
    fId = -1;
    fImie.clear();
    fNazwisko.clear();
    fPseudonim.clear();
    fAdres.clear();
    fTelefon.clear();
    fWaga = 2147483647;
    fZmiany = TTypModyfikacji::BezZmian;
    fUsuniety = true;
}

QString TOsoba::ImieINazwisko() const {
    // The blank is added even when a name is empty, so a cleared person gives ' ' and a missing
    // surname leaves a trailing blank.
    return fImie + QLatin1Char(' ') + fNazwisko;
}
