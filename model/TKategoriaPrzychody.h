#pragma once

#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One income category (table "KategoriePrzychodow"). Usuniety hides the category from
// the lists used for new entries; it is not a deletion.
class TKategoriaPrzychody {
public:
    TKategoriaPrzychody();
    // The weight is taken as a signed number and kept bit for bit.
    TKategoriaPrzychody(int32_t aId, const QString& aOpis, bool aUsuniety, TTypModyfikacji aModyfikacja,
                        int32_t aWaga);

    void Clear();

    int32_t Id() const { return fId; }
    const QString& Opis() const { return fOpis; }
    bool Usuniety() const { return fUsuniety; }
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
    uint32_t fWaga = 2147483647;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
