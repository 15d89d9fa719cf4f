#pragma once

#include "SortowanieRekordow.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

// What the last date sort of a list established, kept for as long as the list
// holds the same records in the same places and no record of its kind has
// changed its date or id (the kind's counter of such changes has not moved;
// an amount or a text changed leaves the order as it was). Sorting such a list again
// in the same order needs no pass over the records, nor does sorting it in
// the opposite order when no two records of one moment share an id: that
// order is then exactly the reverse. Only the list's record addresses are
// compared, a small contiguous array, never the records themselves.
class TZnanaKolejnosc {
public:
    using Kierunek = SortowanieRekordow::Kierunek;

    // Sorts the list by date in `kierunekDaty` and by id in `kierunekId`,
    // handing every record in the new order to `odwiedz` (see
    // SortowanieRekordow::PoDacieOdwiedzajac for `odNowa`), and remembers
    // the order. The records' class counts its changes (Pokolenie) and those
    // of them that can reorder (PokolenieKolejnosci). Returns what Stan
    // would now return.
    template <class E, class FOdwiedz, class FOdNowa>
    uint64_t Sortuj(std::vector<E>& lista, Kierunek kierunekDaty, Kierunek kierunekId, FOdwiedz odwiedz,
                    FOdNowa odNowa) {
        using T = std::remove_cvref_t<decltype(*lista[0])>;
        const uint64_t pokolenie = T::Pokolenie();
        const uint64_t kolejnosc = T::PokolenieKolejnosci();
        if (Odwrotna(lista, kolejnosc, kierunekDaty, kierunekId)) {
            std::reverse(lista.begin(), lista.end());
            Odwrocono();
        } else if (!Posortowana(lista, kolejnosc, kierunekDaty, kierunekId)) {
            const bool bezRownychId = SortowanieRekordow::PoDacieOdwiedzajac(
                lista, [](const T& r) { return r.Data(); }, [](const T& r) { return r.Id(); }, kierunekDaty,
                kierunekId, odwiedz, odNowa);
            Zapamietaj(lista, pokolenie, kolejnosc, kierunekDaty, kierunekId, bezRownychId);
            return StanZnany();
        }
        // The order holds, but an amount or a text may have changed: the
        // contents get a name of their own.
        if (pokolenie != fPokolenie) {
            fPokolenie = pokolenie;
            fEpoka = NowaEpoka();
        }
        for (const auto& e : lista)
            odwiedz(*e);
        return StanZnany();
    }

    // Names the list's present contents and order: while the list holds the
    // same records, unchanged, in the same places, the value stays the same,
    // and no other contents or order ever had it. 0 when nothing is known.
    template <class E> uint64_t Stan(const std::vector<E>& lista, uint64_t pokolenie) const {
        return fJest && pokolenie == fPokolenie && TeSameAdresy(lista) ? StanZnany() : 0;
    }

private:
    // Whether the list is known to be sorted by date in `kierunekDaty` and by
    // id in `kierunekId`.
    template <class E>
    bool Posortowana(const std::vector<E>& lista, uint64_t kolejnosc, Kierunek kierunekDaty,
                     Kierunek kierunekId) const {
        return fKierunekDaty == kierunekDaty && fKierunekId == kierunekId && Aktualna(lista, kolejnosc);
    }

    // Whether the list is known to be sorted exactly the other way round.
    template <class E>
    bool Odwrotna(const std::vector<E>& lista, uint64_t kolejnosc, Kierunek kierunekDaty,
                  Kierunek kierunekId) const {
        return fBezRownychId && fKierunekDaty == SortowanieRekordow::Odwrotny(kierunekDaty) &&
               fKierunekId == SortowanieRekordow::Odwrotny(kierunekId) && Aktualna(lista, kolejnosc);
    }

    // The list has just been sorted as given.
    template <class E>
    void Zapamietaj(const std::vector<E>& lista, uint64_t pokolenie, uint64_t kolejnosc,
                    Kierunek kierunekDaty, Kierunek kierunekId, bool bezRownychId) {
        fAdresy.resize(lista.size());
        for (size_t i = 0; i < lista.size(); ++i)
            fAdresy[i] = Adres(lista[i]);
        fOdwrocona = false;
        fPokolenie = pokolenie;
        fPokolenieKolejnosci = kolejnosc;
        fKierunekDaty = kierunekDaty;
        fKierunekId = kierunekId;
        fBezRownychId = bezRownychId;
        fEpoka = NowaEpoka();
        fJest = true;
    }

    // A list found Odwrotna has just been reversed.
    void Odwrocono() {
        fOdwrocona = !fOdwrocona;
        fKierunekDaty = SortowanieRekordow::Odwrotny(fKierunekDaty);
        fKierunekId = SortowanieRekordow::Odwrotny(fKierunekId);
    }

    uint64_t StanZnany() const { return fEpoka * 2 + (fOdwrocona ? 1 : 0); }

    // Numbers every order remembered, in all lists of the program, from 1.
    static uint64_t NowaEpoka() noexcept;

    template <class E> static const void* Adres(const E& e) { return &*e; }

    // Whether the order remembered still holds: no record moved in the list
    // and none changed its date or id.
    template <class E> bool Aktualna(const std::vector<E>& lista, uint64_t kolejnosc) const {
        return fJest && kolejnosc == fPokolenieKolejnosci && TeSameAdresy(lista);
    }

    template <class E> bool TeSameAdresy(const std::vector<E>& lista) const {
        const size_t n = lista.size();
        if (n != fAdresy.size())
            return false;
        // Blocks compared without an early exit vectorise; a difference is
        // found at the latest one block after it occurs.
        constexpr size_t Blok = 256;
        for (size_t poczatek = 0; poczatek < n; poczatek += Blok) {
            const size_t koniec = std::min(n, poczatek + Blok);
            bool rozne = false;
            if (fOdwrocona)
                for (size_t i = poczatek; i < koniec; ++i)
                    rozne |= Adres(lista[i]) != fAdresy[n - 1 - i];
            else
                for (size_t i = poczatek; i < koniec; ++i)
                    rozne |= Adres(lista[i]) != fAdresy[i];
            if (rozne)
                return false;
        }
        return true;
    }

    std::vector<const void*> fAdresy; // in the order recorded, reversed when fOdwrocona
    bool fOdwrocona = false;
    uint64_t fPokolenie = 0;           // of the contents named by fEpoka
    uint64_t fPokolenieKolejnosci = 0; // of the order remembered
    uint64_t fEpoka = 0;
    Kierunek fKierunekDaty = Kierunek::Rosnaco;
    Kierunek fKierunekId = Kierunek::Rosnaco;
    bool fBezRownychId = false;
    bool fJest = false;
};
