/*
 * Owns the single instance of each table description as a static local object, built on first call
 * and kept until the program exits.
 */
#include "OpisyTabel.h"

const TOpisKategoriiTransakcji<TKategoriaWydatki>& OpisKategoriiWydatkow() {
    // The category class has a constructor with arguments, so both category functions are written
    // out instead of using the macro below.
    static const TOpisKategoriiTransakcji<TKategoriaWydatki> opis(
        "KategorieWydatkow", R"SQL(CONSTRAINT "u_KW" UNIQUE ("Id" ASC) )SQL");
    return opis;
}

const TOpisKategoriiTransakcji<TKategoriaPrzychody>& OpisKategoriiPrzychodow() {
    static const TOpisKategoriiTransakcji<TKategoriaPrzychody> opis("KategoriePrzychodow", "");
    return opis;
}

// C++ runs the initialisation once even when several threads make the first call together. A type
// used here needs a default constructor that registers its columns, because the object is const
// and nothing can be added afterwards.
#define PENNARO_OPIS(Typ, Funkcja)                                                                           \
    const Typ& Funkcja() {                                                                                   \
        static const Typ opis;                                                                               \
        return opis;                                                                                         \
    }

PENNARO_OPIS(TOpisKategoriiOszczednosci, OpisKategoriiOszczednosci)
PENNARO_OPIS(TOpisOsob, OpisOsob)
PENNARO_OPIS(TOpisWydatkow, OpisWydatkow)
PENNARO_OPIS(TOpisPrzychodow, OpisPrzychodow)
PENNARO_OPIS(TOpisOszczednosci, OpisOszczednosci)
PENNARO_OPIS(TOpisHistoriiPrzelewow, OpisHistoriiPrzelewow)
PENNARO_OPIS(TOpisZlecenStalych, OpisZlecenStalych)
PENNARO_OPIS(TOpisHistoriiZlecenStalych, OpisHistoriiZlecenStalych)
PENNARO_OPIS(TOpisCzestotliwosci, OpisCzestotliwosci)
PENNARO_OPIS(TOpisStanowOszczednosci, OpisStanowOszczednosci)
PENNARO_OPIS(TOpisPlanow, OpisPlanow)
PENNARO_OPIS(TOpisOgraniczen, OpisOgraniczen)
PENNARO_OPIS(TOpisLokat, OpisLokat)
PENNARO_OPIS(TOpisHarmonogramowLokat, OpisHarmonogramowLokat)

#undef PENNARO_OPIS
