// The year overview over a ledger of a million expenses in 120 categories
// and 240 months (2000-2019), half of the categories with limits in 2019:
// building it for a year, for the current year (with the projection and this
// month), and switching between two years, each against one plain pass that
// sums the amounts of every expense.

#include "FunkcjeWspolne.h"
#include "PrzebiegSumujacy.h"
#include "RaportStosunkow.h"
#include "TKolekcjeDanych.h"
#include "TPrzegladRoku.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int IloscWydatkow = 1000000;
constexpr int IloscKategorii = 120;
constexpr int IloscMiesiecy = 240;

struct Dane {
    TKolekcjeDanych kolekcje;

    Dane() {
        std::mt19937 g(20190101);
        std::uniform_int_distribution<int> miesiac(0, IloscMiesiecy - 1), dzien(1, 28),
            minuta(0, 24 * 60 - 1), kategoria(1, IloscKategorii), grosze(1, 100000);
        std::vector<TDateTime> daty;
        daty.reserve(IloscWydatkow);
        for (int i = 0; i < IloscWydatkow; ++i) {
            const int m = miesiac(g);
            daty.push_back(EncodeDate(2000 + m / 12, m % 12 + 1, dzien(g)) + minuta(g) * OneMinute);
        }
        // Newest first: the order loading leaves.
        std::sort(daty.begin(), daty.end(), std::greater<>());
        auto& lista = kolekcje.Wydatki();
        lista.reserve(IloscWydatkow);
        for (int i = 0; i < IloscWydatkow; ++i)
            lista.push_back(std::make_unique<TWydatek>(i + 1, kategoria(g), grosze(g) / 100.0, -1, daty[i],
                                                       -1, QString(), TTypModyfikacji::BezZmian, QString(),
                                                       false));
        for (int k = 1; k <= IloscKategorii; ++k) {
            kolekcje.KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
                k, QStringLiteral("Kategoria %1").arg(k), false, TTypModyfikacji::BezZmian, k));
            if (k % 2)
                kolekcje.Ograniczenia().push_back(
                    std::make_unique<TOgraniczenie>(k, 300, 0, 2019, TTypModyfikacji::BezZmian));
        }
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

void BM_PrzegladRoku(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        TPrzegladRoku p = TPrzegladRoku::Policz(d.kolekcje, {2019, EncodeDate(2021, 3, 1), false});
        benchmark::DoNotOptimize(p);
        if (p.ZOgraniczeniem().size() != IloscKategorii / 2)
            state.SkipWithError("wrong number of categories with a limit");
    }
}
BENCHMARK(BM_PrzegladRoku)->Unit(benchmark::kMillisecond);

// The current year: this month and the projection besides.
void BM_PrzegladBiezacegoRoku(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        TPrzegladRoku p = TPrzegladRoku::Policz(d.kolekcje, {2019, EncodeDate(2019, 7, 14) + 0.5, false});
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PrzegladBiezacegoRoku)->Unit(benchmark::kMillisecond);

// Choosing another year in the list: the overview built anew for it.
void BM_ZmianaRoku(benchmark::State& state) {
    Dane& d = Ksiega();
    uint16_t rok = 2018;
    for (auto _ : state) {
        TPrzegladRoku p = TPrzegladRoku::Policz(d.kolekcje, {rok, EncodeDate(2021, 3, 1), false});
        benchmark::DoNotOptimize(p);
        rok = rok == 2018 ? 2019 : 2018;
    }
}
BENCHMARK(BM_ZmianaRoku)->Unit(benchmark::kMillisecond);

// The years offered in the list, once per ledger opened.
void BM_LataPrzegladu(benchmark::State& state) {
    Dane& d = Ksiega();
    for (auto _ : state) {
        auto lata = TPrzegladRoku::Lata(d.kolekcje, EncodeDate(2021, 3, 1));
        benchmark::DoNotOptimize(lata);
    }
}
BENCHMARK(BM_LataPrzegladu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    return UruchomZeStosunkami(
        argc, argv, [] { Ksiega(); },
        [](const TRaport& raport) {
            Stosunek(raport, "BM_PrzegladRoku", "BM_ZwyklyPrzebieg", 3);
            Stosunek(raport, "BM_PrzegladBiezacegoRoku", "BM_ZwyklyPrzebieg", 3);
            Stosunek(raport, "BM_ZmianaRoku", "BM_ZwyklyPrzebieg", 3);
            Stosunek(raport, "BM_LataPrzegladu", "BM_ZwyklyPrzebieg", 3);
        });
}
