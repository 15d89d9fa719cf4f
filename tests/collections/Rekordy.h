/*
 * Builds records for the container tests and reads back the order in which a list holds them. Each
 * factory returns a unique_ptr, so a test can hand the new record straight to a list of
 * TKolekcjeDanych. The factories' optional arguments do not follow the order of the constructors,
 * so check both when adding one. Id then turns a list into plain ids that can be compared with an
 * expected vector.
 */
#pragma once

// Small record factories for the container tests: only the fields a test
// looks at are arguments, everything else takes a neutral value.

#include "TKolekcjeDanych.h"

#include <memory>
#include <vector>

namespace rekordy {

using Z = TTypModyfikacji;

// Time parts left out are 0, so D(2013, 1, 1) is midnight at the start of that day.
inline TDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return EncodeDateTime(y, m, d, h, mi, s, ms);
}

// The category comes last here but second in the constructor. Tests that sort by category pass it;
// otherwise the records share category 1.
inline std::unique_ptr<TWydatek> Wydatek(int32_t id, TDateTime data, double ile = 0, Z zmiany = Z::BezZmian,
                                         int32_t idKategorii = 1) {
    return std::make_unique<TWydatek>(id, idKategorii, ile, -1, data, -1, QString(), zmiany, QString(),
                                      false);
}

inline std::unique_ptr<TPrzychod> Przychod(int32_t id, TDateTime data, double ile = 0, Z zmiany = Z::BezZmian,
                                           int32_t idKategorii = 1) {
    return std::make_unique<TPrzychod>(id, idKategorii, ile, -1, data, -1, QString(), zmiany, false);
}

// The type affects the sign of amounts moved in debt categories. The category weight that orders
// savings is not an argument; tests set it with SetWagaIdKatOszczednosci.
inline std::unique_ptr<TOszczednosc> Oszczednosc(int32_t id, int32_t idKategorii, double ile = 0,
                                                 uint8_t typ = 1, Z zmiany = Z::BezZmian,
                                                 TDateTime data = 0) {
    return std::make_unique<TOszczednosc>(id, idKategorii, ile, data, QString(), typ, zmiany);
}

// Records that keep the default weight 0 tie on it, so their order falls to the description.
inline std::unique_ptr<TKategoriaWydatki> KategoriaWydatkow(int32_t id, const QString& opis, int32_t waga = 0,
                                                            bool ukryta = false, Z zmiany = Z::BezZmian) {
    return std::make_unique<TKategoriaWydatki>(id, opis, ukryta, zmiany, waga);
}

inline std::unique_ptr<TKategoriaPrzychody> KategoriaPrzychodow(int32_t id, const QString& opis,
                                                                int32_t waga = 0) {
    return std::make_unique<TKategoriaPrzychody>(id, opis, false, Z::BezZmian, waga);
}

// Three bool arguments stand side by side, and the constructor takes ukryta before the other two.
// A call that mixes them up still compiles.
inline std::unique_ptr<TKategoriaOszczednosci>
KategoriaOszczednosci(int32_t id, const QString& opis, bool moznaZaplacic = true, bool dlug = false,
                      bool ukryta = false, Z zmiany = Z::BezZmian, int32_t waga = 0) {
    return std::make_unique<TKategoriaOszczednosci>(id, opis, ukryta, moznaZaplacic, dlug, zmiany, waga);
}

// There is no state argument: the record starts as BezZmian, and a test that needs another state
// calls SetZmiany.
inline std::unique_ptr<TOsoba> Osoba(int32_t id, const QString& imie, const QString& nazwisko,
                                     int32_t waga = 0, bool ukryta = false) {
    return std::make_unique<TOsoba>(id, imie, nazwisko, QString(), QString(), QString(), ukryta, Z::BezZmian,
                                    waga);
}

inline std::unique_ptr<TPlan> Plan(int32_t id, TDateTime data, int8_t typ = 0, Z zmiany = Z::BezZmian,
                                   bool wykonany = false) {
    // The name is derived from the id: id 7 gives 'plan 7'.
    auto p =
        std::make_unique<TPlan>(id, QStringLiteral("plan %1").arg(id), 1, 10, data, QString(), zmiany, typ);
    p->SetWykonany(wykonany);
    return p;
}

// The year comes before the two maxima here but after them in the constructor. A maximum of 0 does
// not count as a limit.
inline std::unique_ptr<TOgraniczenie> Ograniczenie(int32_t idKategorii, uint16_t rok, double maxMiesiac,
                                                   double maxRok, Z zmiany = Z::BezZmian) {
    return std::make_unique<TOgraniczenie>(idKategorii, maxMiesiac, maxRok, rok, zmiany);
}

inline std::unique_ptr<TZlecenieStale> Zlecenie(int32_t id, TDateTime data,
                                                TCzestotliwosc czestotliwosc = TCzestotliwosc::CoMiesiac,
                                                bool aktywne = true, Z zmiany = Z::BezZmian) {
    // Starts from a default record and sets six fields; the rest keep what the default constructor
    // gives them.
    auto z = std::make_unique<TZlecenieStale>();
    z->SetId(id);
    z->SetData(data);
    z->SetCzestotliwosc(czestotliwosc);
    z->SetAktywne(aktywne);
    z->SetZmiany(zmiany);
    z->SetNazwa(QStringLiteral("zlecenie %1").arg(id));
    return z;
}

// One execution of order idZlecenia.
inline std::unique_ptr<TZlecenieStale> Wykonanie(int32_t id, int32_t idZlecenia, TDateTime data) {
    // Reuses Zlecenie with frequency Nigdy and inactive, then links the record to its order. The
    // name comes from the execution's own id, not from idZlecenia.
    auto z = Zlecenie(id, data, TCzestotliwosc::Nigdy, false);
    z->SetIdZleceniaStalego(idZlecenia);
    return z;
}

// No end date is passed: it follows from the start, the period and its unit.
inline std::unique_ptr<TLokata> Lokata(int32_t id, TDateTime start, uint16_t okres,
                                       TJednostkaOkresu jednostka, bool aktywna = true,
                                       const QString& nazwa = QString(), double kwota = 0,
                                       int32_t idHarmonogramu = -1) {
    return std::make_unique<TLokata>(id, nazwa, kwota, start, okres, jednostka, idHarmonogramu, aktywna,
                                     Z::BezZmian);
}

inline std::unique_ptr<THarmonogramLokatyBankowej>
Harmonogram(int32_t id, const QString& bank, const QString& nazwa, uint32_t miesiace, double oprocentowanie) {
    auto h = std::make_unique<THarmonogramLokatyBankowej>();
    h->SetId(id);
    h->SetBank(bank);
    h->SetNazwaHarmonogramu(nazwa);
    h->SetOkresDepozytu(miesiace);
    // The unit is fixed, so the periods of two offers built here differ only in the number of
    // months.
    h->SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    h->SetOprocentowanieWSkaliRoku(oprocentowanie);
    return h;
}

// Gives the ids in list order, duplicates included. Each element is dereferenced, so the list must
// hold no null.
template <class T> std::vector<int32_t> Id(const TListaRekordow<T>& lista) {
    std::vector<int32_t> ids;
    for (const auto& r : lista)
        ids.push_back(r->Id());
    return ids;
}

// Overload for vectors that point to records without owning them.
template <class T> std::vector<int32_t> Id(const std::vector<T*>& lista) {
    std::vector<int32_t> ids;
    for (const T* r : lista)
        ids.push_back(r->Id());
    return ids;
}

} // namespace rekordy
