#pragma once

#include "FunkcjeWspolne.h"
#include "TDateTime.h"
#include "TTabela.h"
#include "TTabele.h"
#include "TZnanaKolejnosc.h"

#include "THarmonogramLokatyBankowej.h"
#include "THistoriaPrzelewu.h"
#include "TKategoriaOszczednosci.h"
#include "TKategoriaPrzychody.h"
#include "TKategoriaWydatki.h"
#include "TLokata.h"
#include "TOgraniczenie.h"
#include "TOsoba.h"
#include "TOszczednosc.h"
#include "TPlan.h"
#include "TPrzychod.h"
#include "TStanOszczednosci.h"
#include "TWydatek.h"
#include "TZlecenieStale.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TIntegerList;

// An owning list of records: removing an element, clearing the list or
// destroying it destroys the records.
template <class T> using TListaRekordow = std::vector<std::unique_ptr<T>>;

// The in-memory image of the whole ledger: one owning list per table, the
// deposit profits waiting to be booked, a changed-and-not-saved flag per list
// and the column titles of every table view.
//
// Records returned by lookups stay owned by their lists. Lists, dictionaries
// and tables returned by queries are new values owned by the caller; record
// lists among them hold plain references to records owned here.
//
// Several queries sort a list before walking it and leave it sorted; the
// comments name the order. Dates less than a millisecond apart count as one
// moment in every sort and due check.
class TKolekcjeDanych {
public:
    TKolekcjeDanych();
    ~TKolekcjeDanych();
    TKolekcjeDanych(const TKolekcjeDanych&) = delete;
    TKolekcjeDanych& operator=(const TKolekcjeDanych&) = delete;

    // ---- Life cycle -----------------------------------------------------------

    // Empties every list and the profit dictionary and clears the flags,
    // except those of the two standing-order lists, which keep their values.
    void WyczyscKolekcjeDanych();
    // WyczyscKolekcjeDanych, then empties the titles of every view.
    void Clear();

    // ---- Lists ----------------------------------------------------------------

    TListaRekordow<TWydatek>& Wydatki() { return fWydatki; }
    TListaRekordow<TPrzychod>& Przychody() { return fPrzychody; }
    TListaRekordow<TOszczednosc>& Oszczednosci() { return fOszczednosci; }
    TListaRekordow<TKategoriaWydatki>& KategorieWydatki() { return fKategorieWydatki; }
    TListaRekordow<TKategoriaPrzychody>& KategoriePrzychody() { return fKategoriePrzychody; }
    TListaRekordow<TKategoriaOszczednosci>& KategorieOszczednosci() { return fKategorieOszczednosci; }
    TListaRekordow<TOsoba>& Osoby() { return fOsoby; }
    TListaRekordow<THistoriaPrzelewu>& HistoriaPrzelewow() { return fHistoriaPrzelewowOszczednosci; }
    TListaRekordow<TStanOszczednosci>& StanyOszczednosci() { return fStanyOszczednosci; }
    TListaRekordow<TZlecenieStale>& ZleceniaStaleWydatki() { return fZleceniaStaleWydatki; }
    TListaRekordow<TZlecenieStale>& ZleceniaStalePrzychody() { return fZleceniaStalePrzychody; }
    // Executions of both kinds of standing orders; each names its order.
    TListaRekordow<TZlecenieStale>& HistoriaZlecenStalych() { return fHistoriaZlecenStalych; }
    TListaRekordow<TPlan>& Plany() { return fPlany; }
    TListaRekordow<TOgraniczenie>& Ograniczenia() { return fOgraniczenia; }
    TListaRekordow<TLokata>& Lokaty() { return fLokaty; }
    TListaRekordow<THarmonogramLokatyBankowej>& HarmonogramyLokatBankowych() {
        return fHarmonogramyLokatBankowych;
    }

    const TListaRekordow<TWydatek>& Wydatki() const { return fWydatki; }
    const TListaRekordow<TPrzychod>& Przychody() const { return fPrzychody; }
    const TListaRekordow<TOszczednosc>& Oszczednosci() const { return fOszczednosci; }
    const TListaRekordow<TKategoriaWydatki>& KategorieWydatki() const { return fKategorieWydatki; }
    const TListaRekordow<TKategoriaPrzychody>& KategoriePrzychody() const { return fKategoriePrzychody; }
    const TListaRekordow<TKategoriaOszczednosci>& KategorieOszczednosci() const {
        return fKategorieOszczednosci;
    }
    const TListaRekordow<TOsoba>& Osoby() const { return fOsoby; }
    const TListaRekordow<THistoriaPrzelewu>& HistoriaPrzelewow() const {
        return fHistoriaPrzelewowOszczednosci;
    }
    const TListaRekordow<TStanOszczednosci>& StanyOszczednosci() const { return fStanyOszczednosci; }
    const TListaRekordow<TZlecenieStale>& ZleceniaStaleWydatki() const { return fZleceniaStaleWydatki; }
    const TListaRekordow<TZlecenieStale>& ZleceniaStalePrzychody() const { return fZleceniaStalePrzychody; }
    const TListaRekordow<TZlecenieStale>& HistoriaZlecenStalych() const { return fHistoriaZlecenStalych; }
    const TListaRekordow<TPlan>& Plany() const { return fPlany; }
    const TListaRekordow<TOgraniczenie>& Ograniczenia() const { return fOgraniczenia; }
    const TListaRekordow<TLokata>& Lokaty() const { return fLokaty; }
    const TListaRekordow<THarmonogramLokatyBankowej>& HarmonogramyLokatBankowych() const {
        return fHarmonogramyLokatBankowych;
    }

    // Savings category id -> deposit profit still to be booked as income.
    QMap<int32_t, double>& ZyskiZLokatDoDodaniaJakoPrzychod() { return fZyskiZLokatDoDodaniaJakoPrzychod; }
    const QMap<int32_t, double>& ZyskiZLokatDoDodaniaJakoPrzychod() const {
        return fZyskiZLokatDoDodaniaJakoPrzychod;
    }

    // ---- Changed-and-not-saved flags --------------------------------------------

    bool ZmienionoINiezapisanoWydatki() const { return fZmienionoINiezapisanoWydatki; }
    bool ZmienionoINiezapisanoPrzychody() const { return fZmienionoINiezapisanoPrzychody; }
    bool ZmienionoINiezapisanoOszczednosci() const { return fZmienionoINiezapisanoOszczednosci; }
    bool ZmienionoINiezapisanoKategorieWydatki() const { return fZmienionoINiezapisanoKategorieWydatki; }
    bool ZmienionoINiezapisanoKategoriePrzychody() const { return fZmienionoINiezapisanoKategoriePrzychody; }
    bool ZmienionoINiezapisanoKategorieOszczednosci() const {
        return fZmienionoINiezapisanoKategorieOszczednosci;
    }
    bool ZmienionoINiezapisanoOsoby() const { return fZmienionoINiezapisanoOsoby; }
    bool ZmienionoINiezapisanoHistoriePrzelewow() const { return fZmienionoINiezapisanoHistoriePrzelewow; }
    bool ZmienionoINiezapisanoStanyOszczednosci() const { return fZmienionoINiezapisanoStanyOszczednosci; }
    bool ZmienionoINiezapisanoHistorieZlecenStalych() const {
        return fZmienionoINiezapisanoHistorieZlecenStalych;
    }
    bool ZmienionoINiezapisanoZleceniaStaleWydatki() const {
        return fZmienionoINiezapisanoZleceniaStaleWydatki;
    }
    bool ZmienionoINiezapisanoZleceniaStalePrzychody() const {
        return fZmienionoINiezapisanoZleceniaStalePrzychody;
    }
    bool ZmienionoINiezapisanoPlany() const { return fZmienionoINiezapisanoPlany; }
    bool ZmienionoINiezapisanoOgraniczenia() const { return fZmienionoINiezapisanoOgraniczenia; }
    // Covers the deposits and the deposit offers.
    bool ZmienionoINiezapisanoLokaty() const { return fZmienionoINiezapisanoLokaty; }

    // The flag of the list a table is loaded into; false, and nothing set,
    // for Pusta and PrzychodyIRozchody. Deposits and their schedules share one.
    bool ZmienionoINiezapisano(TTabele tabela) const;
    void SetZmienionoINiezapisano(TTabele tabela, bool Value);

    void SetZmienionoINiezapisanoWydatki(bool Value);
    void SetZmienionoINiezapisanoPrzychody(bool Value);
    void SetZmienionoINiezapisanoOszczednosci(bool Value);
    void SetZmienionoINiezapisanoKategorieWydatki(bool Value);
    void SetZmienionoINiezapisanoKategoriePrzychody(bool Value);
    void SetZmienionoINiezapisanoKategorieOszczednosci(bool Value);
    void SetZmienionoINiezapisanoOsoby(bool Value);
    void SetZmienionoINiezapisanoHistoriePrzelewow(bool Value);
    void SetZmienionoINiezapisanoStanyOszczednosci(bool Value);
    void SetZmienionoINiezapisanoHistorieZlecenStalych(bool Value);
    void SetZmienionoINiezapisanoZleceniaStaleWydatki(bool Value);
    void SetZmienionoINiezapisanoZleceniaStalePrzychody(bool Value);
    void SetZmienionoINiezapisanoPlany(bool Value);
    void SetZmienionoINiezapisanoOgraniczenia(bool Value);
    void SetZmienionoINiezapisanoLokaty(bool Value);

    // ---- Table views ----------------------------------------------------------

    TTabela& TabelaWydatki() { return fTabelaWydatki; }
    TTabela& TabelaPrzychody() { return fTabelaPrzychody; }
    TTabela& TabelaOszczednosci() { return fTabelaOszczednosci; }
    TTabela& TabelaKategorieWydatki() { return fTabelaKategorieWydatki; }
    TTabela& TabelaKategoriePrzychody() { return fTabelaKategoriePrzychody; }
    TTabela& TabelaKategorieOszczednosci() { return fTabelaKategorieOszczednosci; }
    TTabela& TabelaOsoby() { return fTabelaOsoby; }
    TTabela& TabelaHistoriaPrzelewowOszczednosci() { return fTabelaHistoriaPrzelewowOszczednosci; }
    TTabela& TabelaStanyOszczednosci() { return fTabelaStanyOszczednosci; }
    TTabela& TabelaZleceniaStaleWydatki() { return fTabelaZleceniaStaleWydatki; }
    TTabela& TabelaZleceniaStalePrzychody() { return fTabelaZleceniaStalePrzychody; }
    TTabela& TabelaHistoriaZlecenStalychWydatki() { return fTabelaHistoriaZlecenStalychWydatki; }
    TTabela& TabelaHistoriaZlecenStalychPrzychody() { return fTabelaHistoriaZlecenStalychPrzychody; }
    TTabela& TabelaPlany() { return fTabelaPlany; }
    TTabela& TabelaOgraniczenia() { return fTabelaOgraniczenia; }
    TTabela& TabelaLokaty() { return fTabelaLokaty; }
    TTabela& TabelaHarmonogramyLokatBankowych() { return fTabelaHarmonogramyLokatBankowych; }

    // ---- Predicates -------------------------------------------------------------
    // "Zawiera" predicates look for a record that is not Usunieto.

    bool GetKolekcjaZawieraWydatki() const;
    bool GetKolekcjaZawieraPrzychody() const;
    bool GetKolekcjaZawieraOszczednosci() const;
    bool GetKolekcjaZawieraKategorieWydatki() const;
    bool GetKolekcjaZawieraKategoriePrzychody() const;
    bool GetKolekcjaZawieraKategorieOszczednosci() const;
    bool GetKolekcjaZawieraOsoby() const;
    bool GetKolekcjaZawieraHistoriePrzelewow() const;
    bool GetKolekcjaZawieraStanyOszczednosci() const;
    bool GetKolekcjaZawieraHistorieZlecenStalych() const;
    bool GetKolekcjaZawieraZleceniaStaleWydatki() const;
    bool GetKolekcjaZawieraZleceniaStalePrzychody() const;
    bool GetKolekcjaZawieraLokaty() const;
    bool GetKolekcjaZawieraAktywneLokaty() const;
    bool GetKolekcjaZawieraHarmonogramyLokat() const;
    // Any category or person list holds a record, in any state.
    bool GetKolekcjeKategoriiZawierajaDane() const;
    // Any ledger list holds a record, in any state; savings holding only the
    // deposits entry do not count, and then neither do transfers, balances and
    // standing orders.
    bool GetKolekcjeDanychZawierajaDane() const;
    bool GetKolekcjeZawierajaDane() const;
    // A limit that is not Usunieto has a non-zero maximum.
    bool GetSaZdefiniowaneOgraniczenia() const;

    // The id to preselect for a new record: the first person or category after
    // sorting its list by weight (the order stays); -1 otherwise.
    int32_t PobierzDomyslneIDKategorii(TTabele kategoria);

    // ---- Lookups by id and description ----------------------------------------
    // Records in every state are found; the first match in list order wins.
    // "Opis" matches of categories and offers are exact; person names match
    // ignoring case.

    TWydatek* PobierzWydatekDlaId(int32_t id) const;
    TPlan* PobierzPlanDlaID(int32_t id) const;
    double PobierzKwotePlnuDlaID(int32_t id) const;
    THarmonogramLokatyBankowej* PobierzHarmonogramLokatyBankowejDlaID(int32_t id) const;
    TOgraniczenie* PobierzOgraniczenieDlaIDKategoriiWydatku(int32_t idKategoriiWydatku, uint16_t rok) const;
    TOgraniczenie* PobierzOgraniczenieDlaKategoriiWydatku(const QString& kategoriaWydatku,
                                                          uint16_t rok) const;

    int32_t PobierzIDKatOszczednosciDlaOszczednosci(int32_t idOszczednosci) const;
    int32_t PobierzIDOszczednosciPoIdKategoriiOszczednosci(int32_t idKategoriiOszczednosci) const;
    int32_t PobierzIDOszczednosciPoOpisie(const QString& opis) const;
    // 1 when no entry has the id.
    uint8_t PobierzTypOszczednosciPoID(int32_t id) const;

    int32_t PobierzIDKategoriiPoOpisie(const QString& opis, TTabele tabela) const;
    QString PobierzOpisKategoriiPoID(int32_t id, TTabele tabela) const;
    uint32_t PobierzWageKategoriiPoID(int32_t id, TTabele tabela) const;
    std::unique_ptr<TIntegerList> PobierzListeIDKategorii(TTabele kategoria,
                                                          bool filtrujMozliwoscZaplaty) const;
    // Texts for a pick list, each once (ignoring case). Sorts the person and
    // category lists by weight and the offers first. Throws EBlad for Wydatki
    // and Przychody.
    QStringList PobierzOpisyKategorii(TTabele tabela, bool filtrWidocznosci, bool filtrMoznaZaplacic,
                                      int32_t pomijaneID);

    // Neither sets a change flag; the caller does.
    void ZmienStatusWszystkimKategoriomNaUsuniety(TTabele kategorie);
    void PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele kolekcja);

    // ---- Dates, months and years ------------------------------------------------
    // The list queries of Wydatki, Przychody, Oszczednosci and Plany leave the
    // list oldest first.

    std::vector<uint16_t> PobierzLataZKolekcji(TTabele tabela);
    // rok 0 takes every record.
    QStringList PobierzNazwyMiesiecyZKolekcji(TTabele tabela, uint16_t rok);
    // Leaves expenses and incomes newest first.
    QStringList PobierzWspolnaListeMiesiecyPrzychodowIWydatkow();
    QStringList PobierzWspolnaListeDatDlaWydatkowIPlanow() const;
    QStringList PobierzWspolnaListeDatDlaPrzychodowIPlanow() const;
    // Leaves expenses newest first. Without an expense in the year, 1 January
    // of it at 00:00:01; throws EConvertError for year 0.
    TDateTime PobierzMaxDateWydatkowWRoku(uint16_t rok);
    double ObliczLacznaSumeWKolekcjiDanych(TTabele tabela) const;
    // Never below 0.
    double PobierzNajwiekszaWartoscZKolekcji(TTabele tabela) const;
    double PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele tabela, uint16_t rok) const;
    // The month key is matched exactly.
    double PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele tabela, const QString& miesiac) const;
    double PobierzNajmniejszaWartoscZKolekcji(TTabele tabela) const;
    bool SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(int32_t idPozycji, TTabele kolekcja) const;

    // ---- Savings arithmetic and payability --------------------------------------

    bool KategoriaOszczednosciMaMozliwoscZaplaty(int32_t idKategoriiOszczednosci) const;
    bool KategoriaOszczednosciMaCharakterDlugu(int32_t idKategoriiOszczednosci) const;
    bool OszczednoscMaMozliwoscZaplaty(int32_t idOszczednosci) const;
    bool GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty() const;
    int IloscKategoriOszczednosciZMozliwosciaZaplaty() const;
    int IloscOszczednosciZMozliwosciaZaplaty() const;

    // Rows of id, category description and amount ('12,50'); sorts the savings
    // by category weight, then id descending.
    TTabDwuwymiarowa UtworzTabliceOszczednosciZKwotami(bool filtrujMozliwoscZaplaty,
                                                       int32_t pominOszczednoscOID);
    static QMap<QString, double> KonwertujTabliceOszczednosciZKwotamiNaSlownik(const TTabDwuwymiarowa& tab);
    double PobierzStanOszczednosciDlaID(int32_t id);
    QStringList PobierzNieuzyteNazwyKategoriiOszczednosci();

    // -1 only for a type 2 entry in a debt category outside a transfer; throws
    // EBlad for an unknown type in a debt category.
    // The same rule for an entry whose debt character and type are known.
    static double MnoznikDoDodawaniaOdejmowania(bool dlug, uint8_t typ,
                                                bool dokonujeszPrzelewuMiedzyOszczednosciami);
    double ObliczMnoznikDoDodawaniaOdejmowania(int32_t idOszczednosci,
                                               bool dokonujeszPrzelewuMiedzyOszczednosciami) const;
    // Both change the entry's amount, date and state and raise the savings
    // flag; false when no entry has the id.
    bool DodajDoOszczednosciWartosc(double wartosc, int32_t idOszczednosci,
                                    bool dokonujeszPrzelewuMiedzyOszczednosciami);
    bool OdejmijZOszczednosciWartosc(double wartosc, int32_t idOszczednosci,
                                     bool dokonujeszPrzelewuMiedzyOszczednosciami);
    // What both do to the entry once the signed change is known: the amount,
    // the date (now), the state and the savings flag.
    void PrzesunNaOszczednosci(TOszczednosc& oszczednosc, double zmiana);

    // ---- Sorts ----------------------------------------------------------------
    // Some names do not state their direction: the comment says what each does.

    void PosortujWydatki();                 // newest first, id descending
    void PosortujPrzychody();               // newest first, id descending
    void PosortujWydatkiPoDacieRosnaco();   // newest first, id descending
    void PosortujPrzychodyPoDacieRosnaco(); // newest first, id descending
    void PosortujWydatkiPoDacieMalejaco();  // oldest first, id ascending
    // The same, handing every expense in the new order to `odwiedz`. Where
    // the order must be checked, the check and the walk read each record
    // once; should the check fail, `odNowa` is called and the walk starts
    // again once the list is sorted. Returns what StanWydatkow would now.
    template <class FOdwiedz, class FOdNowa>
    uint64_t PosortujWydatkiPoDacieMalejaco(FOdwiedz odwiedz, FOdNowa odNowa);
    void PosortujPrzychodyPoDacieMalejaco();         // oldest first, id ascending
    void PosortujOszczednosciPoDacieMalejaco();      // oldest first, id ascending
    void PosortujPlanyPoDacieRosnaco();              // newest first, id descending
    void PosortujPlanyPoDacieMalejaco();             // oldest first, id ascending
    void PosortujHistoriePrzelewowPoDacieRosnaco();  // oldest first, id ascending
    void PosortujHistoriePrzelewowPoDacieMalejaco(); // newest first, id descending
    void PosortujStanyOszczednosciPoDacieRosnaco();  // oldest first, id ascending
    // Each standing-order list by itself: newest first, id ascending.
    void PosortujZleceniaStalePoDacieDodaniaMalejaco();
    void PosortujWydatkiPoKwocieMalejaco();                // largest first, id ascending
    void PosortujPrzychodyPoKwocieMalejaco();              // largest first, id ascending
    void PosortujOszczednosciPoKwocieMalejaco();           // largest first, id ascending
    void PosortujWydatkiPoKategoriiWydatkowMalejaco();     // category id highest first, id ascending
    void PosortujPrzychodyPoKategoriiPrzychodowMalejaco(); // category id highest first, id ascending
    void PosortujOszczednosci();                           // category weight lowest first, id descending
    void PosortujKategorieWydatkow();                      // weight, then description ignoring case
    void PosortujKategoriePrzychodow();                    // weight, then description ignoring case
    void PosortujKategorieOszczednosci();                  // weight, then description ignoring case
    void PosortujOsoby();                                  // weight, then display name ignoring case

    // Names the expense list's present contents and order, so that results
    // worked out from the list can be kept: equal non-zero values mean the same
    // records, unchanged, in the same places. 0 unless the list has been
    // sorted by date since it last changed.
    uint64_t StanWydatkow() const;
    void PosortujLokatyPoNazwie();           // name exactly, A to Z, id ascending
    void PosortujLokatyPoKwocie();           // smallest first, id ascending
    void PosortujLokatyPoDacieRozpoczecia(); // oldest first, id ascending
    void PosortujLokatyPoCzasieTrwania();    // shortest first, id ascending
    void PosortujLokatyPoDacieZakonczenia(); // earliest first, id ascending
    // Bank, offer name, period, rate to a hundredth of a point, id.
    void PosortujHarmonogramy();

    // ---- Standing orders, plans and deposits ------------------------------------
    // Overloads without teraz use the current local date and time.

    bool SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie) const;
    bool SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie, TDateTime teraz) const;
    // Every occurrence of the order due by `teraz` and not executed, oldest
    // first: its start date when it never ran, then each next date its
    // frequency gives after the latest execution (at most a year of daily
    // ones). Empty when it is not due.
    std::vector<TDateTime> ZalegleTerminyZlecenia(const TZlecenieStale* zlecenie, TDateTime teraz) const;
    // The latest execution; of simultaneous ones the lower id.
    TZlecenieStale* PobierzOstatnieZlecenieDanegoTypuZHistorii(int32_t idZleceniaStalego) const;
    TZlecenieStale* ZwrocZlecenieStalePoID(int32_t id) const;
    bool WydatekPrzychodPochodziOdZlecen(int32_t id, TTabele kolekcja) const;
    QString NazwaPlikuZalacznikaDlaTransakcjii(int32_t id, TTabele kolekcja) const;
    bool TransakcjaMaZalacznik(int32_t id, TTabele kolekcja) const;

    // Plans not executed that are overdue or due later this month; newest
    // first, id ascending.
    std::vector<TPlan*> PobierzPlanowanePlatnosciPoTerminie() const;
    std::vector<TPlan*> PobierzPlanowanePlatnosciPoTerminie(TDateTime teraz) const;

    // Active deposits ending within ileDniDoKonca days or already ended, in
    // list order.
    std::vector<TLokata*> PobierzLokatyKonczaceSieLubPoTerminie(uint16_t ileDniDoKonca) const;
    std::vector<TLokata*> PobierzLokatyKonczaceSieLubPoTerminie(uint16_t ileDniDoKonca,
                                                                TDateTime teraz) const;
    // Sets every profit to 0; the keys stay.
    void WyczyscZyskiZLokatBankowych();
    bool GetJestZyskZLokat() const;

    // Matches BankNazwaOprocentowanie ignoring case.
    THarmonogramLokatyBankowej*
    PobierzHarmonogramLokatyBankowejDlaBanikINazwa(const QString& bankNazwaOprocentowanie) const;
    bool HarmonogramLokatyBankowejJestWUzyciu(int32_t idHarmonogramLokatyBankowej) const;
    // False while an offer has no id yet or is Dodano.
    bool HarmonogramyLokatBankowychSaZapisane() const;

private:
    // The flag of a table's list, as bool* or const bool* with the container.
    template <class K>
    static auto FlagaTabeli(K& k, TTabele tabela) -> decltype(&k.fZmienionoINiezapisanoWydatki);
    TListaRekordow<TWydatek> fWydatki;
    TListaRekordow<TPrzychod> fPrzychody;
    // What the last date sorts of these two lists established; they are
    // sorted back and forth by date on every selection of a category.
    TZnanaKolejnosc fKolejnoscWydatkow;
    TZnanaKolejnosc fKolejnoscPrzychodow;
    TListaRekordow<TOszczednosc> fOszczednosci;
    TListaRekordow<TKategoriaWydatki> fKategorieWydatki;
    TListaRekordow<TKategoriaPrzychody> fKategoriePrzychody;
    TListaRekordow<TKategoriaOszczednosci> fKategorieOszczednosci;
    TListaRekordow<TOsoba> fOsoby;
    TListaRekordow<THistoriaPrzelewu> fHistoriaPrzelewowOszczednosci;
    TListaRekordow<TStanOszczednosci> fStanyOszczednosci;
    TListaRekordow<TZlecenieStale> fZleceniaStaleWydatki;
    TListaRekordow<TZlecenieStale> fZleceniaStalePrzychody;
    TListaRekordow<TZlecenieStale> fHistoriaZlecenStalych;
    TListaRekordow<TPlan> fPlany;
    TListaRekordow<TOgraniczenie> fOgraniczenia;
    TListaRekordow<TLokata> fLokaty;
    QMap<int32_t, double> fZyskiZLokatDoDodaniaJakoPrzychod;
    TListaRekordow<THarmonogramLokatyBankowej> fHarmonogramyLokatBankowych;

    bool fZmienionoINiezapisanoWydatki = false;
    bool fZmienionoINiezapisanoPrzychody = false;
    bool fZmienionoINiezapisanoOszczednosci = false;
    bool fZmienionoINiezapisanoKategorieWydatki = false;
    bool fZmienionoINiezapisanoKategoriePrzychody = false;
    bool fZmienionoINiezapisanoKategorieOszczednosci = false;
    bool fZmienionoINiezapisanoOsoby = false;
    bool fZmienionoINiezapisanoHistoriePrzelewow = false;
    bool fZmienionoINiezapisanoStanyOszczednosci = false;
    bool fZmienionoINiezapisanoHistorieZlecenStalych = false;
    bool fZmienionoINiezapisanoZleceniaStaleWydatki = false;
    bool fZmienionoINiezapisanoZleceniaStalePrzychody = false;
    bool fZmienionoINiezapisanoPlany = false;
    bool fZmienionoINiezapisanoOgraniczenia = false;
    bool fZmienionoINiezapisanoLokaty = false;

    TTabela fTabelaWydatki;
    TTabela fTabelaPrzychody;
    TTabela fTabelaOszczednosci;
    TTabela fTabelaKategorieWydatki;
    TTabela fTabelaKategoriePrzychody;
    TTabela fTabelaKategorieOszczednosci;
    TTabela fTabelaOsoby;
    TTabela fTabelaHistoriaPrzelewowOszczednosci;
    TTabela fTabelaStanyOszczednosci;
    TTabela fTabelaZleceniaStaleWydatki;
    TTabela fTabelaZleceniaStalePrzychody;
    TTabela fTabelaHistoriaZlecenStalychWydatki;
    TTabela fTabelaHistoriaZlecenStalychPrzychody;
    TTabela fTabelaPlany;
    TTabela fTabelaOgraniczenia;
    TTabela fTabelaLokaty;
    TTabela fTabelaHarmonogramyLokatBankowych;
};

template <class FOdwiedz, class FOdNowa>
uint64_t TKolekcjeDanych::PosortujWydatkiPoDacieMalejaco(FOdwiedz odwiedz, FOdNowa odNowa) {
    return fKolejnoscWydatkow.Sortuj(fWydatki, SortowanieRekordow::Kierunek::Rosnaco,
                                     SortowanieRekordow::Kierunek::Rosnaco, odwiedz, odNowa);
}
