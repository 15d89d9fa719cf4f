#pragma once

#include "AnalizaWspolne.h"
#include "TKolekcjeDanych.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The monthly sums of every expense category over the whole expense list,
// found in one walk. Each sum receives its category's amounts in list order,
// starting from 0, exactly as a walk for that category alone adds them, so
// one category's series taken from here is the same to the last bit.
class TSerieKategorii {
public:
    // Expenses are given one by one, in list order.
    void Dodaj(const TWydatek& w) { Dodaj(w.Data(), w.Ile(), w.IdKategoriaWydatki()); }

    // Month key -> sum of the category's expenses, for every month of the
    // list (0 where the category has nothing).
    QHash<QString, double> Seria(int32_t idKategorii) const;
    // The month keys as the list given showed them first, and as the same
    // list walked the other way round would show them.
    const QStringList& Miesiace() const { return fMiesiace.Miesiace(); }
    QStringList MiesiaceOdKonca() const { return fMiesiace.MiesiaceOdKonca(); }

private:
    void Dodaj(TDateTime data, double ile, int32_t idKategorii) {
        const int p = fMiesiace.Pozycja(data);
        if (p < 0)
            return;
        const size_t pozycja = static_cast<size_t>(p);
        if (pozycja >= fWiersze.size())
            fWiersze.resize(pozycja + 1);
        std::vector<double>& wiersz = fWiersze[pozycja];
        const size_t slot = Slot(idKategorii);
        if (slot >= wiersz.size())
            wiersz.resize(slot + 1, 0.0);
        wiersz[slot] += ile;
    }

    // The category's slot, made on first sight; -1 from the const lookup for
    // a category that has none.
    size_t Slot(int32_t idKategorii) {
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
    int ZnajdzSlot(int32_t idKategorii) const;

    AnalizaWspolne::TMiesiaceListy fMiesiace; // in the order the list first shows them
    // Per month position, the sums per category slot. A list sorted by date
    // keeps adding to one month, so its row stays in the nearest cache; rows
    // are as long as the last slot the month saw, the rest are zeros.
    std::vector<std::vector<double>> fWiersze;
    int fIloscSlotow = 0;
    // Category ids are small numbers in any real ledger: those index a table,
    // any other id goes through the map.
    static constexpr int32_t ZakresTablicy = 1 << 16;
    std::vector<int> fSlotWTablicy; // by id, -1 for none
    std::unordered_map<int32_t, int> fSlotWMapie;
};
