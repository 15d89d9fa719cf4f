#include "TProjektDB.h"

#include "EBlad.h"
#include "OpisyTabel.h"
#include "OproznijListe.h"
#include "TCzytnikWierszySQLite.h"
#include "TKolejnoscWedlugDaty.h"
#include "TKolekcjeDanych.h"
#include "TSlownikTekstow.h"

#include <algorithm>
#include <exception>
#include <map>

// Expenses and incomes, the tables of a million rows. Their lists hold the
// newest entry first: the order of the table's query ("ORDER BY Data")
// turned round. Where that order can be rebuilt in memory the rows are read
// in the table's own order and arranged here, which spares SQLite a sort
// through temporary files; the result, the rows kept when one fails and the
// error reported are those of the query.

namespace {

// Rows in the order of the query, turned round at the end also when a row
// fails: the list then holds the rows the query returned before it.
template <class T, class Utworz>
void WKolejnosciZapytania(TCzytnikWierszySQLite& w, TListaRekordow<T>& lista, Utworz& utworz) {
    struct TOdwroc {
        TListaRekordow<T>& l;
        ~TOdwroc() { std::reverse(l.begin(), l.end()); }
    } odwroc{lista};
    const int kData = w.Kolumna("Data");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(utworz(w.Pole(kData)));
}

// Rows in the table's order, then arranged. A row that does not convert is
// held as a null with its error until the order shows which failing row the
// query would have met first.
template <class T, class Utworz>
void UlozonePoDacie(TCzytnikWierszySQLite& w, std::size_t oczekiwane, TListaRekordow<T>& lista,
                    Utworz& utworz) {
    const int kData = w.Kolumna("Data");
    TKolejnoscWedlugDaty kolejnosc;
    // Grown by doubling, the two lists would each be copied several times
    // into fresh memory on the way to a million rows.
    kolejnosc.Zarezerwuj(oczekiwane);
    lista.reserve(oczekiwane);
    std::map<int64_t, std::exception_ptr> bledy;
    int64_t zly = -1;
    try {
        for (; !w.Koniec(); w.Nastepny()) {
            // Read once for both the order and the record.
            const TPoleSQLite data = w.Pole(kData);
            kolejnosc.Dodaj(data);
            try {
                lista.push_back(utworz(data));
            } catch (const EConvertError&) {
                bledy.emplace(static_cast<int64_t>(lista.size()), std::current_exception());
                lista.push_back(nullptr);
            }
        }
        zly = kolejnosc.UlozOdKonca(lista);
    } catch (...) {
        // SQLite's sort reads the whole table before it returns a row, so an
        // error on the way leaves the query with no rows read.
        lista.clear();
        throw;
    }
    if (zly >= 0)
        std::rethrow_exception(bledy.at(zly));
}

// How many rows the table is likely to hold, without counting them: its
// largest rowid, which is the count in a ledger that never lost a row. Used
// only to reserve room, so a table whose rowids have gaps costs no more than
// a guess; an absurd one is not believed.
std::size_t OczekiwaneWiersze(TPolaczenieSQLite& baza, const QString& tabela) {
    constexpr int64_t Najwiecej = int64_t{1} << 24;
    const int64_t ostatni = baza.NajwiekszyRowid(tabela);
    return ostatni > 0 && ostatni <= Najwiecej ? static_cast<std::size_t>(ostatni) : 0;
}

template <class T, class Przygotuj>
void NajnowszePierwsze(TPolaczenieSQLite& baza, const QString& tabela, const QString& zapytanie,
                       TListaRekordow<T>& lista, Przygotuj przygotuj) {
    const bool wPamieci = baza.KolumnaSortowanaPoBajtachUtf8(tabela, QStringLiteral("Data"));
    const std::size_t oczekiwane = wPamieci ? OczekiwaneWiersze(baza, tabela) : 0;
    TZapytanieSQLite z = baza.Zapytanie(
        wPamieci ? QStringLiteral("SELECT * FROM \"") + tabela + QStringLiteral("\";") : zapytanie);
    OproznijListe(lista);
    TCzytnikWierszySQLite w(z, tabela);
    // Comments and attachments repeat a few hundred texts over the whole table.
    TSlownikTekstow slownik;
    auto utworz = przygotuj(w, slownik);
    if (wPamieci)
        UlozonePoDacie(w, oczekiwane, lista, utworz);
    else
        WKolejnosciZapytania(w, lista, utworz);
}

} // namespace

void TProjektDB::WczytajWydatki() {
    NajnowszePierwsze(fDataBase, fPlikiDB->TabNameWydatki(), ZapytanieTabeli(TTabele::Wydatki),
                      fKolekcje->Wydatki(), [](TCzytnikWierszySQLite& w, TSlownikTekstow& slownik) {
                          const TOpisWydatkow& o = OpisWydatkow();
                          const std::vector<int> k = w.Kolumny(o);
                          return [=, &w, &slownik, &o](const TPoleSQLite& data) {
                              return std::make_unique<TWydatek>(
                                  w.Int(k[o.Id]), w.Int(k[o.IdKategoriaWydatki]), w.Real(k[o.Ile]),
                                  w.Int(k[o.IdKategoriaOszczednosci]), w.Data(k[o.Data], data),
                                  w.Int(k[o.IdOsoba]), w.Tekst(k[o.Komentarz], slownik),
                                  TTypModyfikacji::BezZmian, w.Tekst(k[o.Zalacznik], slownik),
                                  w.Bool(k[o.ZlecenieStale]));
                          };
                      });
    fKolekcje->SetZmienionoINiezapisanoWydatki(false);
}

void TProjektDB::WczytajPrzychody() {
    NajnowszePierwsze(fDataBase, fPlikiDB->TabNamePrzychody(), ZapytanieTabeli(TTabele::Przychody),
                      fKolekcje->Przychody(), [](TCzytnikWierszySQLite& w, TSlownikTekstow& slownik) {
                          const TOpisPrzychodow& o = OpisPrzychodow();
                          const std::vector<int> k = w.Kolumny(o);
                          return [=, &w, &slownik, &o](const TPoleSQLite& data) {
                              return std::make_unique<TPrzychod>(
                                  w.Int(k[o.Id]), w.Int(k[o.IdKategoriaPrzychody]), w.Real(k[o.Ile]),
                                  w.Int(k[o.IdKategoriaOszczednosci]), w.Data(k[o.Data], data),
                                  w.Int(k[o.IdOsoba]), w.Tekst(k[o.Komentarz], slownik),
                                  TTypModyfikacji::BezZmian, w.Bool(k[o.ZlecenieStale]));
                          };
                      });
    fKolekcje->SetZmienionoINiezapisanoPrzychody(false);
}
