/*
 * Appends brace-written rows as owned expense and income records to a TKolekcjeDanych, in the
 * order a test lists them. Ksiega ties such a container to a TAnaliza that reads a fixed time. The
 * Id helpers show the order of the lists afterwards, since some analysis calls sort them in place.
 */
#pragma once

// Small ledgers for the statistics tests: only the fields a test looks at are
// arguments, everything else takes a neutral value.

#include "TAnaliza.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace dane {

using Z = TTypModyfikacji;

inline TDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return EncodeDateTime(y, m, d, h, mi, s, ms);
}

struct W {
    int32_t id;
    TDateTime data;
    double ile;
    int32_t kategoria = 1;
    int32_t osoba = -1;
    int32_t oszczednosc = -1;
    Z zmiany = Z::BezZmian;
};

inline void Dodaj(TKolekcjeDanych& k, const W& w) {
    k.Wydatki().push_back(std::make_unique<TWydatek>(w.id, w.kategoria, w.ile, w.oszczednosc, w.data, w.osoba,
                                                     QString(), w.zmiany, QString(), false));
}

inline void Dodaj(TKolekcjeDanych& k, std::initializer_list<W> wydatki) {
    for (const W& w : wydatki)
        Dodaj(k, w);
}

// Has no osoba, so the fifth value is already oszczednosc: {1, data, 1, 1, 4} sets savings 4 here
// but person 4 in W.
struct P {
    int32_t id;
    TDateTime data;
    double ile;
    int32_t kategoria = 1;
    int32_t oszczednosc = -1;
    Z zmiany = Z::BezZmian;
};

inline void DodajPrzychody(TKolekcjeDanych& k, std::initializer_list<P> przychody) {
    for (const P& p : przychody)
        k.Przychody().push_back(std::make_unique<TPrzychod>(p.id, p.kategoria, p.ile, p.oszczednosc, p.data,
                                                            -1, QString(), p.zmiany, false));
}

inline std::vector<int32_t> IdWydatkow(const TKolekcjeDanych& k) {
    std::vector<int32_t> ids;
    for (const auto& w : k.Wydatki())
        ids.push_back(w->Id());
    return ids;
}

inline std::vector<int32_t> IdPrzychodow(const TKolekcjeDanych& k) {
    std::vector<int32_t> ids;
    for (const auto& p : k.Przychody())
        ids.push_back(p->Id());
    return ids;
}

// Tells apart what == does not: 0.0 and -0.0 have different bits.
inline uint64_t Bity(double x) {
    return std::bit_cast<uint64_t>(x);
}

// An analysis over its own container with a clock that stands still.
struct Ksiega {
    // Declared before analiza, so it outlives the analysis that holds its address.
    TKolekcjeDanych kolekcje;
    TAnaliza analiza{&kolekcje};
    explicit Ksiega(TDateTime teraz = D(2013, 6, 15, 12, 0)) { UstawCzas(teraz); }
    void UstawCzas(TDateTime teraz) {
        analiza.SetZegar([teraz] { return teraz; });
    }
};

} // namespace dane
