/*
 * Reads one category's monthly sums back from the rows and slots that Dodaj fills; a lookup never
 * creates a slot or lengthens a row.
 */
#include "TSerieKategorii.h"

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
    const QStringList& miesiace = fMiesiace.Miesiace();
    QHash<QString, double> wynik;
    wynik.reserve(miesiace.size());
    for (qsizetype i = 0; i < miesiace.size(); ++i) {
        const size_t p = static_cast<size_t>(i);
        // A row reaches only to the last slot its month saw: with slot 5 and a row of 3 sums, the
        // category had nothing that month and gets 0.
        const std::vector<double>* wiersz = p < fWiersze.size() ? &fWiersze[p] : nullptr;
        const bool jest = slot >= 0 && wiersz && static_cast<size_t>(slot) < wiersz->size();
        wynik.insert(miesiace[i], jest ? (*wiersz)[static_cast<size_t>(slot)] : 0.0);
    }
    return wynik;
}
