// The monthly series of one category and the month and year listings it rests
// on, over a ledger of a million expenses in 120 categories and 240 months.
//
// Each query starts from the order loading leaves the list in (newest first,
// ties by id descending); restoring that order after a query is done with the
// timer paused. So is a change to one expense's comment before each query
// that must walk the list: the container and the statistics keep what they
// found for as long as no expense changes, and a query that only repeats
// itself costs no walk (BM_SeriaMiesiecznaPonownie shows that case). The records are allocated in that same
// order, as loading creates them, so the plain pass walks memory front to back: the cheapest walk there is,
// and the yardstick the series is held against.
//
// After the runs the program prints the ratios the series and the listings
// must stay under; with --benchmark_repetitions it takes the fastest of each.

#include "FunkcjeWspolne.h"
#include "PrzebiegSumujacy.h"
#include "RaportStosunkow.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int IloscWydatkow = 1000000;
constexpr int IloscKategorii = 120;
constexpr int IloscMiesiecy = 240;
constexpr int32_t BadanaKategoria = 17;

struct Dane {
    TKolekcjeDanych kolekcje;
    TAnaliza analiza{&kolekcje};

    Dane() {
        std::mt19937 g(20130301);
        std::uniform_int_distribution<int> miesiac(0, IloscMiesiecy - 1), dzien(1, 28),
            minuta(0, 24 * 60 - 1), kategoria(1, IloscKategorii), grosze(1, 100000);
        struct Wpis {
            TDateTime data;
            int32_t id;
        };
        std::vector<Wpis> wpisy;
        wpisy.reserve(IloscWydatkow);
        for (int i = 0; i < IloscWydatkow; ++i) {
            const int m = miesiac(g);
            const TDateTime data = EncodeDate(2000 + m / 12, m % 12 + 1, dzien(g)) + minuta(g) * OneMinute;
            wpisy.push_back(Wpis{data, i + 1});
        }
        // Newest first, ties by id descending: the order loading leaves.
        std::sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) {
            return a.data != b.data ? a.data > b.data : a.id > b.id;
        });
        auto& lista = kolekcje.Wydatki();
        lista.reserve(IloscWydatkow);
        for (const Wpis& w : wpisy)
            lista.push_back(std::make_unique<TWydatek>(w.id, kategoria(g), grosze(g) / 100.0, -1, w.data, -1,
                                                       QString(), TTypModyfikacji::BezZmian, QString(),
                                                       false));
        // Confirms the order; a list already in it is left untouched.
        kolekcje.PosortujWydatki();
    }

    void PrzywrocKolejnoscWczytania() { kolekcje.PosortujWydatki(); }

    // Any change to any expense makes the next query look at the list afresh.
    void ZmienJedenWydatek() {
        TWydatek& w = *kolekcje.Wydatki().front();
        w.SetKomentarz(w.Komentarz().isEmpty() ? QStringLiteral("x") : QString());
    }
};

Dane& Ksiega() {
    static Dane dane;
    return dane;
}

void BM_ZwyklyPrzebieg(benchmark::State& state) {
    PrzebiegSumujacy(state, Ksiega().kolekcje);
}
BENCHMARK(BM_ZwyklyPrzebieg)->Unit(benchmark::kMillisecond);

// From the loaded order: the first click in the limits window.
void BM_SeriaMiesiecznaOdWczytania(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        auto seria = d.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(BadanaKategoria);
        benchmark::DoNotOptimize(seria);
        if (seria.size() != IloscMiesiecy)
            state.SkipWithError("wrong number of months");
    }
}
BENCHMARK(BM_SeriaMiesiecznaOdWczytania)->Unit(benchmark::kMillisecond);

// The list already oldest first, but changed since it was last looked at.
void BM_SeriaMiesiecznaPosortowana(benchmark::State& state) {
    Dane& d = Ksiega();
    d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    for (auto _ : state) {
        state.PauseTiming();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        auto seria = d.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(BadanaKategoria);
        benchmark::DoNotOptimize(seria);
    }
}
BENCHMARK(BM_SeriaMiesiecznaPosortowana)->Unit(benchmark::kMillisecond);

// The same after one expense's date changed: an order by date must then be
// checked again, record by record, before the walk.
void BM_SeriaMiesiecznaPoZmianieDaty(benchmark::State& state) {
    Dane& d = Ksiega();
    d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    TWydatek& najstarszy = *d.kolekcje.Wydatki().front();
    const TDateTime data = najstarszy.Data();
    for (auto _ : state) {
        state.PauseTiming();
        // Earlier still, so the list stays in order and is walked whole.
        najstarszy.SetData(najstarszy.Data() == data ? data - 1 : data);
        state.ResumeTiming();
        auto seria = d.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(BadanaKategoria);
        benchmark::DoNotOptimize(seria);
    }
    najstarszy.SetData(data);
}
BENCHMARK(BM_SeriaMiesiecznaPoZmianieDaty)->Unit(benchmark::kMillisecond);

// Another category's series with nothing changed, after the loaded order
// was restored: every later click in the limits window.
void BM_SeriaMiesiecznaPonownie(benchmark::State& state) {
    Dane& d = Ksiega();
    d.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(BadanaKategoria);
    int32_t kategoria = 1;
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        state.ResumeTiming();
        auto seria = d.analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(kategoria);
        benchmark::DoNotOptimize(seria);
        kategoria = kategoria % IloscKategorii + 1;
    }
}
BENCHMARK(BM_SeriaMiesiecznaPonownie)->Unit(benchmark::kMillisecond);

void BM_Lata(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        auto lata = d.kolekcje.PobierzLataZKolekcji(TTabele::Wydatki);
        benchmark::DoNotOptimize(lata);
    }
}
BENCHMARK(BM_Lata)->Unit(benchmark::kMillisecond);

void BM_Miesiace(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        auto miesiace = d.kolekcje.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 0);
        benchmark::DoNotOptimize(miesiace);
    }
}
BENCHMARK(BM_Miesiace)->Unit(benchmark::kMillisecond);

// std::sort of the list itself by date, oldest first, from the loaded order.
void BM_StdSort(benchmark::State& state) {
    Dane& d = Ksiega();
    auto& lista = d.kolekcje.Wydatki();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        state.ResumeTiming();
        std::sort(lista.begin(), lista.end(),
                  [](const auto& a, const auto& b) { return a->Data() < b->Data(); });
        benchmark::DoNotOptimize(lista.data());
    }
    // The date-only sort leaves ties in any order; put the ledger back.
    d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    d.PrzywrocKolejnoscWczytania();
}
BENCHMARK(BM_StdSort)->Unit(benchmark::kMillisecond);

// What a series call pays to the container before its own walk when an
// expense has changed: the check that the list is already oldest first.
void BM_SprawdzeniePorzadku(benchmark::State& state) {
    Dane& d = Ksiega();
    d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    for (auto _ : state) {
        state.PauseTiming();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    }
}
BENCHMARK(BM_SprawdzeniePorzadku)->Unit(benchmark::kMillisecond);

// The same with nothing changed since the list was last sorted back the
// other way: the order is known, the list is only reversed.
void BM_ZnanyPorzadek(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        state.ResumeTiming();
        d.kolekcje.PosortujWydatkiPoDacieMalejaco();
    }
}
BENCHMARK(BM_ZnanyPorzadek)->Unit(benchmark::kMillisecond);

// Every category's series at once, for scale.
void BM_WszystkieKategorieWMiesiacach(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        state.PauseTiming();
        d.PrzywrocKolejnoscWczytania();
        d.ZmienJedenWydatek();
        state.ResumeTiming();
        auto lista = d.analiza.GetWydatkiDlaKategoriiWMiesiacu();
        benchmark::DoNotOptimize(lista.data());
        state.PauseTiming();
        lista.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WszystkieKategorieWMiesiacach)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    return UruchomZeStosunkami(
        argc, argv, [] { Ksiega(); },
        [](const TRaport& raport) {
            Stosunek(raport, "BM_SeriaMiesiecznaOdWczytania", "BM_ZwyklyPrzebieg", 5);
            Stosunek(raport, "BM_SeriaMiesiecznaPosortowana", "BM_ZwyklyPrzebieg", 5);
            Stosunek(raport, "BM_SeriaMiesiecznaPoZmianieDaty", "BM_ZwyklyPrzebieg", 5);
            Stosunek(raport, "BM_Lata", "BM_StdSort", 2);
            Stosunek(raport, "BM_Miesiace", "BM_StdSort", 2);
        });
}
