#pragma once

// The ratios a benchmark program must stay under, printed after its runs from
// the real and CPU time per iteration of each benchmark (the medians, with
// --benchmark_repetitions).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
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
        // With repetitions the median stands for the benchmark. Every run is
        // reported in milliseconds.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string& nazwa = r.run_name.function_name;
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (mediana)
                fMediany.insert(nazwa);
            if (mediana || (r.run_type == Run::RT_Iteration && !fMediany.count(nazwa)))
                fCzasy[nazwa] = Czasy{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    Czasy Czas(const std::string& nazwa) const {
        const auto it = fCzasy.find(nazwa);
        return it == fCzasy.end() ? Czasy() : it->second;
    }

private:
    std::map<std::string, Czasy> fCzasy;
    std::set<std::string> fMediany;
};

inline void Stosunek(const TRaport& raport, const char* licznik, const char* mianownik, double granica) {
    const TRaport::Czasy a = raport.Czas(licznik), b = raport.Czas(mianownik);
    if (a.rzeczywisty <= 0 || b.rzeczywisty <= 0 || b.procesora <= 0)
        return;
    const double r = a.rzeczywisty / b.rzeczywisty, c = a.procesora / b.procesora;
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
