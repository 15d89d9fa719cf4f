#include "TSerieKategorii.h"

#include "AnalizaWspolne.h"

TSerieKategorii::TSerieKategorii(const TListaRekordow<TWydatek>& wydatki) {
    AnalizaWspolne::TMiesiaceListy miesiace;
    int ostatniaPozycja = -1;
    std::vector<double>* wiersz = nullptr;
    for (const auto& w : wydatki) {
        const int p = miesiace.Pozycja(w->Data());
        if (p < 0)
            continue;
        if (p != ostatniaPozycja) {
            const size_t pozycja = static_cast<size_t>(p);
            if (pozycja >= fWiersze.size())
                fWiersze.resize(pozycja + 1);
            wiersz = &fWiersze[pozycja];
            ostatniaPozycja = p;
        }
        const size_t slot = Slot(w->IdKategoriaWydatki());
        if (slot >= wiersz->size())
            wiersz->resize(slot + 1, 0.0);
        (*wiersz)[slot] += w->Ile();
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
