#pragma once

#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// A one-off planned payment (table "Plany").
class TPlan {
public:
    TPlan();
    TPlan(int32_t aId, const QString& aNazwa, int32_t aIdKategorii, double aKwota, TDateTime aData,
          const QString& aKomentarz, TTypModyfikacji aModyfikacja, int8_t aTypPlanu);

    void Clear();

    int32_t Id() const { return fId; }
    const QString& Nazwa() const { return fNazwa; }
    double Kwota() const { return fKwota; }
    int32_t IdKategorii() const { return fIdKategorii; }
    bool Wykonany() const { return fWykonany; }
    bool DodanyDoKolekcji() const { return fDodanyDoKolekcji; }
    // 0 expense plan, 1 income plan, -1 none.
    int8_t TypPlanu() const { return fTypPlanu; }
    TDateTime Data() const { return fData; }
    const QString& Komentarz() const { return fKomentarz; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetNazwa(const QString& v) {
        if (v != fNazwa)
            fNazwa = v;
    }
    void SetKwota(double v) {
        if (v != fKwota)
            fKwota = v;
    }
    void SetIdKategorii(int32_t v) {
        if (v != fIdKategorii)
            fIdKategorii = v;
    }
    void SetWykonany(bool v) {
        if (v != fWykonany)
            fWykonany = v;
    }
    void SetDodanyDoKolekcji(bool v) {
        if (v != fDodanyDoKolekcji)
            fDodanyDoKolekcji = v;
    }
    void SetTypPlanu(int8_t v) {
        if (v != fTypPlanu)
            fTypPlanu = v;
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

    QString TypPlanuStr() const;
    // Month key of Data; empty when the date cannot be formatted.
    QString Miesiac() const;
    uint16_t Rok() const;

    // Days until Data, to hundredths; negative once Data has passed.
    double IloscDniDoWykonania() const;
    double IloscDniDoWykonania(TDateTime teraz) const;

    // 0 done, 3 overdue (Data more than 1 ms in the past), 2 pending.
    int PobierzStatusPlanu() const;
    int PobierzStatusPlanu(TDateTime teraz) const;

    // Listing group: -1 done, 0 today, 1 later or earlier this month,
    // 2 another month.
    int32_t IdGrupy() const;
    int32_t IdGrupy(TDateTime teraz) const;

private:
    int32_t fId = -1;
    QString fNazwa;
    double fKwota = 0;
    int32_t fIdKategorii = -1;
    bool fWykonany = false;
    bool fDodanyDoKolekcji = false;
    int8_t fTypPlanu = -1;
    TDateTime fData = 0;
    QString fKomentarz;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
