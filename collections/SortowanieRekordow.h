#pragma once

// Sorting helpers of the collection container. Lists can hold a million
// records, so every sort first checks in one pass whether the list is already
// in the requested order or exactly in the reverse one, and otherwise sorts
// small keys instead of chasing record pointers in the comparator.

#include "TDateTime.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace SortowanieRekordow {

enum class Kierunek : int8_t { Rosnaco, Malejaco };

inline Kierunek Odwrotny(Kierunek k) {
    return k == Kierunek::Rosnaco ? Kierunek::Malejaco : Kierunek::Rosnaco;
}

// Puts the list in the order of the sorted entries: position j receives the
// element that stood at entries[j].poz. Works in place along the cycles of
// the permutation, so no second list of a million elements is allocated.
template <class E, class W> void UstawKolejnosc(std::vector<E>& lista, const std::vector<W>& wpisy) {
    const size_t n = lista.size();
    std::vector<bool> gotowe(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (gotowe[i])
            continue;
        E tymczasowy = std::move(lista[i]);
        size_t j = i;
        for (;;) {
            gotowe[j] = true;
            const size_t zrodlo = wpisy[j].poz;
            if (zrodlo == i) {
                lista[j] = std::move(tymczasowy);
                break;
            }
            lista[j] = std::move(lista[zrodlo]);
            j = zrodlo;
        }
    }
}

// The same for date keys, whose dates are no longer needed once sorted: the
// record pointers are first gathered over them (reads that need not wait for
// one another, unlike walking the cycles), then put back in one pass.
template <class E, class W> void UstawKolejnoscWskaznikow(std::vector<E>& lista, std::vector<W>& wpisy) {
    static_assert(sizeof(std::uintptr_t) <= sizeof(wpisy[0].data));
    const size_t n = lista.size();
    for (size_t i = 0; i < n; ++i)
        wpisy[i].data = std::bit_cast<double>(
            static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&*lista[wpisy[i].poz])));
    // Every pointer is gathered, so each element can be handed its new record;
    // nothing here can throw, and ownership is whole again after the loop.
    for (size_t i = 0; i < n; ++i) {
        auto* wskaznik = reinterpret_cast<decltype(&*lista[0])>(
            static_cast<std::uintptr_t>(std::bit_cast<uint64_t>(wpisy[i].data)));
        if constexpr (std::is_pointer_v<E>) {
            lista[i] = wskaznik;
        } else {
            (void)lista[i].release();
            lista[i].reset(wskaznik);
        }
    }
}

// Amounts under a total order: a NaN sorts below every number, so a broken
// amount can never break the sort.
inline bool MniejszaLiczba(double a, double b) {
    if (std::isnan(a))
        return !std::isnan(b);
    if (std::isnan(b))
        return false;
    return a < b;
}

template <class I> int PorownajWKierunku(I a, I b, Kierunek k) {
    if (a == b)
        return 0;
    const bool mniejsze = a < b;
    return (mniejsze == (k == Kierunek::Rosnaco)) ? -1 : 1;
}

// ---- Generic key sort --------------------------------------------------------

// Sorts by a key under a strict weak order; records with equal keys keep their
// relative order. `klucz` maps a record to a small copyable key.
template <class E, class FKlucz, class FMniejszy>
void PoKluczu(std::vector<E>& lista, FKlucz klucz, FMniejszy mniejszy) {
    const size_t n = lista.size();
    if (n < 2)
        return;
    bool posortowana = true;
    for (size_t i = 1; i < n && posortowana; ++i)
        posortowana = !mniejszy(klucz(*lista[i]), klucz(*lista[i - 1]));
    if (posortowana)
        return;
    // Exactly reversed without equal neighbours: reversing gives the same
    // result as the full sort.
    bool odwrocona = true;
    for (size_t i = 1; i < n && odwrocona; ++i)
        odwrocona = mniejszy(klucz(*lista[i]), klucz(*lista[i - 1]));
    if (odwrocona) {
        std::reverse(lista.begin(), lista.end());
        return;
    }
    using K = decltype(klucz(*lista[0]));
    struct Wpis {
        K k;
        uint32_t poz;
    };
    std::vector<Wpis> wpisy;
    wpisy.reserve(n);
    for (size_t i = 0; i < n; ++i)
        wpisy.push_back(Wpis{klucz(*lista[i]), static_cast<uint32_t>(i)});
    std::stable_sort(wpisy.begin(), wpisy.end(),
                     [&](const Wpis& a, const Wpis& b) { return mniejszy(a.k, b.k); });
    UstawKolejnosc(lista, wpisy);
}

// ---- Date sort ---------------------------------------------------------------
//
// Dates less than a millisecond apart are one moment, ordered among
// themselves by id. That rule is not transitive (a chain 0, 0.6, 1.2 ms has
// equal neighbours but unequal ends), so moments are formed as chains: after
// ordering by the raw date, neighbours less than a millisecond apart belong to
// the same moment. Wherever the rule is consistent this is exactly its order;
// for a chain that spans a millisecond or more the whole chain counts as one
// moment. Moments do not depend on the direction, so oldest-first and
// newest-first with opposite id orders are exact reverses of each other.

struct KluczDaty {
    double data; // negated for the newest-first direction; NaN counts as the oldest
    int32_t id;
    uint32_t poz;
};

inline bool TaSamaChwila(double a, double b) {
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) < OneMillisecond;
}

inline double DataDoSortowania(double data, double znak) {
    return std::isnan(data) ? -std::numeric_limits<double>::infinity() * znak : data * znak;
}

// Records are read in blocks: fetching a block's keys in a tight loop lets
// the processor load many records from memory at once, where a walk that
// tests each key before reading the next waits for every record in turn.
inline constexpr size_t RozmiarBloku = 512;

// Whether keys fed in one by one are the sorted order (ascending by the
// stored date, ids in `kierunekId` inside a moment). Conservative: a moment
// whose members arrive farther apart than a millisecond breaks it, and the
// full sort then decides. `scisle` demands distinct ids inside a moment, so
// that a reversed list equals the full sort's result.
class TKontrolaKolejnosciDat {
public:
    TKontrolaKolejnosciDat(Kierunek kierunekId, bool scisle) : fKierunekId(kierunekId), fScisle(scisle) {}

    // False once the keys so far are not in order. The usual case, a later
    // moment, is decided here with one subtraction and kept inline in the
    // walks; for infinite ends the difference is infinite or NaN and the
    // full tests decide.
    [[gnu::always_inline]] bool Dalej(const KluczDaty& biezacy) {
        const double x = biezacy.data;
        if (fJestKlucz) [[likely]] {
            const double roznica = x - fMax;
            if (roznica >= OneMillisecond) [[likely]] {
                fJestPoprzednia = true;
                fMaxPoprzedniej = fMax;
                fMin = fMax = x;
                fPoprzedniId = biezacy.id;
                return true;
            }
            // The very instant of a moment whose keys all had it (many
            // expenses of one day at midnight): the moment before was
            // cleared when it began, only the ids are left to compare.
            if (roznica == 0 && fMin == fMax)
                return DalejWTejSamejChwili(biezacy.id);
        }
        return DalejPoZblizonej(biezacy);
    }

    // Whether two records of one moment had the same id so far.
    bool RowneId() const { return fRowneId; }

private:
    bool DalejWTejSamejChwili(int32_t id) {
        const int c = PorownajWKierunku(fPoprzedniId, id, fKierunekId);
        if (c > 0 || (fScisle && c == 0))
            return false;
        fRowneId = fRowneId || c == 0;
        fPoprzedniId = id;
        return true;
    }

    // A first key, or one within a millisecond of the moment before.
    [[gnu::noinline]] bool DalejPoZblizonej(const KluczDaty& biezacy) {
        const double x = biezacy.data;
        if (!fJestKlucz) {
            fJestKlucz = true;
            fMin = fMax = x;
        } else if ((x >= fMin && x <= fMax) || TaSamaChwila(x, fMin) || TaSamaChwila(x, fMax)) {
            if (fJestPoprzednia && (x <= fMaxPoprzedniej || TaSamaChwila(x, fMaxPoprzedniej)))
                return false;
            const int c = PorownajWKierunku(fPoprzedniId, biezacy.id, fKierunekId);
            if (c > 0 || (fScisle && c == 0))
                return false;
            fRowneId = fRowneId || c == 0;
            fMin = std::min(fMin, x);
            fMax = std::max(fMax, x);
        } else if (x > fMax) {
            fJestPoprzednia = true;
            fMaxPoprzedniej = fMax;
            fMin = fMax = x;
        } else {
            return false;
        }
        fPoprzedniId = biezacy.id;
        return true;
    }

    Kierunek fKierunekId;
    bool fScisle;
    bool fJestKlucz = false;
    double fMin = 0, fMax = 0;
    int32_t fPoprzedniId = 0;
    bool fJestPoprzednia = false;
    double fMaxPoprzedniej = 0;
    bool fRowneId = false;
};

struct BezOdwiedzania {
    void operator()(uint32_t) const {}
};

// Whether klucz(0) .. klucz(n - 1) are in order; `rowneId`, when given, learns
// whether two records of one moment share an id. `odwiedz` is handed the
// position of every key found in order so far, while its record is at hand.
template <class FKlucz, class FOdwiedz = BezOdwiedzania>
bool DatyWKolejnosci(size_t n, FKlucz klucz, Kierunek kierunekId, bool scisle, bool* rowneId = nullptr,
                     FOdwiedz odwiedz = {}) {
    TKontrolaKolejnosciDat kontrola(kierunekId, scisle);
    KluczDaty blok[RozmiarBloku];
    for (size_t poczatek = 0; poczatek < n; poczatek += RozmiarBloku) {
        const size_t ile = std::min(RozmiarBloku, n - poczatek);
        for (size_t j = 0; j < ile; ++j)
            blok[j] = klucz(poczatek + j);
        for (size_t j = 0; j < ile; ++j) {
            if (!kontrola.Dalej(blok[j]))
                return false;
            odwiedz(blok[j].poz);
        }
    }
    if (rowneId)
        *rowneId = kontrola.RowneId();
    return true;
}

// Sorts by a date (`data` maps a record to its TDateTime) and then by id.
// Returns whether no two records of one moment share an id: then the sort in
// both opposite directions is exactly this order reversed.
template <class E, class FData, class FId>
bool PoDacie(std::vector<E>& lista, FData data, FId id, Kierunek kierunekDaty, Kierunek kierunekId) {
    const size_t n = lista.size();
    if (n < 2)
        return true;
    const double znak = kierunekDaty == Kierunek::Rosnaco ? 1.0 : -1.0;
    const auto klucz = [&](size_t i) {
        return KluczDaty{DataDoSortowania(data(*lista[i]), znak), id(*lista[i]), static_cast<uint32_t>(i)};
    };
    const auto wstecz = [&](size_t i) { return klucz(n - 1 - i); };
    bool rowneId = false;
    if (DatyWKolejnosci(n, klucz, kierunekId, false, &rowneId))
        return !rowneId;
    if (DatyWKolejnosci(n, wstecz, kierunekId, true)) {
        std::reverse(lista.begin(), lista.end());
        return true;
    }
    std::vector<KluczDaty> k(n);
    for (size_t i = 0; i < n; ++i)
        k[i] = klucz(i);
    std::sort(k.begin(), k.end(), [](const KluczDaty& a, const KluczDaty& b) {
        if (a.data != b.data)
            return a.data < b.data;
        return a.poz < b.poz;
    });
    for (size_t poczatek = 0; poczatek < n;) {
        size_t koniec = poczatek + 1;
        while (koniec < n && TaSamaChwila(k[koniec - 1].data, k[koniec].data))
            ++koniec;
        if (koniec - poczatek > 1) {
            std::sort(k.begin() + static_cast<std::ptrdiff_t>(poczatek),
                      k.begin() + static_cast<std::ptrdiff_t>(koniec),
                      [kierunekId](const KluczDaty& a, const KluczDaty& b) {
                          const int c = PorownajWKierunku(a.id, b.id, kierunekId);
                          return c != 0 ? c < 0 : a.poz < b.poz;
                      });
            for (size_t i = poczatek + 1; i < koniec; ++i)
                rowneId = rowneId || k[i - 1].id == k[i].id;
        }
        poczatek = koniec;
    }
    UstawKolejnoscWskaznikow(lista, k);
    return !rowneId;
}

// PoDacie that also hands every record, in the new order, to `odwiedz`. A
// list that already is in order, or exactly in the reverse one, is checked
// and walked in the same pass, each record read once; which of the two to
// try is guessed from its ends. Should the guess or the check fail, `odNowa`
// is called, the list is sorted, and the walk starts again.
template <class E, class FData, class FId, class FOdwiedz, class FOdNowa>
bool PoDacieOdwiedzajac(std::vector<E>& lista, FData data, FId id, Kierunek kierunekDaty, Kierunek kierunekId,
                        FOdwiedz odwiedz, FOdNowa odNowa) {
    const size_t n = lista.size();
    if (n >= 2) {
        const double znak = kierunekDaty == Kierunek::Rosnaco ? 1.0 : -1.0;
        const auto klucz = [&](size_t i) {
            return KluczDaty{DataDoSortowania(data(*lista[i]), znak), id(*lista[i]),
                             static_cast<uint32_t>(i)};
        };
        const auto wstecz = [&](size_t i) { return klucz(n - 1 - i); };
        const auto odwiedzPozycje = [&](uint32_t poz) { odwiedz(*lista[poz]); };
        if (klucz(0).data <= klucz(n - 1).data) {
            bool rowneId = false;
            if (DatyWKolejnosci(n, klucz, kierunekId, false, &rowneId, odwiedzPozycje))
                return !rowneId;
        } else if (DatyWKolejnosci(n, wstecz, kierunekId, true, nullptr, odwiedzPozycje)) {
            // Both checks cannot pass for one list of two or more, so the
            // plain sort would reverse it too.
            std::reverse(lista.begin(), lista.end());
            return true;
        }
        odNowa();
    }
    const bool bezRownychId = PoDacie(lista, data, id, kierunekDaty, kierunekId);
    for (auto& e : lista)
        odwiedz(*e);
    return bezRownychId;
}

} // namespace SortowanieRekordow
