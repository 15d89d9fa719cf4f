/*
 * Carries a category id, a month key and an amount as one value; nothing here ties the three
 * fields to each other.
 */
#pragma once

#include <QString>
#include <cstdint>

// What one expense category spent in one month.
class TWydatekNaMiesiacDlaIDKategorii {
public:
    TWydatekNaMiesiacDlaIDKategorii() = default;
    TWydatekNaMiesiacDlaIDKategorii(int32_t aID, const QString& aMiesiac, double aKwota);

    int32_t IDKategoriiWydatkow() const { return fIDKategoriiWydatkow; }
    // Month key, e.g. 'marzec 2013'.
    const QString& Miesiac() const { return fMiesiac; }
    double Kwota() const { return fKwota; }

    void SetIDKategoriiWydatkow(int32_t v) {
        if (v != fIDKategoriiWydatkow)
            fIDKategoriiWydatkow = v;
    }
    void SetMiesiac(const QString& v) {
        if (v != fMiesiac)
            fMiesiac = v;
    }
    void SetKwota(double v) {
        if (v != fKwota)
            fKwota = v;
    }

private:
    // -1 until the constructor or the setter supplies an id.
    int32_t fIDKategoriiWydatkow = -1;
    // Empty in a default-constructed record, so an empty key means no month was set.
    QString fMiesiac;
    double fKwota = 0;
};
