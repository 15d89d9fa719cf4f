#include "TWydatek.h"

#include "FunkcjeWspolne.h"

#include <atomic>

// Only the tail of the object is padding, up to the alignment of a double.
static_assert(sizeof(TWydatek) <=
              2 * sizeof(TTekstWspolny) + 2 * sizeof(double) + 4 * sizeof(int32_t) + alignof(double));

namespace {
// Changes that may reorder and changes that cannot, counted apart so that
// each change costs one increment; every change moves their sum.
std::atomic<uint64_t> gKolejnosc{0};
std::atomic<uint64_t> gTresc{0};
} // namespace

uint64_t TWydatek::Pokolenie() noexcept {
    return gKolejnosc.load(std::memory_order_relaxed) + gTresc.load(std::memory_order_relaxed);
}

uint64_t TWydatek::PokolenieKolejnosci() noexcept {
    return gKolejnosc.load(std::memory_order_relaxed);
}

void TWydatek::Zmieniono() noexcept {
    gKolejnosc.fetch_add(1, std::memory_order_relaxed);
}

void TWydatek::ZmienionoTresc() noexcept {
    gTresc.fetch_add(1, std::memory_order_relaxed);
}

TWydatek::TWydatek() {
    Clear();
}

TWydatek::TWydatek(int32_t aId, int32_t aIdKategoriaWydatki, double aIle, int32_t aIdKategoriaOszczednosci,
                   TDateTime aData, int32_t aIdOsoba, TTekstWspolny aOpis, TTypModyfikacji aModyfikacja,
                   TTekstWspolny aZalacznik, bool aZlecenieStale) {
    // Every field is assigned below; Clear would only read the clock for nothing.
    fId = aId;
    fIdKategoriaWydatki = aIdKategoriaWydatki;
    fIle_ = aIle;
    fIdKategoriaOszczednosci = aIdKategoriaOszczednosci;
    fData = aData;
    fIdOsoba = aIdOsoba;
    fKomentarz = std::move(aOpis);
    fZmiany = aModyfikacja;
    fZalacznik = std::move(aZalacznik);
    fZlecenieStale = aZlecenieStale;
}

void TWydatek::Clear() {
    Zmieniono();
    fId = -1;
    fIdKategoriaWydatki = -1;
    fIle_ = 0;
    fIdKategoriaOszczednosci = -1;
    fData = Now();
    fIdOsoba = -1;
    fKomentarz = {};
    fZlecenieStale = false;
    fZalacznik = {};
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TWydatek::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}

uint16_t TWydatek::Rok() const {
    return static_cast<uint16_t>(YearOf(fData));
}

TDateTime TWydatek::Dzien() const {
    return DateOf(fData);
}
