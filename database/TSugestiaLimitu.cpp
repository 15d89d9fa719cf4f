/*
 * Rounds the amount, works out the yearly limit from the record in memory, then puts both into a
 * unit of work that the project saves.
 */
#include "TSugestiaLimitu.h"

#include "FunkcjeWspolne.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"

bool TSugestiaLimitu::Zastosuj(TProjektDB& projekt, int32_t idKategorii, uint16_t rok, double kwota,
                               QString& blad) {
    TKolekcjeDanych& kolekcje = *projekt.Kolekcje();
    const double nowa = Zaokraglij(kwota, -2);
    double roczny = 0;
    if (const TOgraniczenie* o = kolekcje.PobierzOgraniczenieDlaIDKategoriiWydatku(idKategorii, rok)) {
        // With 50.05 a month and 600.60 a year, a new 60.00 gives 720.00; a yearly 500.00 would
        // stay.
        roczny = RocznyPochodny(o->MaxMiesiac(), o->MaxRok()) ? Zaokraglij(12 * nowa, -2) : o->MaxRok();
    }
    TJednostkaPracy jednostka(kolekcje);
    jednostka.UstawOgraniczenie(idKategorii, rok, nowa, roczny);
    const TProjektDB::TWynikZapisu wynik = projekt.ZapiszJednostke(jednostka);
    if (!wynik.Udany)
        blad = wynik.Blad.isEmpty() ? QStringLiteral("Ograniczenie nie zostało zapisane !!!") : wynik.Blad;
    return wynik.Udany;
}

// Without the zero test, limits of 0 and 0 would count as derived.
bool TSugestiaLimitu::RocznyPochodny(double maxMiesiac, double maxRok) {
    // In grosze: 12 × 50,05 is not 600,60 in binary.
    return maxMiesiac != 0 && WGroszach(maxRok) == 12 * WGroszach(maxMiesiac);
}
