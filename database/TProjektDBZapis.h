#pragma once

// Shared by the files that build the save's statements; not part of the
// library's interface.

#include "TDateTime.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"
#include "WartosciSQL.h"

#include <QLatin1StringView>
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
    // Between column pieces and between values.
    QString Separator = QStringLiteral(",");
    // The reference tables of persons and savings categories key their
    // statements with the id in double quotes; SQLite reads it back as the
    // integer because the column has integer affinity.
    bool KluczAktualizacjiWCudzyslowie = false;
    bool KluczUsuwaniaWCudzyslowie = false;

    void DodajDoRaportu(const QString& linia) {
        if (!NaglowekRaportu) {
            Raport.append(QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli ") + Caption);
            NaglowekRaportu = true;
        }
        Raport.append(linia);
    }

    static QString Klucz(int32_t id, bool wCudzyslowie) {
        return wCudzyslowie ? QStringLiteral("\"Id\"=\"") + SQLLiczba(id) + QStringLiteral("\";")
                            : QStringLiteral("\"Id\"=") + SQLLiczba(id) + QLatin1Char(';');
    }

    // "UPDATE "T" SET "a"=1,"b"=2 WHERE "Id"=5;"
    void Aktualizuj(const QStringList& kolumny, const QStringList& wartosci, int32_t id) {
        QString polecenie = QStringLiteral("UPDATE \"") + NazwaTabeli + QStringLiteral("\" SET ");
        for (qsizetype i = 0; i < kolumny.size(); ++i) {
            if (i > 0)
                polecenie += Separator;
            polecenie += QLatin1Char('"') + kolumny[i] + QStringLiteral("\"=") + wartosci[i];
        }
        polecenie += QStringLiteral(" WHERE ") + Klucz(id, KluczAktualizacjiWCudzyslowie);
        WymaganeZmiany.insert(
            Polecenia.size(),
            QStringLiteral("Nie udało się zapisać zmian w tabeli \"") + Caption +
                QStringLiteral("\": wiersz o identyfikatorze ") + SQLLiczba(id) +
                QStringLiteral(" nie istnieje już w pliku z danymi (mógł zostać usunięty przez "
                               "inny program). Żadna ze zmian nie została zapisana !!!"));
        Polecenia.append(std::move(polecenie));
    }

    // "INSERT INTO "T" (...) VALUES(1,2);" with the table's own column-list piece.
    void Wstaw(QLatin1StringView listaKolumn, const QStringList& wartosci) {
        Polecenia.append(QStringLiteral("INSERT INTO \"") + NazwaTabeli + listaKolumn +
                         wartosci.join(Separator) + QStringLiteral(");"));
    }

    void Usun(int32_t id) {
        Polecenia.append(QStringLiteral("DELETE FROM \"") + NazwaTabeli + QStringLiteral("\" WHERE ") +
                         Klucz(id, KluczUsuwaniaWCudzyslowie));
    }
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

// Remembers what a new row was inserted under, so references to its
// temporary id can follow it once the table is reloaded.
void ZapamietajNowyRekord(QMap<int32_t, QString>& slownik, int32_t id, const QString& opis);

} // namespace ZapisTabel
