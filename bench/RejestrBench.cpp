// The register over a ledger of a million expenses and 200 000 incomes,
// 70 % of the expenses with a comment: filling its model, filtering it by a
// text, the limit line after a keystroke, each against one plain pass that
// sums the expenses; and saving one expense with its savings change and the
// balance snapshot against an empty BEGIN IMMEDIATE / one INSERT / COMMIT
// on the same file.

#include "FunkcjeWspolne.h"
#include "GeneratorDanych.h"
#include "PrzebiegSumujacy.h"
#include "RaportStosunkow.h"
#include "TKolekcjeDanych.h"
#include "TLiniaLimitu.h"
#include "TModelRejestru.h"
#include "TOperacjeRejestru.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/vfs.h>

#include <memory>

namespace {

struct Dane {
    QTemporaryDir folder;
    QString plik;
    std::unique_ptr<TProjektDB> projekt;
    int32_t kategoria = -1;
    int32_t kategoriaOszczednosci = -1;
    int32_t osoba = -1;

    Dane() {
        plik = folder.filePath(QStringLiteral("DataFile.dat"));
        TParametryGeneratora parametry;
        parametry.IloscWydatkow = 1000000;
        parametry.IloscPrzychodow = 200000;
        parametry.IloscLat = 20;
        parametry.UdzialKomentarzy = 0.7;
        parametry.Ziarno = 1;
        GenerujDaneDemonstracyjne(plik, parametry);
        projekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));
        TKolekcjeDanych& k = *projekt->Kolekcje();
        kategoria = k.Wydatki().front()->IdKategoriaWydatki();
        osoba = k.Osoby().front()->Id();
        for (const auto& c : k.KategorieOszczednosci())
            if (c->MoznaZaplacic() && !TOperacjeRejestru::OszczednosciKategorii(k, c->Id()).empty()) {
                kategoriaOszczednosci = c->Id();
                break;
            }
    }
};

Dane& Ksiega() {
    static Dane dane;
    return dane;
}

void BM_ZwyklyPrzebieg(benchmark::State& state) {
    PrzebiegSumujacy(state, *Ksiega().projekt->Kolekcje());
}
BENCHMARK(BM_ZwyklyPrzebieg)->Unit(benchmark::kMillisecond);

// The rows of the ledger, newest first, as the register shows them.
void BM_WypelnienieModelu(benchmark::State& state) {
    TModelRejestru model;
    for (auto _ : state) {
        model.UstawKolekcje(Ksiega().projekt->Kolekcje());
        benchmark::DoNotOptimize(model.rowCount());
    }
    if (model.rowCount() != 1200000)
        state.SkipWithError("not every row is in the register");
}
BENCHMARK(BM_WypelnienieModelu)->Unit(benchmark::kMillisecond);

// The rows are merged only as far as the view shows them; a jump to the
// last row merges them all once. Reported beside the fill, with no target.
void BM_SkokNaOstatniWiersz(benchmark::State& state) {
    TModelRejestru model;
    for (auto _ : state) {
        model.UstawKolekcje(Ksiega().projekt->Kolekcje());
        benchmark::DoNotOptimize(model.data(model.index(model.rowCount() - 1, TModelRejestru::Kwota)));
    }
}
BENCHMARK(BM_SkokNaOstatniWiersz)->Unit(benchmark::kMillisecond);

// A text typed into the filter: every comment searched, case ignored.
void BM_FiltrTekstu(benchmark::State& state) {
    TModelRejestru model;
    model.UstawKolekcje(Ksiega().projekt->Kolekcje());
    TFiltrRejestru filtr;
    int i = 0;
    for (auto _ : state) {
        filtr.Tekst = i++ % 2 ? QStringLiteral("ka") : QStringLiteral("ok");
        model.UstawFiltr(filtr);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FiltrTekstu)->Unit(benchmark::kMillisecond);

// The limit line as the amount is typed: the figures are kept, not walked.
void BM_LiniaLimituPoKlawiszu(benchmark::State& state) {
    Dane& d = Ksiega();
    TLiniaLimitu linia(*d.projekt->Kolekcje(), EncodeDate(2019, 12, 13));
    linia.Policz({d.kategoria, EncodeDate(2019, 12, 13), 1}, QStringLiteral("Kategoria"));
    double kwota = 1;
    for (auto _ : state) {
        auto wynik =
            linia.Policz({d.kategoria, EncodeDate(2019, 12, 13), kwota}, QStringLiteral("Kategoria"));
        benchmark::DoNotOptimize(wynik);
        kwota += 0.01;
    }
}
BENCHMARK(BM_LiniaLimituPoKlawiszu)->Unit(benchmark::kMillisecond);

// One expense entered in the register: the expense, the savings entry and
// the balance snapshot in one transaction.
void BM_ZapisJednegoWydatku(benchmark::State& state) {
    Dane& d = Ksiega();
    TOperacjeRejestru operacje(*d.projekt);
    const TTransakcjaRejestru wydatek{false,
                                      d.kategoria,
                                      12.34,
                                      d.kategoriaOszczednosci,
                                      EncodeDate(2019, 12, 13),
                                      d.osoba,
                                      QStringLiteral("bench")};
    for (auto _ : state)
        if (!operacje.Dodaj(wydatek).Udany)
            state.SkipWithError("the expense was not saved");
}
BENCHMARK(BM_ZapisJednegoWydatku)->Unit(benchmark::kMillisecond);

// What the durable commit costs: the same save with synchronous = FULL,
// which leaves the folder unsynced after the journal's deletion (a power cut
// may then undo a save reported done), against the ledger's EXTRA.
void BM_ZapisJednegoWydatkuFull(benchmark::State& state) {
    TPolaczenieSQLite& polaczenie = Ksiega().projekt->Polaczenie();
    polaczenie.Wykonaj(QStringLiteral("PRAGMA synchronous = FULL;"));
    BM_ZapisJednegoWydatku(state);
    polaczenie.Wykonaj(QStringLiteral("PRAGMA synchronous = EXTRA;"));
}
BENCHMARK(BM_ZapisJednegoWydatkuFull)->Unit(benchmark::kMillisecond);

// The least any saved change costs on this file and file system.
void BM_PustaTransakcja(benchmark::State& state) {
    TPolaczenieSQLite& polaczenie = Ksiega().projekt->Polaczenie();
    for (auto _ : state)
        polaczenie.Wykonaj(
            QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Wydatki (IdKategoriaWydatki, Ile, "
                           "IdKategoriaOszczednosci, Data, IdOsoba, ZlecenieStale) VALUES (1, 1, 1, "
                           "'2019-12-13 00:00:00', 1, 0); COMMIT;"));
}
BENCHMARK(BM_PustaTransakcja)->Unit(benchmark::kMillisecond);

const char* SystemPlikow(const QString& plik) {
    struct statfs s {};
    if (statfs(QFile::encodeName(plik).constData(), &s) != 0)
        return "unknown";
    switch (static_cast<unsigned long>(s.f_type)) {
    case 0xEF53:
        return "ext4";
    case 0x01021994:
        return "tmpfs";
    case 0x794C7630:
        return "overlayfs";
    case 0x9123683E:
        return "btrfs";
    case 0x58465342:
        return "xfs";
    default:
        return "other";
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    return UruchomZeStosunkami(
        argc, argv, [] { Ksiega(); },
        [](const TRaport& raport) {
            Stosunek(raport, "BM_WypelnienieModelu", "BM_ZwyklyPrzebieg", 2);
            std::printf("the fill and a jump to the last row: %.2f ms (the fill alone %.2f ms)\n",
                        raport.Czas("BM_SkokNaOstatniWiersz").rzeczywisty,
                        raport.Czas("BM_WypelnienieModelu").rzeczywisty);
            Stosunek(raport, "BM_FiltrTekstu", "BM_ZwyklyPrzebieg", 5);
            Stosunek(raport, "BM_LiniaLimituPoKlawiszu", "BM_ZwyklyPrzebieg", 0.1);
            Stosunek(raport, "BM_ZapisJednegoWydatku", "BM_PustaTransakcja", 2);
            std::printf("the durable commit (synchronous = EXTRA) against FULL: %.2f real\n",
                        raport.Czas("BM_ZapisJednegoWydatku").rzeczywisty /
                            raport.Czas("BM_ZapisJednegoWydatkuFull").rzeczywisty);
            std::printf("file system of the ledger: %s; one expense saved in %.2f ms, the empty "
                        "transaction in %.2f ms\n",
                        SystemPlikow(Ksiega().plik), raport.Czas("BM_ZapisJednegoWydatku").rzeczywisty,
                        raport.Czas("BM_PustaTransakcja").rzeczywisty);
        });
}
