#pragma once

#include <QString>
#include <cstdint>

// Unit of a deposit's or an offer's term.
enum class TJednostkaOkresu : int8_t { Brak = -1, Dni = 0, Tygodnie = 1, Miesiace = 2, Lata = 3 };

// The Polish word that follows a count of the unit ('1 miesiąc', '3 lata',
// '5 lat'). Only 2, 3 and 4 take the second form, so 22 weeks are
// ' tygodni'; zero days take no word at all. Other units give no word.
QString SlowoJednostkiOkresu(uint64_t liczba, TJednostkaOkresu jednostka);

// The count in decimal followed by its unit word.
QString OkresZJednostka(uint64_t liczba, TJednostkaOkresu jednostka);
