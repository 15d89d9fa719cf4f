#pragma once

#include "TTekstWspolny.h"

#include <QString>

// Base of a record class whose changes are counted. Every record made, copied
// into or moved into moves its class's counter on (T::Zmieniono); the class's
// setters and Clear do the same. A list that noted the counter (T::Pokolenie)
// can later tell, without reading a single record, that none has changed
// since. The counter is defined out of line in the record's own library, so
// the program and every module loaded into it share one.
template <class T> class TLicznikZmian {
protected:
    TLicznikZmian() noexcept { T::Zmieniono(); }
    TLicznikZmian(const TLicznikZmian&) noexcept { T::Zmieniono(); }
    TLicznikZmian& operator=(const TLicznikZmian&) noexcept {
        T::Zmieniono();
        return *this;
    }
    ~TLicznikZmian() = default;

    // Setters of the record's fields: a value equal to the one held is no
    // change. A date or an id may move the record in an order by them
    // (T::Zmieniono); anything else cannot (T::ZmienionoTresc).
    template <class V> static void UstawPole(V& pole, const V& v) {
        if (v != pole) {
            pole = v;
            T::ZmienionoTresc();
        }
    }
    template <class V> static void UstawPoleKolejnosci(V& pole, const V& v) {
        if (v != pole) {
            pole = v;
            T::Zmieniono();
        }
    }
    static void UstawTekst(TTekstWspolny& pole, const QString& v) {
        if (v != pole.Tekst()) {
            pole = TTekstWspolny(v);
            T::ZmienionoTresc();
        }
    }
};
