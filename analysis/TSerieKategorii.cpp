#include "TSerieKategorii.h"

#include "AnalizaWspolne.h"

#include <algorithm>

TSerieKategorii::TSerieKategorii(const TListaRekordow<TWydatek>& wydatki) {
    AnalizaWspolne::TMiesiaceListy miesiace;
    int ostatniaPozycja = -1;
    std::vector<double>* wiersz = nullptr;
    // Records are read a block at a time in a tight loop, so the processor
    // fetches many of them from memory at once; the sums then work on the copy.
    struct TWpis {
        TDateTime data;
        double ile;
        int32_t idKategorii;
    };
    constexpr size_t Blok = 256;
    TWpis blok[Blok];
    const size_t n = wydatki.size();
    for (size_t poczatek = 0; poczatek < n; poczatek += Blok) {
        const size_t ile = std::min(Blok, n - poczatek);
        for (size_t j = 0; j < ile; ++j) {
            const TWydatek& w = *wydatki[poczatek + j];
            blok[j] = TWpis{w.Data(), w.Ile(), w.IdKategoriaWydatki()};
        }
        for (size_t j = 0; j < ile; ++j) {
            const int p = miesiace.Pozycja(blok[j].data);
            if (p < 0)
                continue;
            if (p != ostatniaPozycja) {
                const size_t pozycja = static_cast<size_t>(p);
                if (pozycja >= fWiersze.size())
                    fWiersze.resize(pozycja + 1);
                wiersz = &fWiersze[pozycja];
                ostatniaPozycja = p;
            }
            const size_t slot = Slot(blok[j].idKategorii);
            if (slot >= wiersz->size())
                wiersz->resize(slot + 1, 0.0);
            (*wiersz)[slot] += blok[j].ile;
        }
    }
    fMiesiace = miesiace.Miesiace();
}

inline size_t TSerieKategorii::Slot(int32_t idKategorii) {
    int* slot = nullptr;
    if (idKategorii >= 0 && idKategorii < ZakresTablicy) {
        const size_t i = static_cast<size_t>(idKategorii);
        if (i >= fSlotWTablicy.size()) [[unlikely]]
            fSlotWTablicy.resize(i + 1, -1);
        slot = &fSlotWTablicy[i];
    } else {
        slot = &fSlotWMapie.try_emplace(idKategorii, -1).first->second;
    }
    if (*slot < 0) [[unlikely]]
        *slot = fIloscSlotow++;
    return static_cast<size_t>(*slot);
}

int TSerieKategorii::ZnajdzSlot(int32_t idKategorii) const {
    if (idKategorii >= 0 && idKategorii < ZakresTablicy)
        return static_cast<size_t>(idKategorii) < fSlotWTablicy.size()
                   ? fSlotWTablicy[static_cast<size_t>(idKategorii)]
                   : -1;
    const auto it = fSlotWMapie.find(idKategorii);
    return it == fSlotWMapie.end() ? -1 : it->second;
}

QHash<QString, double> TSerieKategorii::Seria(int32_t idKategorii) const {
    const int slot = ZnajdzSlot(idKategorii);
    QHash<QString, double> wynik;
    wynik.reserve(fMiesiace.size());
    for (qsizetype i = 0; i < fMiesiace.size(); ++i) {
        const size_t p = static_cast<size_t>(i);
        const std::vector<double>* wiersz = p < fWiersze.size() ? &fWiersze[p] : nullptr;
        const bool jest = slot >= 0 && wiersz && static_cast<size_t>(slot) < wiersz->size();
        wynik.insert(fMiesiace[i], jest ? (*wiersz)[static_cast<size_t>(slot)] : 0.0);
    }
    return wynik;
}
