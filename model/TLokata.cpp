/*
 * Computes when a bank deposit ends, how many days it still has and what it should earn under an
 * offer. End date and days left follow the calendar, while the profit estimate counts 30-day
 * months and 360-day years, so the two lengths of one deposit can differ. Zakonczona builds on
 * IloscDniDoZakonczenia, which builds on SzacowanaDataZakonczenia; the overloads taking teraz let
 * a caller use one fixed moment instead of Now().
 */
#include "TLokata.h"

#include "FunkcjeWspolne.h"
#include "THarmonogramLokatyBankowej.h"

TLokata::TLokata() {
    Clear();
}

TLokata::TLokata(int32_t aId, const QString& aNazwa, double aKwota, TDateTime aDataRozpoczecia,
                 uint16_t aOkresLokaty, TJednostkaOkresu aJednostkaLokaty, int32_t aIdHarmonogramLokaty,
                 bool aAktywna, TTypModyfikacji aModyfikacja) {
    Clear();
    fId = aId;
    fNazwa = aNazwa;
    fKwota = aKwota;
    fDataRozpoczecia = aDataRozpoczecia;
    fOkresLokaty = aOkresLokaty;
    fJednostkaLokaty = aJednostkaLokaty;
    fIdHarmonogramLokaty = aIdHarmonogramLokaty;
    fAktywna = aAktywna;
    fZmiany = aModyfikacja;
}

void TLokata::Clear() {
    fId = -1;
    fNazwa.clear();
    fKwota = 0;
    fDataRozpoczecia = Now();
    fOkresLokaty = 0;
    fJednostkaLokaty = TJednostkaOkresu::Brak;
    fIdHarmonogramLokaty = -1;
    fAktywna = false;
    fZmiany = TTypModyfikacji::BezZmian;
}

TDateTime TLokata::SzacowanaDataZakonczenia() const {
    switch (fJednostkaLokaty) {
    case TJednostkaOkresu::Dni:
        return DodajDni(fOkresLokaty, fDataRozpoczecia);
    case TJednostkaOkresu::Tygodnie:
        return DodajTygodnie(fOkresLokaty, fDataRozpoczecia);
    case TJednostkaOkresu::Miesiace:
        return DodajMiesiace(fOkresLokaty, fDataRozpoczecia);
    case TJednostkaOkresu::Lata:
        return DodajLata(fOkresLokaty, fDataRozpoczecia);
    default:
        return 0;
    }
}

// Calendar length: one month from 1 January is 31 days, though the profit estimate takes 30.
uint32_t TLokata::OkresLokatyWDniach() const {
    return static_cast<uint32_t>(DaysBetween(fDataRozpoczecia, SzacowanaDataZakonczenia()));
}

int32_t TLokata::IloscDniDoZakonczenia() const {
    return IloscDniDoZakonczenia(Now());
}

int32_t TLokata::IloscDniDoZakonczenia(TDateTime teraz) const {
    if (!fAktywna)
        return 2147483647;
    const TDateTime koniec = SzacowanaDataZakonczenia();
    // The added 1 keeps a running deposit above zero: with six hours left DaysBetween gives 0 and
    // the result is 1. At the exact end, and during the first day after it, the result is 0.
    if (CompareDateTime(teraz, koniec) < 0)
        return static_cast<int32_t>(DaysBetween(teraz, koniec) + 1);
    return static_cast<int32_t>(-DaysBetween(koniec, teraz));
}

bool TLokata::Zakonczona() const {
    return Zakonczona(Now());
}

bool TLokata::Zakonczona(TDateTime teraz) const {
    // Activity is tested first because an inactive deposit reports 2147483647 days, which would
    // read as still running.
    return !fAktywna || IloscDniDoZakonczenia(teraz) <= 0;
}

QString TLokata::OkresLokatyString() const {
    return OkresZJednostka(fOkresLokaty, fJednostkaLokaty);
}

namespace {

// Days per unit on the 360-day banking year; 0 for an unknown unit.
double DniWJednostce(TJednostkaOkresu jednostka) {
    switch (jednostka) {
    case TJednostkaOkresu::Dni:
        return 1;
    case TJednostkaOkresu::Tygodnie:
        return 7;
    case TJednostkaOkresu::Miesiace:
        return 30;
    case TJednostkaOkresu::Lata:
        return 360;
    default:
        return 0;
    }
}

bool JednostkaZnana(TJednostkaOkresu jednostka) {
    const auto wartosc = static_cast<int8_t>(jednostka);
    return wartosc >= -1 && wartosc <= 3;
}

} // namespace

double TLokata::ObliczSzacowanyZyskZLokaty(THarmonogramLokatyBankowej* harmonogram) const {
    if (harmonogram == nullptr)
        return 0;

    const double n = fOkresLokaty * DniWJednostce(fJednostkaLokaty);

    // Period length p (0: one period over the whole term) and period count c.
    double p = 0;
    double c = 0;
    bool naliczaOdsetki = true;
    switch (harmonogram->Kapitalizacja()) {
    case TKapitalizacja::Dzienna:
        p = 1;
        // For a unit outside the enum n is 0, yet the raw term is recorded as the period count;
        // Brak passes as known and records 0.
        c = JednostkaZnana(fJednostkaLokaty) ? n : fOkresLokaty;
        break;
    case TKapitalizacja::Miesieczna:
        p = 30;
        c = n / 30;
        break;
    case TKapitalizacja::Kwartalna:
        p = 90;
        c = n / 90;
        break;
    case TKapitalizacja::Polroczna:
        p = 180;
        c = n / 180;
        break;
    case TKapitalizacja::Roczna:
        p = 360;
        c = n / 360;
        break;
    case TKapitalizacja::PoOkresieUmowy:
        p = 0;
        c = 1;
        break;
    default:
        // No capitalisation data: no periods, so no interest at all.
        naliczaOdsetki = false;
        break;
    }
    // Stored before the early return, so an offer without capitalisation data gets 0 periods. The
    // count may be fractional: 100 days by quarters is 100 / 90, about 1.11.
    harmonogram->SetIloscOkresowKapitalizacji(c);
    if (!naliczaOdsetki)
        return 0;

    const double r = harmonogram->OprocentowanieWSkaliRoku() * 0.01;
    double kapital = fKwota;
    double razem = 0;
    double k = 0;
    while (k < n) {
        double odsetki;
        if (p == 0) {
            odsetki = n * kapital * r / 360;
        } else {
            // The last period is cut to the days left: for n = 100 and p = 90 the second pass has
            // d = 10. A capital of 10000 at 3.6 % over d = 30 earns 10000 * 30 * 0.036 / 360 = 30.
            const double d = k + p > n ? n - k : p;
            odsetki = kapital * (d / p) * p * r / 360;
        }
        const double podatek = Zaokraglij(Zaokraglij(odsetki, 0) * 0.19, 0);
        razem += Zaokraglij(odsetki - podatek, -2);
        // Capital grows by the interest before tax and rounding; the taxed amount goes into razem.
        kapital += odsetki;
        // k does not advance when p is 0, so the single pass has to end here.
        if (p == 0)
            break;
        k += p;
    }
    return razem;
}
