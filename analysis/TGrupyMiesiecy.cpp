#include "TGrupyMiesiecy.h"

#include "FunkcjeWspolne.h"

namespace {

// 31 December 9999, the last day IsValidDateTime accepts.
constexpr double OstatniDzienZKluczem = 2958465;

} // namespace

int TGrupyMiesiecy::GrupaPoza(TDateTime data) {
    if (!IsValidDateTime(data))
        return -1;
    // DateOf rounds to the millisecond exactly as DecodeDate does, so the day
    // it gives always lies in the month DecodeDate reports.
    const double dzien = DateOf(data);
    if (dzien >= fOd && dzien < fDo)
        return fGrupa;

    int rok = 0, miesiac = 0, d = 0;
    DecodeDate(data, rok, miesiac, d);
    const int32_t numer = rok * 12 + miesiac - 1;
    int grupa = fGrupyNumerow.value(numer, -1);
    if (grupa < 0) {
        const QString klucz = PobierzNazweMiesiaca(data);
        grupa = fGrupyKluczy.value(klucz, -1);
        if (grupa < 0) {
            grupa = static_cast<int>(fKlucze.size());
            fKlucze.append(klucz);
            fGrupyKluczy.insert(klucz, grupa);
        }
        fGrupyNumerow.insert(numer, grupa);
    }
    fGrupa = grupa;
    fOd = DayNumber(rok, miesiac, 1);
    fDo = miesiac == 12 ? DayNumber(rok + 1, 1, 1) : DayNumber(rok, miesiac + 1, 1);
    // Before day 1 the time of day counts from the other side of the day
    // number, so stored values and days do not line up, and from year 10000
    // on dates cannot be formatted at all; such dates always take the slower
    // path.
    if (fOd >= 1 && fDo <= OstatniDzienZKluczem + 1) {
        fWnetrzeOd = fOd + OneSecond;
        fWnetrzeDo = fDo - OneSecond;
    } else {
        fWnetrzeOd = fWnetrzeDo = 0;
    }
    return grupa;
}
