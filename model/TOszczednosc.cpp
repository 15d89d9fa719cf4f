/*
 * Builds and resets a savings entry and derives its month key and year from the date, so both
 * follow a changed fData without being stored.
 */
#include "TOszczednosc.h"

#include "FunkcjeWspolne.h"

TOszczednosc::TOszczednosc() {
    Clear();
}

TOszczednosc::TOszczednosc(int32_t aId, int32_t aIdKategoriaOszczednosci, double aIle, TDateTime aData,
                           const QString& aKomentarz, uint8_t aTypOszczednosci,
                           TTypModyfikacji aModyfikacja) {
    Clear();
    fId = aId;
    fIdKategoriaOszczednosci = aIdKategoriaOszczednosci;
    fIle_ = aIle;
    fData = aData;
    fKomentarz = aKomentarz;
    // Taken as a raw number without a range check.
    fTypOszczednosci = aTypOszczednosci;
    fZmiany = aModyfikacja;
}

void TOszczednosc::Clear() {
    // The weight is copied from the category at load time and survives Clear.
    fId = -1;
    fIdKategoriaOszczednosci = -1;
    fIle_ = 0;
    fData = Now();
    fKomentarz.clear();
    // The constructor has no argument for this flag, so an entry built either way starts with
    // false.
    fOszczednoscZTabeliLokaty = false;
    fTypOszczednosci = 1;
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TOszczednosc::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}

uint16_t TOszczednosc::Rok() const {
    return static_cast<uint16_t>(YearOf(fData));
}
