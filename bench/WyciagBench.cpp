// Reading a bank statement of 100,000 operations against reading the same
// file's bytes and splitting them into lines: the reader's decoding,
// recognising and parsing cost at most 5 times the bare pass.

#include "RaportStosunkow.h"
#include "TCzytnikWyciagow.h"
#include "TZrodloWierszy.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cstring>

namespace {

constexpr int Operacje = 100'000;

QTemporaryDir* gFolder = nullptr;
QString gSciezka;

QString Kwota(int64_t grosze) {
    return QString::asprintf("%lld,%02lld", static_cast<long long>(grosze / 100),
                             static_cast<long long>(grosze % 100));
}

// A windows-1250 MT940 file with CRLF, structured ":86:" fields over two
// lines, Polish letters and a statement per thousand operations.
void Przygotuj() {
    gFolder = new QTemporaryDir;
    gSciezka = gFolder->filePath(QStringLiteral("wyciag.sta"));
    QString tekst;
    int64_t saldo = 100'000'000'000;
    for (int i = 0; i < Operacje; ++i) {
        if (i % 1000 == 0) {
            if (i > 0) {
                tekst += QStringLiteral(":62F:C261231PLN") + Kwota(saldo) + QStringLiteral("\r\n-\r\n");
            }
            tekst += QString::asprintf(":20:ST%d\r\n:25:/PL22109010140000071219812800\r\n:28C:%d/1\r\n",
                                       i / 1000, i / 1000) +
                     QStringLiteral(":60F:C261201PLN") + Kwota(saldo) + QStringLiteral("\r\n");
        }
        const int grosze = 100 + (i * 7919) % 100'000;
        saldo -= grosze;
        const int dzien = 1 + i % 28;
        tekst +=
            QString::asprintf(":61:2612%02d12%02dD", dzien, dzien) + Kwota(grosze) +
            QString::asprintf("NTRFNONREF//CE%d\r\n", i) +
            QStringLiteral(":86:073~00Płatność kartą~20Zakup w sklepie nr %1 ~21Łódź, ul. Źródlana~32SKLEP "
                           "ŻABKA %2\r\n~38PL77114020040000031234567800\r\n")
                .arg(QString::number(i), QString::number(i % 50));
    }
    tekst += QStringLiteral(":62F:C261231PLN") + Kwota(saldo) + QStringLiteral("\r\n-\r\n");
    QStringEncoder koder("windows-1250");
    QFile plik(gSciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(koder.encode(tekst)) < 0) {
        std::abort();
    }
}

void BM_BajtyIWiersze(benchmark::State& stan) {
    for (auto _ : stan) {
        QFile plik(gSciezka);
        plik.open(QIODevice::ReadOnly);
        QByteArray kawalek;
        int64_t wiersze = 0;
        while (!(kawalek = plik.read(1 << 20)).isEmpty()) {
            const char* p = kawalek.constData();
            const char* koniec = p + kawalek.size();
            while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(koniec - p))))) {
                ++wiersze;
                ++p;
            }
        }
        benchmark::DoNotOptimize(wiersze);
    }
    stan.SetLabel("100 000 operacji");
}

void BM_CzytanieMT940(benchmark::State& stan) {
    for (auto _ : stan) {
        const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(gSciezka);
        if (plik.LiczbaOperacji() != Operacje || !plik.Niezgodnosci().isEmpty()) {
            stan.SkipWithError("wrong reading");
        }
    }
}

// Only the reader's source of lines: the encoding told from the bytes, then
// every line decoded, no field looked at. The part of the reading above
// that is not the parser's.
void BM_WierszeZrodla(benchmark::State& stan) {
    for (auto _ : stan) {
        TZrodloWierszy zrodlo(gSciezka);
        QString wiersz;
        int64_t wiersze = 0;
        while (zrodlo.Nastepny(wiersz)) {
            ++wiersze;
        }
        benchmark::DoNotOptimize(wiersze);
    }
}

BENCHMARK(BM_BajtyIWiersze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WierszeZrodla)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CzytanieMT940)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return UruchomZeStosunkami(argc, argv, Przygotuj, [](const TRaport& raport) {
        Stosunek(raport, "BM_CzytanieMT940", "BM_BajtyIWiersze", 5);
        // For the record, not a limit: how much of it the lines alone take.
        Stosunek(raport, "BM_WierszeZrodla", "BM_BajtyIWiersze", 0);
    });
}
