#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Releases every record of a list and empties it. A list of a million
// records rarely holds them in the order they lie in memory (a ledger is
// sorted by date, its rows were not written so), and a plain clear waits for
// each record in turn; fetching a few records ahead lets those waits overlap.
template <class T> void OproznijListe(std::vector<std::unique_ptr<T>>& lista) {
    constexpr std::size_t Wyprzedzenie = 16;
    const std::size_t ilosc = lista.size();
    for (std::size_t i = 0; i < ilosc; ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + Wyprzedzenie < ilosc)
            __builtin_prefetch(lista[i + Wyprzedzenie].get(), 1);
#endif
        lista[i].reset();
    }
    lista.clear();
}
