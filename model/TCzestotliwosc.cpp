/*
 * Fills a map with the display names of the frequencies and returns it by value, so a caller may
 * change its own.
 */
#include "TCzestotliwosc.h"

TSlownikCzestotliwosci UtworzSlownikCzestotliwosci() {
    TSlownikCzestotliwosci slownik;
    // QMap orders by key, so iteration runs from Nigdy (-1) to UruchamianeRecznie (7) whatever the
    // order of these inserts.
    slownik.insert(TCzestotliwosc::Nigdy, QStringLiteral("Nigdy"));
    slownik.insert(TCzestotliwosc::Codziennie, QStringLiteral("Codziennie"));
    slownik.insert(TCzestotliwosc::CoTydzien, QStringLiteral("Co tydzień"));
    slownik.insert(TCzestotliwosc::CoMiesiac, QStringLiteral("Co miesiąc"));
    slownik.insert(TCzestotliwosc::CoDwaMiesiace, QStringLiteral("Co dwa miesiące"));
    slownik.insert(TCzestotliwosc::CoKwartal, QStringLiteral("Co kwartał"));
    slownik.insert(TCzestotliwosc::CoPolRoku, QStringLiteral("Co pół roku"));
    slownik.insert(TCzestotliwosc::CoRok, QStringLiteral("Co rok"));
    slownik.insert(TCzestotliwosc::UruchamianeRecznie, QStringLiteral("Uruchamiane ręcznie"));
    return slownik;
}
