#include "TGrupyMiesiecy.h"

#include "FunkcjeWspolne.h"

int TGrupyMiesiecy::Grupa(TDateTime data) {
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
    fOd = DayNumber(rok, miesiac, 1);
    fDo = miesiac == 12 ? DayNumber(rok + 1, 1, 1) : DayNumber(rok, miesiac + 1, 1);
    fGrupa = grupa;
    return grupa;
}
