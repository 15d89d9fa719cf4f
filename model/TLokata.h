#pragma once

#include "TDateTime.h"
#include "TJednostkaOkresu.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

class THarmonogramLokatyBankowej;

// A bank deposit held by the household (table "Lokaty").
class TLokata {
public:
    TLokata();
    TLokata(int32_t aId, const QString& aNazwa, double aKwota, TDateTime aDataRozpoczecia,
            uint16_t aOkresLokaty, TJednostkaOkresu aJednostkaLokaty, int32_t aIdHarmonogramLokaty,
            bool aAktywna, TTypModyfikacji aModyfikacja);

    void Clear();

    int32_t Id() const { return fId; }
    const QString& Nazwa() const { return fNazwa; }
    double Kwota() const { return fKwota; }
    TDateTime DataRozpoczecia() const { return fDataRozpoczecia; }
    uint16_t OkresLokaty() const { return fOkresLokaty; }
    TJednostkaOkresu JednostkaLokaty() const { return fJednostkaLokaty; }
    int32_t IdHarmonogramLokaty() const { return fIdHarmonogramLokaty; }
    bool Aktywna() const { return fAktywna; }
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
    void SetDataRozpoczecia(TDateTime v) {
        if (v != fDataRozpoczecia)
            fDataRozpoczecia = v;
    }
    void SetOkresLokaty(uint16_t v) {
        if (v != fOkresLokaty)
            fOkresLokaty = v;
    }
    void SetJednostkaLokaty(TJednostkaOkresu v) {
        if (v != fJednostkaLokaty)
            fJednostkaLokaty = v;
    }
    void SetIdHarmonogramLokaty(int32_t v) {
        if (v != fIdHarmonogramLokaty)
            fIdHarmonogramLokaty = v;
    }
    void SetAktywna(bool v) {
        if (v != fAktywna)
            fAktywna = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

    // Start date plus the term in calendar units; 0 for an unknown unit.
    TDateTime SzacowanaDataZakonczenia() const;
    // Whole days from the start to the estimated end.
    uint32_t OkresLokatyWDniach() const;
    // 2147483647 when not active; while running, the whole days left plus 1;
    // afterwards 0 or minus the whole days since the end.
    int32_t IloscDniDoZakonczenia() const;
    int32_t IloscDniDoZakonczenia(TDateTime teraz) const;
    bool Zakonczona() const;
    bool Zakonczona(TDateTime teraz) const;
    // The term with its unit word ('1 miesiąc').
    QString OkresLokatyString() const;

    // Net profit (after 19 % tax) of this deposit under the offer, interest
    // capitalised per the offer's periods on a 360-day year. Stores the
    // number of capitalisation periods in the offer. 0 without an offer.
    double ObliczSzacowanyZyskZLokaty(THarmonogramLokatyBankowej* harmonogram) const;

private:
    int32_t fId = -1;
    QString fNazwa;
    double fKwota = 0;
    TDateTime fDataRozpoczecia = 0;
    uint16_t fOkresLokaty = 0;
    TJednostkaOkresu fJednostkaLokaty = TJednostkaOkresu::Brak;
    int32_t fIdHarmonogramLokaty = -1;
    bool fAktywna = false;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
