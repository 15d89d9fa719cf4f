/*
 * Chooses a unit word by count and joins it to the number. The words carry their own leading
 * blank, so OkresZJednostka adds no separator and an unknown unit leaves the bare number.
 */
#include "TJednostkaOkresu.h"

QString SlowoJednostkiOkresu(uint64_t liczba, TJednostkaOkresu jednostka) {
    const bool pojedyncza = liczba == 1;
    const bool mnoga = liczba >= 2 && liczba <= 4;
    switch (jednostka) {
    case TJednostkaOkresu::Dni:
        if (pojedyncza)
            return QStringLiteral(" dzień");
        // Zero is special for days alone: 0 days gives '0', while 0 weeks takes the last form, '0
        // tygodni'.
        return liczba == 0 ? QString() : QStringLiteral(" dni");
    case TJednostkaOkresu::Tygodnie:
        if (pojedyncza)
            return QStringLiteral(" tydzień");
        return mnoga ? QStringLiteral(" tygodnie") : QStringLiteral(" tygodni");
    case TJednostkaOkresu::Miesiace:
        if (pojedyncza)
            return QStringLiteral(" miesiąc");
        return mnoga ? QStringLiteral(" miesiące") : QStringLiteral(" miesięcy");
    case TJednostkaOkresu::Lata:
        if (pojedyncza)
            return QStringLiteral(" rok");
        return mnoga ? QStringLiteral(" lata") : QStringLiteral(" lat");
    default:
        return QString();
    }
}

QString OkresZJednostka(uint64_t liczba, TJednostkaOkresu jednostka) {
    return QString::number(liczba) + SlowoJednostkiOkresu(liczba, jednostka);
}
