#pragma once

#include <cstdint>

// Modification state of a record since it was loaded.
enum class TTypModyfikacji : uint8_t { BezZmian = 0, Zmieniono = 1, Dodano = 2, Usunieto = 3 };
