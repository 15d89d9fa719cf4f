/*
 * Ranks both values by storage class first, and only values of equal rank go on to a numeric or a
 * byte comparison, so the payload fields are read only when the class makes them meaningful.
 */
#include "TPoleSQLite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using TRodzaj = TPoleSQLite::TRodzaj;

int Ranga(TRodzaj rodzaj) {
    switch (rodzaj) {
    case TRodzaj::Null:
        return 0;
    case TRodzaj::Calkowita:
    case TRodzaj::Rzeczywista:
        return 1;
    case TRodzaj::Tekst:
        return 2;
    case TRodzaj::Blob:
        break;
    }
    return 3;
}

template <class T> int Znak(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Exact, also where the integer does not fit a double's 53 bits.
int PorownajCalkowitaZRzeczywista(int64_t i, double r) {
    if (r < -0x1p63)
        return 1;
    // Doubles from 2^63 up exceed every int64_t; with the lower check this keeps the cast below in
    // range.
    if (r >= 0x1p63)
        return -1;
    const auto calosci = static_cast<int64_t>(r);
    if (i != calosci)
        return Znak(i, calosci);
    // The whole parts are equal, so the fraction decides: 2 against 2.5 gives -1, -2 against -2.5
    // gives 1.
    return Znak(0.0, r - static_cast<double>(calosci));
}

int PorownajLiczby(const TPoleSQLite& a, const TPoleSQLite& b) {
    const bool ca = a.Rodzaj == TRodzaj::Calkowita, cb = b.Rodzaj == TRodzaj::Calkowita;
    if (ca && cb)
        return Znak(a.Calkowita, b.Calkowita);
    if (!ca && !cb)
        return Znak(a.Rzeczywista, b.Rzeczywista);
    return ca ? PorownajCalkowitaZRzeczywista(a.Calkowita, b.Rzeczywista)
              : -PorownajCalkowitaZRzeczywista(b.Calkowita, a.Rzeczywista);
}

} // namespace

int PorownajPolaSQLite(const TPoleSQLite& a, const TPoleSQLite& b) {
    const int ra = Ranga(a.Rodzaj), rb = Ranga(b.Rodzaj);
    if (ra != rb)
        return Znak(ra, rb);
    if (ra == 0)
        return 0;
    if (ra == 1)
        return PorownajLiczby(a, b);
    const size_t wspolne = std::min(a.Bajty.size(), b.Bajty.size());
    // An empty view may hold a null pointer, which memcmp must not get even for zero bytes.
    const int bajty = wspolne ? std::memcmp(a.Bajty.data(), b.Bajty.data(), wspolne) : 0;
    return bajty != 0 ? Znak(bajty, 0) : Znak(a.Bajty.size(), b.Bajty.size());
}
