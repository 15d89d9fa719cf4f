#pragma once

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
};
