#pragma once

#include <cstdint>
#include <string_view>

// One value of the current row as SQLite holds it: its storage class and
// either the number or the bytes (UTF-8 text or a blob). The bytes belong to
// the statement and are valid until it steps or resets.
struct TPoleSQLite {
    // In the order in which SQLite sorts the classes.
    enum class TRodzaj : uint8_t { Null, Calkowita, Rzeczywista, Tekst, Blob };

    TRodzaj Rodzaj = TRodzaj::Null;
    int64_t Calkowita = 0;
    double Rzeczywista = 0;
    std::string_view Bajty;
};

// Negative, zero or positive as SQLite orders the two values in ORDER BY
// with the BINARY collation: NULL first, then numbers by value (integers and
// reals together), then texts, then blobs, both byte by byte with a shorter
// prefix first. Texts are compared as UTF-8, the encoding of the ledger.
int PorownajPolaSQLite(const TPoleSQLite& a, const TPoleSQLite& b);
