#pragma once

#include <cstdint>

// Names each ledger table; the ordinals are stable and used as indexes.
enum class TTabele : uint8_t {
    Wydatki = 0,
    Przychody = 1,
    Oszczednosci = 2,
    Osoby = 3,
    Kategorie_Wydatki = 4,
    Kategorie_Przychody = 5,
    Kategorie_Oszczednosci = 6,
    Pusta = 7,
    HistoriaPrzelewow = 8,
    ZleceniaStaleWydatki = 9,
    ZleceniaStalePrzychody = 10,
    HistoriaZlecenStalychWydatki = 11,
    HistoriaZlecenStalychPrzychody = 12,
    StanyOszczednosci = 13,
    PrzychodyIRozchody = 14,
    Plany = 15,
    Ograniczenia = 16,
    Lokaty = 17,
    HarmonogramyLokatBankowych = 18,
};

inline constexpr int IloscTabel = 19;
