#pragma once

#include <QString>
#include <cstdint>

// What the generator writes: expenses and incomes spread over whole years
// that end with the current month, with the same ledger for the same seed.
struct TParametryGeneratora {
    int64_t IloscWydatkow = 5000;
    // -1: one income for every five expenses, at least the monthly pay.
    int64_t IloscPrzychodow = -1;
    int IloscLat = 3;
    int IloscKategoriiWydatkow = 120;
    uint32_t Ziarno = 2013;
    // Share of expenses with a comment, drawn from a few hundred distinct
    // texts; -1 keeps the light mix of a dozen texts on 8 % of them.
    double UdzialKomentarzy = -1;
    // Rows go into the file in random order instead of by date, as in a
    // ledger that was imported or edited over the years.
    bool Przemieszane = false;
};

struct TPodsumowanieGeneratora {
    int64_t Wydatki = 0;
    int64_t Przychody = 0;
    int KategorieWydatkow = 0;
    int KategoriePrzychodow = 0;
    int KategorieOszczednosci = 0;
    int Osoby = 0;
    int Oszczednosci = 0;
    int Ograniczenia = 0;
};

// Writes a realistic household ledger into the file at sciezka through the
// project's own schema: the file is opened (or created) as a project first.
// Categories and persons already in the file are reused by name. Throws
// EBlad when the file cannot be opened or already holds expenses or incomes.
TPodsumowanieGeneratora GenerujDaneDemonstracyjne(const QString& sciezka,
                                                  const TParametryGeneratora& parametry);
