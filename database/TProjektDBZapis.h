#pragma once

// Shared by the files that build the save's statements; not part of the
// library's interface.

#include "OpisyTabel.h"
#include "TDateTime.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"
#include "WartosciSQL.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <utility>

// One call of the save: the statements built so far, the report of refused
// records and whether money has moved.
struct TProjektDB::TZapis {
    TTabele Tabela = TTabele::Pusta;
    QString Caption;
    QString NazwaTabeli;
    QStringList Raport;
    QStringList Polecenia;
    // The UPDATEs by id, which must find their row.
    TWymaganeZmiany WymaganeZmiany;
    bool NaglowekRaportu = false;
    // Money has moved: a balance snapshot follows the batch.
    bool ZmianaStanu = false;
    TDateTime Teraz = 0;

    void DodajDoRaportu(const QString& linia) {
        if (!NaglowekRaportu) {
            Raport.append(QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli ") + Caption);
            NaglowekRaportu = true;
        }
        Raport.append(linia);
    }

    // The UPDATE of a record's row, which must find it.
    template <class TRekord> void Aktualizuj(const TOpisTabeliRekordu<TRekord>& opis, const TRekord& rekord) {
        WymaganeZmiany.insert(
            Polecenia.size(),
            QStringLiteral("Nie udało się zapisać zmian w tabeli \"") + Caption +
                QStringLiteral("\": wiersz o identyfikatorze ") + SQLLiczba(rekord.Id()) +
                QStringLiteral(" nie istnieje już w pliku z danymi (mógł zostać usunięty przez "
                               "inny program). Żadna ze zmian nie została zapisana !!!"));
        Polecenia.append(opis.Aktualizuj(rekord, Teraz, rekord.Id()));
    }

    template <class TRekord> void Wstaw(const TOpisTabeliRekordu<TRekord>& opis, const TRekord& rekord) {
        Polecenia.append(opis.Wstaw(rekord, Teraz));
    }

    void Usun(const TOpisTabeli& opis, int32_t id) { Polecenia.append(opis.Usun(id)); }
};

namespace ZapisTabel {

// A referenced record counts as saved when it exists and is neither new nor
// marked for deletion.
template <class T> bool Zapisany(const T* rekord) {
    return rekord && rekord->Zmiany() != TTypModyfikacji::Dodano &&
           rekord->Zmiany() != TTypModyfikacji::Usunieto;
}

template <class T> T* PierwszyOId(const TListaRekordow<T>& lista, int32_t id) {
    const auto it =
        std::find_if(lista.begin(), lista.end(), [id](const auto& r) { return r && r->Id() == id; });
    return it != lista.end() ? it->get() : nullptr;
}

template <class T, class Warunek> bool Zawiera(const TListaRekordow<T>& lista, Warunek warunek) {
    return std::any_of(lista.begin(), lista.end(), [&](const auto& r) { return r && warunek(*r); });
}

// The statement a record's state asks for: an UPDATE, an INSERT, a DELETE or none.
template <class TZapisTabeli, class TRekord>
void WedlugStanu(TZapisTabeli& zapis, const TOpisTabeliRekordu<TRekord>& opis, const TRekord& rekord) {
    switch (rekord.Zmiany()) {
    case TTypModyfikacji::BezZmian:
        break;
    case TTypModyfikacji::Zmieniono:
        zapis.Aktualizuj(opis, rekord);
        break;
    case TTypModyfikacji::Dodano:
        zapis.Wstaw(opis, rekord);
        break;
    case TTypModyfikacji::Usunieto:
        zapis.Usun(opis, rekord.Id());
        break;
    }
}

// Remembers what a new row was inserted under, so references to its
// temporary id can follow it once the table is reloaded.
void ZapamietajNowyRekord(QMap<int32_t, QString>& slownik, int32_t id, const QString& opis);

} // namespace ZapisTabel
