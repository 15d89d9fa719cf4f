#pragma once

#include <cstdint>

// How often a deposit offer capitalises interest. Any other stored value
// means no data and earns no interest in the profit estimate.
enum class TKapitalizacja : int8_t {
    Brak = -1,
    Dzienna = 0,
    Miesieczna = 1,
    Roczna = 2,
    Kwartalna = 3,
    PoOkresieUmowy = 4,
    Polroczna = 5,
};
