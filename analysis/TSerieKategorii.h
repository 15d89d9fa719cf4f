#pragma once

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
    explicit TSerieKategorii(const TListaRekordow<TWydatek>& wydatki);

    // Month key -> sum of the category's expenses, for every month of the
    // list (0 where the category has nothing).
    QHash<QString, double> Seria(int32_t idKategorii) const;

private:
    // The category's slot, made on first sight; -1 from the const lookup for
    // a category that has none.
    size_t Slot(int32_t idKategorii);
    int ZnajdzSlot(int32_t idKategorii) const;

    QStringList fMiesiace; // in the order the list first shows them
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
