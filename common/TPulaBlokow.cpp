/*
 * Hands out equal-sized blocks cut from 8 MiB regions. Przydziel prefers the block freed last,
 * then cuts from the current region, and calls NowyObszar when the rest is too small. Zwolnij
 * links a block into the free list through the block's own memory. One mutex guards the list and
 * the region pointers.
 */
#include "TPulaBlokow.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define PULA_JAK_ZWYKLE_PRZYDZIALY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PULA_JAK_ZWYKLE_PRZYDZIALY 1
#endif
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t RozmiarObszaru = 8u << 20; // 8 MiB
constexpr std::size_t DuzaStrona = 2u << 20;

// A freed block holds the link of the free list, so it is at least a
// pointer in size and alignment.
std::size_t Wyrownaj(std::size_t rozmiar, std::size_t wyrownanie) {
    const std::size_t w = wyrownanie < alignof(void*) ? alignof(void*) : wyrownanie;
    if (rozmiar < sizeof(void*))
        rozmiar = sizeof(void*);
    // Rounds up so that consecutive blocks stay aligned: 88 bytes remain 88 at alignment 8 but
    // become 96 at 16.
    return (rozmiar + w - 1) / w * w;
}

} // namespace

TPulaBlokow::TPulaBlokow(std::size_t rozmiarBloku, std::size_t wyrownanie)
    : fRozmiar(Wyrownaj(rozmiarBloku, wyrownanie)) {}

// The caller holds fBlokada. A failed reservation throws before the region pointers change; a
// successful one abandons the old region's tail.
void TPulaBlokow::NowyObszar() {
#if defined(__linux__)
    // Reserve a little more and start at a huge-page boundary.
    void* surowy = mmap(nullptr, RozmiarObszaru + DuzaStrona, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (surowy == MAP_FAILED)
        throw std::bad_alloc();
    const auto adres = reinterpret_cast<std::uintptr_t>(surowy);
    char* poczatek = reinterpret_cast<char*>((adres + DuzaStrona - 1) / DuzaStrona * DuzaStrona);
    // Only a hint: the region works with ordinary pages as well.
    madvise(poczatek, RozmiarObszaru, MADV_HUGEPAGE);
#else
    char* poczatek = static_cast<char*>(::operator new(RozmiarObszaru));
#endif
    fBiezacy = poczatek;
    fKoniec = poczatek + RozmiarObszaru;
}

void* TPulaBlokow::Przydziel() {
#if defined(PULA_JAK_ZWYKLE_PRZYDZIALY)
    return ::operator new(fRozmiar);
#else
    const std::lock_guard<std::mutex> blokada(fBlokada);
    if (fWolne) {
        TWolny* blok = fWolne;
        fWolne = blok->nastepny;
        return blok;
    }
    // Both pointers start null, so the first request also opens a region.
    if (static_cast<std::size_t>(fKoniec - fBiezacy) < fRozmiar)
        NowyObszar();
    void* blok = fBiezacy;
    fBiezacy += fRozmiar;
    return blok;
#endif
}

void TPulaBlokow::Zwolnij(void* blok) noexcept {
#if defined(PULA_JAK_ZWYKLE_PRZYDZIALY)
    ::operator delete(blok);
#else
    const std::lock_guard<std::mutex> blokada(fBlokada);
    auto* wolny = static_cast<TWolny*>(blok);
    // The link overwrites the start of the block, so its former contents are lost.
    wolny->nastepny = fWolne;
    fWolne = wolny;
#endif
}
