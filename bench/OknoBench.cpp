// The limits window driven offscreen over a generated ledger of a million
// expenses: opening it and selecting categories, against loading the ledger
// and against one plain pass that sums the expenses' amounts.
//
// After the runs the program prints the ratios: opening the window at most
// half of loading the ledger, selecting a category at most ten plain passes,
// whether or not an expense changed since the last selection.

#include "FunkcjeWspolne.h"
#include "GeneratorDanych.h"
#include "RaportStosunkow.h"
#include "TKolekcjeDanych.h"
#include "TOgraniczeniaFormGlowny.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QApplication>
#include <QListWidget>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QString& PlikKsiegi() {
    static QString plik;
    return plik;
}

TProjektDB& Projekt() {
    static std::unique_ptr<TProjektDB> projekt =
        std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(PlikKsiegi()));
    return *projekt;
}

void BM_WczytanieKsiegi(benchmark::State& state) {
    for (auto _ : state) {
        auto projekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(PlikKsiegi()));
        benchmark::DoNotOptimize(projekt->Kolekcje()->Wydatki().size());
        state.PauseTiming();
        projekt.reset();
        state.ResumeTiming();
    }
}

// From creating the window until it is shown and painted, as ShowFormQZ does
// before its modal loop.
void BM_PokazanieOkna(benchmark::State& state) {
    TProjektDB& projekt = Projekt();
    for (auto _ : state) {
        auto okno = std::make_unique<TOgraniczeniaFormGlowny>();
        okno->MyDB = &projekt;
        okno->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(okno->grab().width());
        state.PauseTiming();
        okno->MyDB = nullptr;
        okno.reset();
        state.ResumeTiming();
    }
}

// Selecting a category: grid rebuilt, editors loaded, list repainted.
void BM_WyborKategorii(benchmark::State& state) {
    TProjektDB& projekt = Projekt();
    TOgraniczeniaFormGlowny okno;
    okno.MyDB = &projekt;
    okno.show();
    QApplication::processEvents();
    auto* lista = okno.findChild<QListWidget*>(QStringLiteral("lstbox_KatWydatkow"));
    auto* siatka = okno.findChild<QTableView*>(QStringLiteral("grid_Glowny"));
    int wiersz = 0;
    for (auto _ : state) {
        lista->setCurrentRow(wiersz);
        lista->repaint();
        siatka->repaint();
        wiersz = (wiersz + 7) % lista->count();
    }
    okno.MyDB = nullptr;
}

// The same, with one expense changed before each selection: nothing found
// for the list before can be kept, so the list is checked and walked afresh.
void BM_WyborKategoriiPoZmianie(benchmark::State& state) {
    TProjektDB& projekt = Projekt();
    TOgraniczeniaFormGlowny okno;
    okno.MyDB = &projekt;
    okno.show();
    QApplication::processEvents();
    TWydatek& wydatek = *projekt.Kolekcje()->Wydatki().front();
    const QString komentarz = wydatek.Komentarz();
    auto* lista = okno.findChild<QListWidget*>(QStringLiteral("lstbox_KatWydatkow"));
    auto* siatka = okno.findChild<QTableView*>(QStringLiteral("grid_Glowny"));
    int wiersz = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wydatek.SetKomentarz(wydatek.Komentarz() == komentarz ? komentarz + QStringLiteral(" ") : komentarz);
        state.ResumeTiming();
        lista->setCurrentRow(wiersz);
        lista->repaint();
        siatka->repaint();
        wiersz = (wiersz + 7) % lista->count();
    }
    wydatek.SetKomentarz(komentarz);
    okno.MyDB = nullptr;
}

void BM_ZwyklyPrzebieg(benchmark::State& state) {
    const auto& wydatki = Projekt().Kolekcje()->Wydatki();
    for (auto _ : state) {
        double suma = 0;
        for (const auto& w : wydatki)
            suma += w->Ile();
        benchmark::DoNotOptimize(suma);
    }
}

} // namespace

BENCHMARK(BM_WczytanieKsiegi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PokazanieOkna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WyborKategorii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WyborKategoriiPoZmianie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZwyklyPrzebieg)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir folder;
    PlikKsiegi() = folder.filePath(QStringLiteral("DataFile.dat"));
    TParametryGeneratora parametry;
    parametry.IloscWydatkow = 1000000;
    parametry.IloscPrzychodow = 200000;
    parametry.IloscLat = 20;
    parametry.IloscKategoriiWydatkow = 120;
    parametry.Ziarno = 1;
    GenerujDaneDemonstracyjne(PlikKsiegi(), parametry);

    TRaport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    std::printf("\n");
    Stosunek(raport, "BM_PokazanieOkna", "BM_WczytanieKsiegi", 0.5);
    Stosunek(raport, "BM_WyborKategorii", "BM_ZwyklyPrzebieg", 10);
    Stosunek(raport, "BM_WyborKategoriiPoZmianie", "BM_ZwyklyPrzebieg", 10);
    benchmark::Shutdown();
    return 0;
}
