#pragma once

#include "DaneAnalizy.h"

#include <gtest/gtest.h>

// A ledger in memory for the overview's tests: categories, limits and
// expenses put in by hand.
class KsiegaPrzegladu : public ::testing::Test {
protected:
    void Kategoria(int32_t id, const char* opis, bool ukryta = false) {
        k.KategorieWydatki().push_back(
            std::make_unique<TKategoriaWydatki>(id, QString::fromUtf8(opis), ukryta, dane::Z::BezZmian, 10));
    }
    void Limit(int32_t kategoria, double miesiac, double rok, uint16_t wRoku) {
        k.Ograniczenia().push_back(
            std::make_unique<TOgraniczenie>(kategoria, miesiac, rok, wRoku, dane::Z::BezZmian));
    }
    void Wydatek(int32_t kategoria, double ile, TDateTime data) {
        dane::Dodaj(k, dane::W{++fId, data, ile, kategoria});
    }

    TKolekcjeDanych k;
    int32_t fId = 0;
};
