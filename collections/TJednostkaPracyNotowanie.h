#pragma once

// How a unit of work notes the records it touches; shared by the files of
// TJednostkaPracy, not part of the library's interface.

#include "TJednostkaPracy.h"
#include "TWpisJednostki.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace JednostkaPracy {

// Makes room for one more element before anything is moved in, so that the
// push_back after it cannot throw. It grows as push_back would: reserving
// exactly one more would copy a list of a million records on every append.
template <class Wektor> void ZrobMiejsceNaJeden(Wektor& wektor) {
    if (wektor.size() == wektor.capacity())
        wektor.reserve(std::max<size_t>(16, 2 * wektor.capacity()));
}

} // namespace JednostkaPracy

template <class T>
inline void TJednostkaPracy::Zanotuj(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord,
                                     bool nowy) {
    ZanotujFlage(tabela);
    // Looked up rather than searched: a unit of many changes (an import
    // taken back) would otherwise compare each record with all before it.
    if (fZanotowane.count(&rekord))
        return;
    auto wpis = std::make_unique<TWpisRekordu<T>>(tabela, lista, rekord, nowy);
    JednostkaPracy::ZrobMiejsceNaJeden(fWpisy);
    fZanotowane.insert(&rekord);
    fWpisy.push_back(std::move(wpis));
}

template <class T>
inline T& TJednostkaPracy::Dopisz(TTabele tabela, std::vector<std::unique_ptr<T>>& lista,
                                  std::unique_ptr<T> rekord) {
    // Everything that may fail comes first: a record in its list is always
    // one the unit can take out again.
    ZanotujFlage(tabela);
    auto wpis = std::make_unique<TWpisRekordu<T>>(tabela, lista, *rekord, true);
    JednostkaPracy::ZrobMiejsceNaJeden(fWpisy);
    JednostkaPracy::ZrobMiejsceNaJeden(lista);
    fZanotowane.insert(rekord.get());
    T& dopisany = *rekord;
    lista.push_back(std::move(rekord));
    fWpisy.push_back(std::move(wpis));
    return dopisany;
}
