#pragma once

// Sorting helpers of the collection container. Lists can hold a million
// records, so every sort first checks in one pass whether the list is already
// in the requested order or exactly in the reverse one, and otherwise sorts
// small keys instead of chasing record pointers in the comparator.

#include "TDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace SortowanieRekordow {

enum class Kierunek : int8_t { Rosnaco, Malejaco };

inline Kierunek Odwrotny(Kierunek k) { return k == Kierunek::Rosnaco ? Kierunek::Malejaco : Kierunek::Rosnaco; }

// Puts the list in the order of the sorted entries: position j receives the
// element that stood at entries[j].poz. Works in place along the cycles of
// the permutation, so no second list of a million elements is allocated.
template <class E, class W>
void UstawKolejnosc(std::vector<E>& lista, const std::vector<W>& wpisy) {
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

// Amounts under a total order: a NaN sorts below every number, so a broken
// amount can never break the sort.
inline bool MniejszaLiczba(double a, double b) {
    if (std::isnan(a))
        return !std::isnan(b);
    if (std::isnan(b))
        return false;
    return a < b;
}

template <class I>
int PorownajWKierunku(I a, I b, Kierunek k) {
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
    std::stable_sort(wpisy.begin(), wpisy.end(), [&](const Wpis& a, const Wpis& b) { return mniejszy(a.k, b.k); });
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
    double data;  // negated for the newest-first direction; NaN counts as the oldest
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

// Whether the keys klucz(0) .. klucz(n - 1) are, as they stand, the sorted
// order (ascending by the stored date, ids in `kierunekId` inside a moment).
// Conservative: a moment whose members arrive farther apart than a
// millisecond gives false, and the full sort then decides. `scisle` demands
// distinct ids inside a moment, so that a reversed list equals the full
// sort's result.
template <class FKlucz>
bool DatyWKolejnosci(size_t n, FKlucz klucz, Kierunek kierunekId, bool scisle) {
    KluczDaty poprzedni = klucz(0);
    double min = poprzedni.data, max = poprzedni.data;
    bool jestPoprzednia = false;
    double maxPoprzedniej = 0;
    for (size_t i = 1; i < n; ++i) {
        const KluczDaty biezacy = klucz(i);
        const double x = biezacy.data;
        if ((x >= min && x <= max) || TaSamaChwila(x, min) || TaSamaChwila(x, max)) {
            if (jestPoprzednia && (x <= maxPoprzedniej || TaSamaChwila(x, maxPoprzedniej)))
                return false;
            const int c = PorownajWKierunku(poprzedni.id, biezacy.id, kierunekId);
            if (c > 0 || (scisle && c == 0))
                return false;
            min = std::min(min, x);
            max = std::max(max, x);
        } else if (x > max) {
            jestPoprzednia = true;
            maxPoprzedniej = max;
            min = max = x;
        } else {
            return false;
        }
        poprzedni = biezacy;
    }
    return true;
}

// Sorts by a date (`data` maps a record to its TDateTime) and then by id.
template <class E, class FData, class FId>
void PoDacie(std::vector<E>& lista, FData data, FId id, Kierunek kierunekDaty, Kierunek kierunekId) {
    const size_t n = lista.size();
    if (n < 2)
        return;
    const double znak = kierunekDaty == Kierunek::Rosnaco ? 1.0 : -1.0;
    const auto klucz = [&](size_t i) {
        return KluczDaty{DataDoSortowania(data(*lista[i]), znak), id(*lista[i]), static_cast<uint32_t>(i)};
    };
    if (DatyWKolejnosci(n, klucz, kierunekId, false))
        return;
    if (DatyWKolejnosci(n, [&](size_t i) { return klucz(n - 1 - i); }, kierunekId, true)) {
        std::reverse(lista.begin(), lista.end());
        return;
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
        if (koniec - poczatek > 1)
            std::sort(k.begin() + static_cast<std::ptrdiff_t>(poczatek), k.begin() + static_cast<std::ptrdiff_t>(koniec),
                      [kierunekId](const KluczDaty& a, const KluczDaty& b) {
                          const int c = PorownajWKierunku(a.id, b.id, kierunekId);
                          return c != 0 ? c < 0 : a.poz < b.poz;
                      });
        poczatek = koniec;
    }
    UstawKolejnosc(lista, k);
}

}  // namespace SortowanieRekordow
