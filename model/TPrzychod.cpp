#include "TPrzychod.h"

#include "FunkcjeWspolne.h"

#include <atomic>

// Only the tail of the object is padding, up to the alignment of a double.
static_assert(sizeof(TPrzychod) <=
              sizeof(TTekstWspolny) + 2 * sizeof(double) + 4 * sizeof(int32_t) + alignof(double));

namespace {
// Changes that may reorder and changes that cannot, counted apart so that
// each change costs one increment; every change moves their sum.
std::atomic<uint64_t> gKolejnosc{0};
std::atomic<uint64_t> gTresc{0};
} // namespace

uint64_t TPrzychod::Pokolenie() noexcept {
    return gKolejnosc.load(std::memory_order_relaxed) + gTresc.load(std::memory_order_relaxed);
}

uint64_t TPrzychod::PokolenieKolejnosci() noexcept {
    return gKolejnosc.load(std::memory_order_relaxed);
}

void TPrzychod::Zmieniono() noexcept {
    gKolejnosc.fetch_add(1, std::memory_order_relaxed);
}

void TPrzychod::ZmienionoTresc() noexcept {
    gTresc.fetch_add(1, std::memory_order_relaxed);
}

TPrzychod::TPrzychod() {
    Clear();
}

TPrzychod::TPrzychod(int32_t aId, int32_t aIdKategoriaPrzychody, double aIle,
                     int32_t aIdKategoriaOszczednosci, TDateTime aData, int32_t aIdOsoba, TTekstWspolny aOpis,
                     TTypModyfikacji aModyfikacja, bool aZlecenieStale) {
    // Every field is assigned below; Clear would only read the clock for nothing.
    fId = aId;
    fIdKategoriaPrzychody = aIdKategoriaPrzychody;
    fIle_ = aIle;
    fIdKategoriaOszczednosci = aIdKategoriaOszczednosci;
    fData = aData;
    fIdOsoba = aIdOsoba;
    fKomentarz = std::move(aOpis);
    fZmiany = aModyfikacja;
    fZlecenieStale = aZlecenieStale;
}

void TPrzychod::Clear() {
    Zmieniono();
    fId = -1;
    fIdKategoriaPrzychody = -1;
    fIle_ = 0;
    fIdKategoriaOszczednosci = -1;
    fData = Now();
    fIdOsoba = -1;
    fKomentarz = {};
    fZlecenieStale = false;
    fZmiany = TTypModyfikacji::BezZmian;
}

QString TPrzychod::Miesiac() const {
    return PobierzNazweMiesiaca(fData);
}

uint16_t TPrzychod::Rok() const {
    return static_cast<uint16_t>(YearOf(fData));
}
