/*
 * Works out when a standing order falls due and names its type and frequency. The frequency
 * becomes a length in days, which is added to the day of Data to give the next due date, and the
 * distance to that date gives the days left. That last step involves two objects: the order asked
 * and its latest execution, which supplies the date.
 */
#include "TZlecenieStale.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"

#include <cmath>
#include <limits>

TZlecenieStale::TZlecenieStale() {
    Clear();
}

void TZlecenieStale::Clear() {
    fId = -1;
    fNazwa.clear();
    fKwota = 0;
    fCzestotliwosc = TCzestotliwosc::Nigdy;
    fTypZleceniaStalego = -1;
    fData = Now();
    fAktywne = false;
    fKomentarz.clear();
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TZlecenieStale::CzestotliwoscString() const {
    const TSlownikCzestotliwosci slownik = UtworzSlownikCzestotliwosci();
    const auto it = slownik.constFind(fCzestotliwosc);
    if (it == slownik.constEnd())
        throw EListError(QStringLiteral("Nie znaleziono elementu w słowniku częstotliwości"));
    return it.value();
}

int32_t TZlecenieStale::CzestotliwoscIloscDni() const {
    // Months differ in length, so the period is measured from Data: one month from 10 February
    // 2023 is 28 days, from 10 March it is 31.
    const auto dniDoMiesiaca = [this](uint16_t miesiace) {
        return static_cast<int32_t>(DaysBetween(fData, DodajMiesiace(miesiace, fData)));
    };
    switch (fCzestotliwosc) {
    case TCzestotliwosc::Nigdy:
        return 0;
    case TCzestotliwosc::Codziennie:
        return 1;
    case TCzestotliwosc::CoTydzien:
        return 7;
    case TCzestotliwosc::CoMiesiac:
        return dniDoMiesiaca(1);
    case TCzestotliwosc::CoDwaMiesiace:
        return dniDoMiesiaca(2);
    case TCzestotliwosc::CoKwartal:
        return dniDoMiesiaca(3);
    case TCzestotliwosc::CoPolRoku:
        return dniDoMiesiaca(6);
    case TCzestotliwosc::CoRok:
        return static_cast<int32_t>(DaysBetween(fData, DodajLata(1, fData)));
    case TCzestotliwosc::UruchamianeRecznie:
        return 2147483647;
    }
    return 0;
}

QString TZlecenieStale::TypZleceniaStalegoStr() const {
    switch (fTypZleceniaStalego) {
    case 0:
        return QStringLiteral("Wydatki");
    case 1:
        return QStringLiteral("Przychody");
    default:
        return QString();
    }
}

TDateTime TZlecenieStale::PobierzDateDodaniaTegoZleceniaDoBazy() const {
    return PobierzDateDodaniaTegoZleceniaDoBazy(Now());
}

TDateTime TZlecenieStale::PobierzDateDodaniaTegoZleceniaDoBazy(TDateTime teraz) const {
    int rok = 0, miesiac = 0, dzien = 0;
    int godzina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
    DecodeDate(fData, rok, miesiac, dzien);
    DecodeTime(teraz, godzina, minuta, sekunda, milisekunda);
    // With Data on 10 March, a monthly period and teraz at 15:20:30.500, this gives 10 March
    // 15:20:30 and the result is 10 April 15:20:30.
    const TDateTime dzienZCzasem = EncodeDateTime(rok, miesiac, dzien, godzina, minuta, sekunda, 0);
    // Added as a plain day count: a manual order's period (2147483647 days)
    // must push the date far away rather than wrap to a 16-bit count.
    return dzienZCzasem + CzestotliwoscIloscDni();
}

double
TZlecenieStale::PobierzIloscDniDoWykonania(const TZlecenieStale* ostatnioWykonaneZlecenieTegoTypu) const {
    return PobierzIloscDniDoWykonania(ostatnioWykonaneZlecenieTegoTypu, Now());
}

double TZlecenieStale::PobierzIloscDniDoWykonania(const TZlecenieStale* ostatnioWykonaneZlecenieTegoTypu,
                                                  TDateTime teraz) const {
    if (ostatnioWykonaneZlecenieTegoTypu == nullptr)
        return std::numeric_limits<double>::quiet_NaN();
    // Tested after the null check, so a manual order without an execution gives NaN, not infinity.
    if (fCzestotliwosc == TCzestotliwosc::Nigdy || fCzestotliwosc == TCzestotliwosc::UruchamianeRecznie)
        return std::numeric_limits<double>::infinity();
    // The execution's own Data and frequency set the date; this object's frequency only decides
    // the infinity above. Since the time of day comes from teraz, the distance is whole days but
    // for the dropped milliseconds, which rounding removes: a monthly order executed on 10 March
    // gives 3 on 7 April and -2 on 12 April.
    const TDateTime termin = ostatnioWykonaneZlecenieTegoTypu->PobierzDateDodaniaTegoZleceniaDoBazy(teraz);
    const double dni = Zaokraglij(std::fabs(teraz - termin), -2);
    return CompareDateTime(teraz, termin) > 0 ? -dni : dni;
}
