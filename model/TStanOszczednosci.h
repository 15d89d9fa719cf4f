#pragma once

#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// A snapshot of the total savings balance (table "StanOszczednosci"). Only
// the snapshot operation creates rows, so there is no empty constructor.
class TStanOszczednosci {
public:
    TStanOszczednosci(int32_t aId, double aStan, TDateTime aData, TTypModyfikacji aModyfikacja);

    void Clear();

    int32_t Id() const { return fId; }
    double Stan() const { return fStan; }
    TDateTime Data() const { return fData; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetStan(double v) {
        if (v != fStan)
            fStan = v;
    }
    void SetData(TDateTime v) {
        if (v != fData)
            fData = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

    // Month key of Data; empty when the date cannot be formatted.
    QString Miesiac() const;

private:
    int32_t fId = -1;
    double fStan = 0;
    TDateTime fData = 0;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
