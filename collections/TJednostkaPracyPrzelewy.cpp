/*
 * Books a transfer as one history record plus two opposite changes of savings amounts, and takes
 * it back by marking the record deleted and swapping the signs. Both commands look up the two
 * entries first, because the lookup throws when an entry is gone and nothing may have changed by
 * then. Each record that already exists goes through Zanotuj before it is altered.
 */
#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TJednostkaPracyNotowanie.h"
#include "TKolekcjeDanych.h"

#include <cmath>

// The commands of a unit of work that move money between two savings
// entries of the household.

TOszczednosc& TJednostkaPracy::OszczednoscPrzelewu(int32_t idOszczednosci) {
    // New entries share the id -1 and the deposits' entry is read-only:
    // neither can be named here.
    for (const auto& o : fKolekcje.Oszczednosci())
        if (o && idOszczednosci != -1 && o->Id() == idOszczednosci &&
            o->Zmiany() != TTypModyfikacji::Usunieto && !o->IsReadOnly())
            return *o;
    throw EBlad(QStringLiteral("Pozycji oszczędności, której dotyczy przelew, nie ma już w danych !!!"));
}

void TJednostkaPracy::PrzesunPrzelewem(TOszczednosc& oszczednosc, double kwota) {
    Zanotuj(TTabele::Oszczednosci, fKolekcje.Oszczednosci(), oszczednosc, false);
    // The amount arrives signed. The debt argument is fixed at false and the transfer argument at
    // true, so the entry's own category plays no part in the sign.
    fKolekcje.PrzesunNaOszczednosci(oszczednosc, kwota * TKolekcjeDanych::MnoznikDoDodawaniaOdejmowania(
                                                             false, oszczednosc.TypOszczednosci(), true));
}

THistoriaPrzelewu* TJednostkaPracy::DodajPrzelew(int32_t zOszczednosci, int32_t naOszczednosc, double kwota,
                                                 TDateTime data, const QString& komentarz) {
    // NaN compares false with everything, so the test against zero alone would let it through.
    if (!std::isfinite(kwota) || kwota <= 0)
        throw EBlad(QStringLiteral("Kwota przelewu musi być większa od zera !!!"));
    TOszczednosc& zrodlo = OszczednoscPrzelewu(zOszczednosci);
    TOszczednosc& cel = OszczednoscPrzelewu(naOszczednosc);
    // Both references point into the same list, so equal addresses mean one entry.
    if (&zrodlo == &cel)
        throw EBlad(QStringLiteral("Przelew musi łączyć dwie różne pozycje oszczędności !!!"));
    // The record keeps category ids, not entry ids, which is why UsunPrzelew must be told the
    // entries.
    THistoriaPrzelewu& przelew =
        Dopisz(TTabele::HistoriaPrzelewow, fKolekcje.HistoriaPrzelewow(),
               std::make_unique<THistoriaPrzelewu>(
                   -1, kwota, zrodlo.IdKategoriaOszczednosci(), cel.IdKategoriaOszczednosci(), data,
                   UsunNiedozwoloneZnaki(komentarz), TTypModyfikacji::Dodano));
    PrzesunPrzelewem(zrodlo, -kwota);
    PrzesunPrzelewem(cel, kwota);
    fKolekcje.SetZmienionoINiezapisanoHistoriePrzelewow(true);
    return &przelew;
}

void TJednostkaPracy::UsunPrzelew(THistoriaPrzelewu& przelew, int32_t zOszczednosci, int32_t naOszczednosc) {
    // A second call must not return the money twice.
    if (przelew.Zmiany() == TTypModyfikacji::Usunieto)
        return;
    TOszczednosc& zrodlo = OszczednoscPrzelewu(zOszczednosci);
    TOszczednosc& cel = OszczednoscPrzelewu(naOszczednosc);
    Zanotuj(TTabele::HistoriaPrzelewow, fKolekcje.HistoriaPrzelewow(), przelew, false);
    przelew.SetZmiany(TTypModyfikacji::Usunieto);
    // Undoing a transfer of 100 changes the target by -100 and the source by +100.
    PrzesunPrzelewem(cel, -przelew.Ile());
    PrzesunPrzelewem(zrodlo, przelew.Ile());
    fKolekcje.SetZmienionoINiezapisanoHistoriePrzelewow(true);
}
