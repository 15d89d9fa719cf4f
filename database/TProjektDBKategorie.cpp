#include "TKolekcjeDanych.h"
#include "TProjektDB.h"

// Small edits the host makes to reference records. The record is only marked
// changed here; the save of its table writes it.

namespace {

// Finds the first record with the id, lets the caller set one property and
// marks the record changed, also when the value stayed the same. A new
// record stays new, so it is still inserted rather than updated.
template <class T, class Zmiana> void ZmienRekord(TListaRekordow<T>& lista, int32_t id, Zmiana zmiana) {
    for (const auto& rekord : lista) {
        if (!rekord || rekord->Id() != id)
            continue;
        zmiana(*rekord);
        if (rekord->Zmiany() != TTypModyfikacji::Dodano)
            rekord->SetZmiany(TTypModyfikacji::Zmieniono);
        return;
    }
}

} // namespace

void TProjektDB::ZmienOpisKategorii(int32_t id, TTabele tabela, const QString& nowyOpis) {
    if (!fKolekcje)
        return;
    const auto ustaw = [&nowyOpis](auto& kategoria) { kategoria.SetOpis(nowyOpis); };
    switch (tabela) {
    case TTabele::Kategorie_Wydatki:
        ZmienRekord(fKolekcje->KategorieWydatki(), id, ustaw);
        break;
    case TTabele::Kategorie_Przychody:
        ZmienRekord(fKolekcje->KategoriePrzychody(), id, ustaw);
        break;
    case TTabele::Kategorie_Oszczednosci:
        ZmienRekord(fKolekcje->KategorieOszczednosci(), id, ustaw);
        break;
    default:
        break;
    }
}

void TProjektDB::ZmienMozliwoscZaplatyKategorii(int32_t id, TTabele tabela, bool nowaMozliwoscZaplaty) {
    if (!fKolekcje || tabela != TTabele::Kategorie_Oszczednosci)
        return;
    ZmienRekord(fKolekcje->KategorieOszczednosci(), id, [nowaMozliwoscZaplaty](TKategoriaOszczednosci& k) {
        k.SetMoznaZaplacic(nowaMozliwoscZaplaty);
    });
}

void TProjektDB::ZmienCharakterDluguKategoriiOszczednosci(int32_t idKategorii, bool charakterDlugu) {
    if (!fKolekcje)
        return;
    ZmienRekord(fKolekcje->KategorieOszczednosci(), idKategorii,
                [charakterDlugu](TKategoriaOszczednosci& k) { k.SetCharakterDlugu(charakterDlugu); });
}

void TProjektDB::ZmienWidocznoscKategorii(int32_t id, TTabele tabela, bool nowaWidocznosc) {
    if (!fKolekcje)
        return;
    // The value is stored as given: for persons and categories true hides the
    // record, for standing orders true switches the order on.
    const auto ukryj = [nowaWidocznosc](auto& rekord) { rekord.SetUsuniety(nowaWidocznosc); };
    const auto aktywuj = [nowaWidocznosc](TZlecenieStale& z) { z.SetAktywne(nowaWidocznosc); };
    switch (tabela) {
    case TTabele::Osoby:
        ZmienRekord(fKolekcje->Osoby(), id, ukryj);
        break;
    case TTabele::Kategorie_Wydatki:
        ZmienRekord(fKolekcje->KategorieWydatki(), id, ukryj);
        break;
    case TTabele::Kategorie_Przychody:
        ZmienRekord(fKolekcje->KategoriePrzychody(), id, ukryj);
        break;
    case TTabele::Kategorie_Oszczednosci:
        ZmienRekord(fKolekcje->KategorieOszczednosci(), id, ukryj);
        break;
    case TTabele::ZleceniaStaleWydatki:
        ZmienRekord(fKolekcje->ZleceniaStaleWydatki(), id, aktywuj);
        break;
    case TTabele::ZleceniaStalePrzychody:
        ZmienRekord(fKolekcje->ZleceniaStalePrzychody(), id, aktywuj);
        break;
    default:
        break;
    }
}
