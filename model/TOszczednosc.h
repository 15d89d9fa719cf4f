#pragma once

#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One savings entry (table "Oszczednosci"): a pot of money in a savings
// category. The entry that stands for the bank deposits is read-only and
// always reports BezZmian, so a save never writes it.
class TOszczednosc {
public:
    TOszczednosc();
    TOszczednosc(int32_t aId, int32_t aIdKategoriaOszczednosci, double aIle, TDateTime aData,
                 const QString& aKomentarz, uint8_t aTypOszczednosci, TTypModyfikacji aModyfikacja);

    // Resets every field except WagaIdKatOszczednosci.
    void Clear();

    int32_t Id() const { return fId; }
    int32_t IdKategoriaOszczednosci() const { return fIdKategoriaOszczednosci; }
    double Ile() const { return fIle_; }
    TDateTime Data() const { return fData; }
    const QString& Komentarz() const { return fKomentarz; }
    uint32_t WagaIdKatOszczednosci() const { return fWagaIdKatOszczednosci; }
    bool OszczednoscZTabeliLokaty() const { return fOszczednoscZTabeliLokaty; }
    // 1 or 2; a kind 2 entry counts negatively in a debt category.
    uint8_t TypOszczednosci() const { return fTypOszczednosci; }
    bool IsReadOnly() const { return fOszczednoscZTabeliLokaty; }
    // BezZmian for a read-only entry, whatever state is stored.
    TTypModyfikacji GetZmiany() const { return IsReadOnly() ? TTypModyfikacji::BezZmian : fZmiany; }
    TTypModyfikacji Zmiany() const { return GetZmiany(); }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetIdKategoriaOszczednosci(int32_t v) {
        if (v != fIdKategoriaOszczednosci)
            fIdKategoriaOszczednosci = v;
    }
    void SetIle(double v) {
        if (v != fIle_)
            fIle_ = v;
    }
    void SetData(TDateTime v) {
        if (v != fData)
            fData = v;
    }
    void SetKomentarz(const QString& v) {
        if (v != fKomentarz)
            fKomentarz = v;
    }
    void SetWagaIdKatOszczednosci(uint32_t v) { fWagaIdKatOszczednosci = v; }
    void SetOszczednoscZTabeliLokaty(bool v) { fOszczednoscZTabeliLokaty = v; }
    void SetTypOszczednosci(uint8_t v) {
        if (v != fTypOszczednosci)
            fTypOszczednosci = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

    // Month key of Data; empty when the date cannot be formatted.
    QString Miesiac() const;
    uint16_t Rok() const;

private:
    int32_t fId = -1;
    int32_t fIdKategoriaOszczednosci = -1;
    double fIle_ = 0;
    TDateTime fData = 0;
    QString fKomentarz;
    uint32_t fWagaIdKatOszczednosci = 0;
    bool fOszczednoscZTabeliLokaty = false;
    uint8_t fTypOszczednosci = 1;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
