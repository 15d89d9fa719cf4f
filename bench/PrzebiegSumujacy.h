#pragma once

#include "TKolekcjeDanych.h"

#include <benchmark/benchmark.h>

// The yardstick of the benchmarks over a ledger: one plain pass that sums the
// amount of every expense, the cheapest walk of the list there is.
inline void PrzebiegSumujacy(benchmark::State& state, const TKolekcjeDanych& kolekcje) {
    for (auto _ : state) {
        double suma = 0;
        for (const auto& w : kolekcje.Wydatki())
            suma += w->Ile();
        benchmark::DoNotOptimize(suma);
    }
}
