#pragma once

#include "TPoleSQLite.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The order of a query ending in ORDER BY "Data", rebuilt in memory for rows
// read in the table's own order: SQLite's sort of a large table writes
// temporary files and costs more than reading the rows. Dates compare as
// SQLite compares the stored values (a text byte by byte, so '10:00' comes
// before '10:00:00'; NULL, numbers and blobs by their storage class) and
// rows with equal dates keep the order in which they were read, as SQLite's
// sort keeps them.
//
// The usual 'yyyy-MM-dd hh:mm[:ss]' text is held as one number whose order
// is that of the text; any other value is copied whole.
class TKolejnoscWedlugDaty {
public:
    // Room for so many rows, when their number is known ahead.
    void Zarezerwuj(std::size_t wiersze) { fKlucze.reserve(wiersze); }
    // The date of the next row read; rows are numbered from 0 as they come.
    void Dodaj(const TPoleSQLite& data);
    std::size_t IloscWierszy() const { return fKlucze.size(); }

    // The row numbers in the order of the query. Empties the object.
    std::vector<uint32_t> Kolejnosc();

    // Puts rows read in the table's order into the order of the query turned
    // round (the last row of the query first), keeping only the rows that
    // the query returns before the first null one, a row that did not load.
    // Returns the reading number of that row, or -1 when there is none.
    template <class T> int64_t UlozOdKonca(std::vector<std::unique_ptr<T>>& wiersze);

private:
    struct TKlucz {
        uint64_t Wartosc;
        uint32_t Wiersz;
    };
    struct TInnaWartosc {
        TPoleSQLite::TRodzaj Rodzaj;
        int64_t Calkowita;
        double Rzeczywista;
        std::string Bajty;
    };
    struct TWidok {
        TPoleSQLite Pole;
        char Bufor[20];
    };

    // A key with this bit set is the index of a value in fInne.
    static constexpr uint64_t Inna = uint64_t{1} << 63;

    void Wartosc(uint64_t klucz, TWidok& widok) const;
    // True when the rows were read in the query's order already, as in a
    // ledger written day by day.
    bool WKolejnosci() const;
    bool Mniejszy(const TKlucz& a, const TKlucz& b) const;

    // One key per row, in reading order.
    std::vector<uint64_t> fKlucze;
    std::vector<TInnaWartosc> fInne;
};

template <class T> int64_t TKolejnoscWedlugDaty::UlozOdKonca(std::vector<std::unique_ptr<T>>& wiersze) {
    if (WKolejnosci() &&
        std::all_of(wiersze.begin(), wiersze.end(), [](const auto& w) { return w != nullptr; })) {
        fKlucze = {};
        fInne = {};
        std::reverse(wiersze.begin(), wiersze.end());
        return -1;
    }
    const std::vector<uint32_t> kolejnosc = Kolejnosc();
    const std::size_t ilosc = kolejnosc.size();
    std::size_t zostaje = 0;
    while (zostaje < ilosc && wiersze[kolejnosc[zostaje]])
        ++zostaje;
    const int64_t zly = zostaje < ilosc ? static_cast<int64_t>(kolejnosc[zostaje]) : -1;
    // Into a new list, written front to back: the kept rows, the last first.
    std::vector<std::unique_ptr<T>> ulozone;
    ulozone.reserve(zostaje);
    // The rows are fetched in a scattered order; asking for a few ahead lets
    // the waits for memory overlap, which keeps a large table as fast per row
    // as a small one.
    constexpr std::size_t Wyprzedzenie = 16;
    for (std::size_t i = zostaje; i-- > 0;) {
#if defined(__GNUC__) || defined(__clang__)
        if (i >= Wyprzedzenie)
            __builtin_prefetch(&wiersze[kolejnosc[i - Wyprzedzenie]]);
#endif
        ulozone.push_back(std::move(wiersze[kolejnosc[i]]));
    }
    wiersze = std::move(ulozone);
    return zly;
}
