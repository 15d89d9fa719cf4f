/*
 * Stores the monthly and yearly maximum of an expense category together with the year they apply
 * to. The date and the year are separate state: Clear derives fRok from the current date, but
 * afterwards neither setter updates the other, so they can differ. The other setters do not touch
 * fZmiany, which the caller sets through SetZmiany.
 */
#pragma once

#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <cstdint>

// A spending limit of one expense category in one calendar year (table
// "Ograniczenia"). Both maxima 0 means no limit at all.
class TOgraniczenie {
public:
    TOgraniczenie();
    // Id stays -1 until the table is saved and reloaded.
    TOgraniczenie(int32_t aIdKategoriiWydatku, double aMaxMiesiac, double aMaxRok, uint16_t aRok,
                  TTypModyfikacji aModyfikacja);

    // Leaves both maxima at 0, which is the no-limit state, with no category chosen (-1).
    void Clear();

    int32_t Id() const { return fId; }
    int32_t IdKategoriiWydatku() const { return fIdKategoriiWydatku; }
    double MaxMiesiac() const { return fMaxMiesiac; }
    double MaxRok() const { return fMaxRok; }
    TDateTime Data() const { return fData; }
    TTypModyfikacji Zmiany() const { return fZmiany; }
    uint16_t RokOgraniczenia() const { return fRok; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetIdKategoriiWydatku(int32_t v) {
        if (v != fIdKategoriiWydatku)
            fIdKategoriiWydatku = v;
    }
    void SetMaxMiesiac(double v) {
        if (v != fMaxMiesiac)
            fMaxMiesiac = v;
    }
    void SetMaxRok(double v) {
        if (v != fMaxRok)
            fMaxRok = v;
    }
    // Changing the date keeps fRok; a new year needs SetRokOgraniczenia as well.
    void SetData(TDateTime v) {
        if (v != fData)
            fData = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }
    void SetRokOgraniczenia(uint16_t v) {
        if (v != fRok)
            fRok = v;
    }

private:
    int32_t fId = -1;
    int32_t fIdKategoriiWydatku = -1;
    double fMaxMiesiac = 0;
    double fMaxRok = 0;
    TDateTime fData = 0;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
    uint16_t fRok = 0;
};
