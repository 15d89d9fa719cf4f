/*
 * Gives a planned payment its starting values and derives its due state from Data, the current
 * time and fWykonany. Each time-dependent question has a form that reads the clock and one that
 * takes the moment, so a caller can judge many plans against one instant. IdGrupy builds on
 * PobierzStatusPlanu and passes the same moment on.
 */
#include "TPlan.h"

#include "FunkcjeWspolne.h"

#include <cmath>

TPlan::TPlan() {
    Clear();
}

TPlan::TPlan(int32_t aId, const QString& aNazwa, int32_t aIdKategorii, double aKwota, TDateTime aData,
             const QString& aKomentarz, TTypModyfikacji aModyfikacja, int8_t aTypPlanu) {
    Clear();
    fId = aId;
    fNazwa = aNazwa;
    fIdKategorii = aIdKategorii;
    fKwota = aKwota;
    fData = aData;
    fKomentarz = aKomentarz;
    fZmiany = aModyfikacja;
    fTypPlanu = aTypPlanu;
}

void TPlan::Clear() {
    fId = -1;
    fNazwa.clear();
    fKwota = 0;
    fIdKategorii = -1;
    fWykonany = false;
    fDodanyDoKolekcji = false;
    fTypPlanu = -1;
    fData = Now();
    fKomentarz.clear();
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TPlan::TypPlanuStr() const {
    switch (fTypPlanu) {
    case 0:
        return QStringLiteral("Wydatki");
    case 1:
        return QStringLiteral("Przychody");
    default:
        return QString();
    }
}

QString TPlan::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}

uint16_t TPlan::Rok() const {
    return static_cast<uint16_t>(YearOf(fData));
}

double TPlan::IloscDniDoWykonania() const {
    return IloscDniDoWykonania(Now());
}

double TPlan::IloscDniDoWykonania(TDateTime teraz) const {
    // Rounding the absolute value and adding the sign afterwards treats past and future alike:
    // 2.346 days gives 2.35 ahead and -2.35 behind.
    const double dni = Zaokraglij(std::fabs(teraz - fData), -2);
    return CompareDateTime(teraz, fData) > 0 ? -dni : dni;
}

int TPlan::PobierzStatusPlanu() const {
    return PobierzStatusPlanu(Now());
}

int TPlan::PobierzStatusPlanu(TDateTime teraz) const {
    if (fWykonany)
        return 0;
    return CompareDateTime(fData, teraz) < 0 ? 3 : 2;
}

int32_t TPlan::IdGrupy() const {
    return IdGrupy(Now());
}

int32_t TPlan::IdGrupy(TDateTime teraz) const {
    if (PobierzStatusPlanu(teraz) == 0)
        return -1;
    // The month must be compared before the day: on 5 May a plan for 5 June has the same day
    // number, yet belongs to group 2.
    if (!TekstyRowneBezWielkosciLiter(PobierzNazweMiesiaca(fData), PobierzNazweMiesiaca(teraz)))
        return 2;
    return DayOf(fData) == DayOf(teraz) ? 0 : 1;
}
