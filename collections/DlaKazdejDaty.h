#pragma once

#include "SortowanieRekordow.h"
#include "TKolekcjeDanych.h"

#include <algorithm>

// Calls f(record, its date) for every record in list order, reading the
// dates a block at a time.
template <class T, class F> void DlaKazdejDaty(const TListaRekordow<T>& lista, F f) {
    constexpr size_t rozmiar = SortowanieRekordow::RozmiarBloku;
    TDateTime blok[rozmiar];
    const size_t n = lista.size();
    for (size_t poczatek = 0; poczatek < n; poczatek += rozmiar) {
        const size_t ile = std::min(rozmiar, n - poczatek);
        for (size_t j = 0; j < ile; ++j)
            blok[j] = lista[poczatek + j]->Data();
        for (size_t j = 0; j < ile; ++j)
            f(*lista[poczatek + j], blok[j]);
    }
}
