/*
 * Holds a savings category as plain values with a getter and a setter for each. A setter writes
 * when the value differs and does not update fZmiany, so marking a record as changed is up to the
 * caller through SetZmiany. The defaults describe an entry with id -1 that is flagged Usuniety, so
 * a default-built category needs SetUsuniety(false) to lose that flag.
 */
#pragma once

#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One savings category (table "KategorieOszczednosci").
class TKategoriaOszczednosci {
public:
    TKategoriaOszczednosci();
    // The weight is taken as a signed number and kept bit for bit.
    TKategoriaOszczednosci(int32_t aId, const QString& aOpis, bool aUsuniety, bool aMoznaZaplacic,
                           bool aCharakterDlugu, TTypModyfikacji aModyfikacja, int32_t aWaga);

    void Clear();

    int32_t Id() const { return fId; }
    const QString& Opis() const { return fOpis; }
    bool Usuniety() const { return fUsuniety; }
    // Expenses may be paid from this category.
    bool MoznaZaplacic() const { return fMoznaZaplacic; }
    // The category is a debt (column "Dlug").
    bool CharakterDlugu() const { return fCharakterDlugu; }
    uint32_t Waga() const { return fWaga; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetOpis(const QString& v) {
        if (v != fOpis)
            fOpis = v;
    }
    void SetUsuniety(bool v) {
        if (v != fUsuniety)
            fUsuniety = v;
    }
    void SetMoznaZaplacic(bool v) {
        if (v != fMoznaZaplacic)
            fMoznaZaplacic = v;
    }
    void SetCharakterDlugu(bool v) {
        if (v != fCharakterDlugu)
            fCharakterDlugu = v;
    }
    // Takes the unsigned form; a negative weight has to be cast the way the constructor does it.
    void SetWaga(uint32_t v) {
        if (v != fWaga)
            fWaga = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

private:
    int32_t fId = -1;
    QString fOpis;
    bool fUsuniety = true;
    bool fMoznaZaplacic = false;
    bool fCharakterDlugu = false;
    // The largest int32_t, so the default also passes through the signed constructor argument
    // unchanged.
    uint32_t fWaga = 2147483647;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
