#pragma once

#include <QStringList>

// Names of a Polish household ledger. Expense categories come roughly from
// the most to the least frequent.
QStringList NazwyKategoriiWydatkow();
QStringList NazwyKategoriiPrzychodow();

struct TKategoriaOszczednosciWzor {
    const char* Opis;
    bool MoznaZaplacic;
    bool Dlug;
    double Stan;
};
extern const TKategoriaOszczednosciWzor KategorieOszczednosciWzor[6];

struct TOsobaWzor {
    const char* Imie;
    const char* Nazwisko;
    const char* Pseudonim;
    // Share of the expenses this person pays.
    double Udzial;
};
extern const TOsobaWzor OsobyWzor[3];

extern const char* const KomentarzeWydatkow[12];
