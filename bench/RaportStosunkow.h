#pragma once

// The ratios a benchmark program must stay under, printed after its runs from
// the real and CPU time per iteration of each benchmark: with
// --benchmark_repetitions, the fastest repetition. The machines these run on
// are shared; a neighbour only ever adds time, so the fastest run is the one
// it disturbed least, for the numerator and the denominator alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps the real and CPU time per iteration of every benchmark for the ratios.
class TRaport : public benchmark::ConsoleReporter {
public:
    struct Czasy {
        double rzeczywisty = 0;
        double procesora = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        // Every run is reported in milliseconds. Runs reported as aggregates
        // only (--benchmark_report_aggregates_only) leave the median.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string& nazwa = r.run_name.function_name;
            const Czasy czasy{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
            if (r.run_type == Run::RT_Iteration) {
                const auto [it, nowy] = fNajszybsze.emplace(nazwa, czasy);
                it->second.rzeczywisty = std::min(it->second.rzeczywisty, czasy.rzeczywisty);
                it->second.procesora = std::min(it->second.procesora, czasy.procesora);
            } else if (r.aggregate_name == "median") {
                fMediany[nazwa] = czasy;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    Czasy Czas(const std::string& nazwa) const {
        if (const auto it = fNajszybsze.find(nazwa); it != fNajszybsze.end())
            return it->second;
        const auto it = fMediany.find(nazwa);
        return it == fMediany.end() ? Czasy() : it->second;
    }

private:
    std::map<std::string, Czasy> fNajszybsze;
    std::map<std::string, Czasy> fMediany;
};

inline void Stosunek(const TRaport& raport, const char* licznik, const char* mianownik, double granica) {
    const TRaport::Czasy a = raport.Czas(licznik), b = raport.Czas(mianownik);
    if (a.rzeczywisty <= 0 || b.rzeczywisty <= 0 || b.procesora <= 0)
        return;
    const double r = a.rzeczywisty / b.rzeczywisty, c = a.procesora / b.procesora;
    if (granica <= 0) { // a figure for the record, with no limit
        std::printf("%-30s / %-18s = %5.2f real, %5.2f CPU\n", licznik, mianownik, r, c);
        return;
    }
    std::printf("%-30s / %-18s = %5.2f real, %5.2f CPU  (at most %g: %s)\n", licznik, mianownik, r, c,
                granica, r <= granica && c <= granica ? "met" : "NOT MET");
}

// A benchmark program's main: the benchmarks asked for on the command line,
// after przygotuj has built their data, then the ratios stosunki prints.
template <class P, class S> int UruchomZeStosunkami(int& argc, char** argv, P przygotuj, S stosunki) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    przygotuj();
    TRaport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    std::printf("\n");
    stosunki(raport);
    benchmark::Shutdown();
    return 0;
}
