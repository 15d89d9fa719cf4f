/*
 * Keeps one transfer in memory as an amount, a date, a comment and the ids of two categories. The
 * change mark fZmiany is plain data here: the other setters leave it alone, so code that edits a
 * record also has to call SetZmiany for the edit to show in it. Setters store what they get
 * without checks, and nothing stops both category ids from being equal.
 */
#pragma once

#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One transfer of money between two savings categories (table
// "HistoriaPrzelewow").
class THistoriaPrzelewu {
public:
    THistoriaPrzelewu(int32_t aId, double aIle, int32_t aIdKategoriaOszczednosciFROM,
                      int32_t aIdKategoriaOszczednosciTO, TDateTime aData, const QString& aKomentarz,
                      TTypModyfikacji aModyfikacja);

    // Both category ids become -1 and the date becomes the current moment, not the 0 of the member
    // initialiser.
    void Clear();

    int32_t Id() const { return fId; }
    double Ile() const { return fKwota; }
    int32_t IdKategoriaOszczednosciFROM() const { return fIdKategoriaOszczednosciFROM; }
    int32_t IdKategoriaOszczednosciTO() const { return fIdKategoriaOszczednosciTO; }
    TDateTime Data() const { return fData; }
    const QString& Komentarz() const { return fKomentarz; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    // Compared exactly, so even a difference below one hundredth is stored.
    void SetIle(double v) {
        if (v != fKwota)
            fKwota = v;
    }
    void SetIdKategoriaOszczednosciFROM(int32_t v) {
        if (v != fIdKategoriaOszczednosciFROM)
            fIdKategoriaOszczednosciFROM = v;
    }
    void SetIdKategoriaOszczednosciTO(int32_t v) {
        if (v != fIdKategoriaOszczednosciTO)
            fIdKategoriaOszczednosciTO = v;
    }
    void SetData(TDateTime v) {
        if (v != fData)
            fData = v;
    }
    void SetKomentarz(const QString& v) {
        if (v != fKomentarz)
            fKomentarz = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

    // Month key of Data; empty when the date cannot be formatted.
    QString Miesiac() const;

private:
    int32_t fId = -1;
    double fKwota = 0;
    int32_t fIdKategoriaOszczednosciFROM = -1;
    int32_t fIdKategoriaOszczednosciTO = -1;
    TDateTime fData = 0;
    QString fKomentarz;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
