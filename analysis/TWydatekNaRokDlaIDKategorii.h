/*
 * Carries a category id, a year as a number and an amount as one value, with no check between
 * them.
 */
#pragma once

#include <cstdint>

// What one expense category spent in one year.
class TWydatekNaRokDlaIDKategorii {
public:
    TWydatekNaRokDlaIDKategorii() = default;
    TWydatekNaRokDlaIDKategorii(int32_t aID, uint16_t aRok, double aKwota);

    int32_t IDKategoriiWydatkow() const { return fIDKategoriiWydatkow; }
    uint16_t Rok() const { return fRok; }
    double Kwota() const { return fKwota; }

    void SetIDKategoriiWydatkow(int32_t v) {
        if (v != fIDKategoriiWydatkow)
            fIDKategoriiWydatkow = v;
    }
    void SetRok(uint16_t v) {
        if (v != fRok)
            fRok = v;
    }
    void SetKwota(double v) {
        if (v != fKwota)
            fKwota = v;
    }

private:
    // -1 until the constructor or the setter supplies an id.
    int32_t fIDKategoriiWydatkow = -1;
    // 0 means no year was set.
    uint16_t fRok = 0;
    double fKwota = 0;
};
