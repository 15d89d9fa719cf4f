/*
 * Stores a suggested amount as a category's monthly limit for one year, in the collection and then
 * in the ledger's file. An existing limit is changed, a missing one is added, and the limits are
 * then read back whatever the outcome. Pointers to limits held by callers are therefore invalid
 * afterwards.
 */
#include "TSugestiaLimitu.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"

bool TSugestiaLimitu::Zastosuj(TProjektDB& projekt, int32_t idKategorii, uint16_t rok, double kwota,
                               QString& blad) {
    TKolekcjeDanych& kolekcje = *projekt.Kolekcje();
    const double nowa = Zaokraglij(kwota, -2);
    if (TOgraniczenie* o = kolekcje.PobierzOgraniczenieDlaIDKategoriiWydatku(idKategorii, rok)) {
        // Tested before the monthly limit changes. With 500 and 6000, a new 600 makes the year
        // 7200; a yearly 5000 would stay.
        const bool rocznyPochodny = o->MaxMiesiac() != 0 && o->MaxRok() == 12 * o->MaxMiesiac();
        o->SetMaxMiesiac(nowa);
        if (rocznyPochodny)
            o->SetMaxRok(12 * nowa);
        // A record still marked as added keeps that mark, since it is new rather than changed.
        if (o->Zmiany() != TTypModyfikacji::Dodano)
            o->SetZmiany(TTypModyfikacji::Zmieniono);
    } else {
        kolekcje.Ograniczenia().push_back(
            std::make_unique<TOgraniczenie>(idKategorii, nowa, 0, rok, TTypModyfikacji::Dodano));
    }
    kolekcje.SetZmienionoINiezapisanoOgraniczenia(true);
    QStringList raport;
    try {
        raport = projekt.ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
    } catch (const EBlad& e) {
        blad = e.Komunikat();
    }
    // A save can fail without an exception, so both signs are checked.
    const bool zapisano = blad.isEmpty() && projekt.OstatniZapisUdany();
    if (!zapisano && blad.isEmpty())
        blad = raport.isEmpty() ? QStringLiteral("Ograniczenie nie zostało zapisane !!!")
                                : raport.join(QLatin1Char('\n'));
    // The records keep their states after a save: reading the table back
    // gives what the file holds, the new limit or, after a failure, the old one.
    kolekcje.Ograniczenia().clear();
    kolekcje.SetZmienionoINiezapisanoOgraniczenia(false);
    projekt.WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
    return zapisano;
}
