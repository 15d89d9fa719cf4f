// One unit of work that deletes many expenses, as taking back a large
// import does, at two sizes: the time grows with the count (a fourfold
// count takes about four times as long), not with its square.

#include "RaportStosunkow.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"

#include <memory>

namespace {

void UsuniecieWJednostce(benchmark::State& stan, int32_t ile) {
    TKolekcjeDanych k;
    k.KategorieOszczednosci().push_back(std::make_unique<TKategoriaOszczednosci>(
        1, QStringLiteral("Konto"), false, true, false, TTypModyfikacji::BezZmian, 10));
    k.Oszczednosci().push_back(
        std::make_unique<TOszczednosc>(1, 1, 1e9, 0.0, QString(), 1, TTypModyfikacji::BezZmian));
    for (int32_t i = 1; i <= ile; ++i)
        k.Wydatki().push_back(std::make_unique<TWydatek>(i, 1, 12.5, 1, 45000.0 + i / 100, 1, QString(),
                                                         TTypModyfikacji::BezZmian, QString(), false));
    for (auto _ : stan) {
        TJednostkaPracy jednostka(k);
        for (const auto& w : k.Wydatki())
            jednostka.UsunWydatek(*w, 1);
        benchmark::DoNotOptimize(jednostka.Wpisy().size());
        jednostka.Wycofaj();
    }
}

void BM_Usuniecie10000(benchmark::State& stan) {
    UsuniecieWJednostce(stan, 10000);
}
void BM_Usuniecie40000(benchmark::State& stan) {
    UsuniecieWJednostce(stan, 40000);
}
BENCHMARK(BM_Usuniecie10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Usuniecie40000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return UruchomZeStosunkami(
        argc, argv, [] {},
        [](const TRaport& raport) {
            // Four times the count: about four times the time when linear, sixteen when quadratic.
            Stosunek(raport, "BM_Usuniecie40000", "BM_Usuniecie10000", 6);
        });
}
