// Reading stored date texts is on the loading path of every row; compare it
// with Qt's own parser and with a plain pass over the same bytes.
#include "FunkcjeWspolne.h"
#include "TDateTime.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Builds n date texts from a fixed seed, so that runs of the same build time the same input.
std::vector<std::string> Teksty(size_t n) {
    std::mt19937 gen(42);
    std::vector<std::string> wynik;
    wynik.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // A whole day from 0 to 8999 after 2000-01-01, so up to 2024-08-21, plus a minute of the
        // day from 0 to 1439.
        const TDateTime t = EncodeDate(2000, 1, 1) + static_cast<double>(gen() % 9000) +
                            static_cast<double>(gen() % 1440) * OneMinute;
        // Odd places carry seconds and even ones do not, so the parsers meet both stored forms
        // equally often.
        wynik.push_back((i % 2 ? FormatDateTimeSeconds(t) : FormatDateTimeMinutes(t)).toStdString());
    }
    return wynik;
}

// Built on the first call and shared afterwards; each benchmark calls it ahead of its timed loop,
// so the building is not measured.
const std::vector<std::string>& Dane() {
    static const std::vector<std::string> dane = Teksty(100000);
    return dane;
}

void BM_ParseDateTime(benchmark::State& state) {
    const auto& dane = Dane();
    for (auto _ : state) {
        double suma = 0;
        for (const auto& t : dane) {
            TDateTime d = 0;
            ParseDateTime(std::string_view(t), d);
            suma += d;
        }
        benchmark::DoNotOptimize(suma);
    }
    // Counts texts rather than passes, 100,000 per iteration, which makes the rates of the
    // benchmarks comparable.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dane.size()));
}
BENCHMARK(BM_ParseDateTime);

void BM_QDateTimeFromString(benchmark::State& state) {
    const auto& dane = Dane();
    for (auto _ : state) {
        double suma = 0;
        for (const auto& t : dane) {
            // The conversion to QString is timed too, since Qt's parser cannot read the stored
            // bytes directly.
            const QString s = QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
            // A text such as "2005-03-07 14:25" has 16 characters; with seconds it has 19, so the
            // length picks the format.
            QDateTime d = QDateTime::fromString(s, s.size() > 16 ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                                                 : QStringLiteral("yyyy-MM-dd hh:mm"));
            suma += FromQDateTime(d);
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dane.size()));
}
BENCHMARK(BM_QDateTimeFromString);

// The floor: touching every byte once.
void BM_SumBytes(benchmark::State& state) {
    const auto& dane = Dane();
    for (auto _ : state) {
        // Even 100,000 texts of 19 bytes at 255 each sum to 484,500,000, which fits a 32-bit
        // unsigned.
        unsigned suma = 0;
        for (const auto& t : dane)
            for (char c : t)
                suma += static_cast<unsigned char>(c);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dane.size()));
}
BENCHMARK(BM_SumBytes);

void BM_PobierzNazweMiesiaca(benchmark::State& state) {
    UstawFormatowanie();
    const auto& dane = Dane();
    std::vector<TDateTime> daty;
    // The dates are parsed beforehand, so the timed loop covers only the making of month names.
    for (const auto& t : dane) {
        TDateTime d = 0;
        ParseDateTime(std::string_view(t), d);
        daty.push_back(d);
    }
    for (auto _ : state) {
        qsizetype dlugosc = 0;
        // Adding up the lengths uses every returned name, which keeps the calls from being
        // optimized away.
        for (TDateTime d : daty)
            dlugosc += PobierzNazweMiesiaca(d).size();
        benchmark::DoNotOptimize(dlugosc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * daty.size()));
}
BENCHMARK(BM_PobierzNazweMiesiaca);

} // namespace

BENCHMARK_MAIN();
