#pragma once

#include "TDateTime.h"
#include "TTabele.h"
#include "TWpisJednostki.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class THistoriaPrzelewu;
class TKategoriaOszczednosci;
class TKategoriaPrzychody;
class TKategoriaWydatki;
class TKolekcjeDanych;
class TOgraniczenie;
class TOszczednosc;
class TPlan;
class TPrzychod;
class TWydatek;
class TZlecenieStale;

// The one way a window or the import changes the ledger in memory: each
// command edits its records, sets their modification states, raises the
// changed flags of their lists and moves money on the savings entries, and
// notes every record it touched. The database saves the unit's records as one
// transaction; then the unit settles them (Zatwierdz) or, when the save
// failed, puts memory back exactly as it was before its first command
// (Wycofaj), so that the user can try again.
//
// A unit that is never saved leaves its changes in memory, waiting for a
// save of their tables, as the limits window's edits wait for "Zapisz i
// zamknij".
//
// A command that refuses its input throws EBlad with a Polish message before
// it changes anything.
class TJednostkaPracy {
public:
    explicit TJednostkaPracy(TKolekcjeDanych& kolekcje);
    ~TJednostkaPracy();
    TJednostkaPracy(const TJednostkaPracy&) = delete;
    TJednostkaPracy& operator=(const TJednostkaPracy&) = delete;

    TKolekcjeDanych& Kolekcje() { return fKolekcje; }

    // ---- Expenses and incomes -----------------------------------------------------
    // An expense records only its savings category, so the command is told
    // which savings entry pays; -1 takes the first entry of that category.
    // The entry's amount moves by the savings arithmetic of the ledger (an
    // expense takes from it, an income adds to it).

    // Appends a new expense with the fields of `dane` (its id and state are
    // not read) and returns it.
    TWydatek* DodajWydatek(const TWydatek& dane, int32_t idOszczednosci = -1);
    // Gives the expense the fields of `dane` (not its id or state). Money
    // moves only when the amount or the paying entry changes: the old amount
    // goes back to the entry that paid it (`idOszczednosciDotychczasowej`),
    // the new one is taken from `idOszczednosci`.
    void ZmienWydatek(TWydatek& wydatek, const TWydatek& dane, int32_t idOszczednosci = -1,
                      int32_t idOszczednosciDotychczasowej = -1);
    // Marks it deleted and gives its amount back to the entry that paid it.
    void UsunWydatek(TWydatek& wydatek, int32_t idOszczednosci = -1);

    TPrzychod* DodajPrzychod(const TPrzychod& dane, int32_t idOszczednosci = -1);
    void ZmienPrzychod(TPrzychod& przychod, const TPrzychod& dane, int32_t idOszczednosci = -1,
                       int32_t idOszczednosciDotychczasowej = -1);
    void UsunPrzychod(TPrzychod& przychod, int32_t idOszczednosci = -1);

    // ---- Savings entries ---------------------------------------------------------------

    // Appends a new savings entry with the fields of `dane` (its id and
    // state are not read): its category, amount, date, comment and kind.
    TOszczednosc* DodajOszczednosc(const TOszczednosc& dane);
    // The same in a savings category this unit adds: the entry is written
    // with the id the file gives the category, in the same transaction.
    TOszczednosc* DodajOszczednosc(const TOszczednosc& dane, const TKategoriaOszczednosci& nowaKategoria);

    // A new visible savings category; the save hands it its id. A name is
    // trimmed; an empty one is refused.
    TKategoriaOszczednosci* DodajKategorieOszczednosci(const QString& opis, bool moznaZaplacic, bool dlug,
                                                       uint32_t waga = 10);

    // ---- Transfers between savings entries -------------------------------------------

    // Moves `kwota` from one savings entry to another, as a transfer moves
    // money (an entry of a debt counts it the plain way round), and records
    // it, dated `data`, in the history of transfers between the two
    // entries' categories. Returns the history row.
    THistoriaPrzelewu* DodajPrzelew(int32_t zOszczednosci, int32_t naOszczednosc, double kwota,
                                    TDateTime data, const QString& komentarz);
    // Takes a transfer back: its row is deleted and its amount goes back
    // from the entry it went to (`naOszczednosc`) to the one it came from.
    void UsunPrzelew(THistoriaPrzelewu& przelew, int32_t zOszczednosci, int32_t naOszczednosc);

    // ---- Standing orders ---------------------------------------------------------------

    // One occurrence of the order, dated `data`: a history row, the money
    // moved on the savings entry (taken for an order of expenses, added for
    // one of incomes) and, for an amount above 0, the expense or income it
    // makes, marked as made by a standing order. The comment (or, when
    // empty, the order's name) is stripped of the characters the ledger
    // does not store. Returns the history row.
    TZlecenieStale* WykonajZlecenie(const TZlecenieStale& zlecenie, int32_t idOsoby, int32_t idOszczednosci,
                                    const QString& komentarz, double kwota, TDateTime data);

    // Takes one occurrence back: its history row is deleted, so that the
    // order is due at that date again. The expense or income it made is
    // deleted on its own (UsunWydatek, UsunPrzychod), which moves the money back.
    void UsunWykonanieZlecenia(TZlecenieStale& historia);

    // ---- Plans -----------------------------------------------------------------------------

    // The plan becomes an expense (or, for a plan of incomes, an income) of
    // its category dated `data`, for the person, paid from (or paid into)
    // the savings entry named; the plan is marked carried out and turned
    // into a ledger entry. A plan of 0 zł is only marked.
    void ZrealizujPlan(TPlan& plan, int32_t idOsoby, int32_t idOszczednosci, TDateTime data);
    // The plan is planned again, not carried out, its mark of a ledger
    // entry as it was before (`dodanyDoKolekcji`); its expense or income is
    // deleted on its own.
    void CofnijRealizacjePlanu(TPlan& plan, bool dodanyDoKolekcji);

    // ---- Limits ---------------------------------------------------------------------

    // The limit of the category in the year gets both amounts; a category
    // without one gets a new limit. Stored limits become Zmieniono, new ones
    // stay Dodano; the limits flag is raised even when nothing changed. Both
    // amounts 0 mean no limit: the save then deletes a stored limit and
    // writes no new one.
    TOgraniczenie* UstawOgraniczenie(int32_t idKategoriiWydatku, uint16_t rok, double maxMiesiac,
                                     double maxRok);
    // The same, the category named by its description as the limits window
    // finds it; a description no category has gives a new limit the id -1,
    // as the window always did.
    TOgraniczenie* UstawOgraniczenie(const QString& opisKategorii, uint16_t rok, double maxMiesiac,
                                     double maxRok);

    // Raises the limits flag alone: copying a year's limits is a change
    // even when the user declined every overwrite.
    void ZaznaczZmianeOgraniczen();

    // ---- Categories of expenses and incomes --------------------------------------------
    // A name is trimmed; an empty one, or one another category of the same
    // kind bears (case ignored), is refused. The file keeps at least one
    // visible category of each kind: the save refuses a unit that would
    // hide the last.

    // A new visible category of the weight given; the save hands it its id.
    TKategoriaWydatki* DodajKategorieWydatkow(const QString& opis, uint32_t waga = 10);
    TKategoriaPrzychody* DodajKategoriePrzychodow(const QString& opis, uint32_t waga = 10);
    // Name, weight and whether it is hidden, of the category of expenses
    // (Kategorie_Wydatki) or of incomes (Kategorie_Przychody) with the id.
    void ZmienKategorie(TTabele tabela, int32_t id, const QString& opis, uint32_t waga, bool ukryta);

    // ---- The unit ---------------------------------------------------------------------

    // Every record the commands touched, in the order they first did.
    const std::vector<std::unique_ptr<TWpisJednostki>>& Wpisy() const { return fWpisy; }
    // A record of the unit that takes the id of another new record of it
    // (Zrodlo, noted before it) once the file has given that one its id.
    struct TPrzekazanieId {
        const void* Zrodlo;
        const void* Cel;
        std::function<void(int32_t)> Ustaw;
    };
    const std::vector<TPrzekazanieId>& PrzekazaniaId() const;
    bool Pusta() const { return fWpisy.empty(); }
    // The tables the commands changed, for the views to refresh only those.
    std::vector<TTabele> ZmienioneTabele() const;

    // Memory as before the first command; the unit is empty again.
    void Wycofaj();
    // Called by the save once every record is in the file. `wPliku` tells,
    // per entry of Wpisy(), whether the file now holds the record. The flags
    // of the lists go back to what they were before the unit: its own
    // changes are saved. The unit is empty again.
    void Zatwierdz(const std::vector<bool>& wPliku);

private:
    // Notes the record before its first change in this unit.
    template <class T>
    void Zanotuj(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord, bool nowy);
    void ZanotujFlage(TTabele tabela);
    // Appends a record the unit creates, noted before it is in its list.
    template <class T>
    T& Dopisz(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, std::unique_ptr<T> rekord);
    // The savings entry that pays: the one named, or the first of the category.
    TOszczednosc& OszczednoscPlacaca(int32_t idOszczednosci, int32_t idKategoriiOszczednosci);
    // Adds `kwota` with its sign (a payment out is negative) to the entry, by
    // the savings arithmetic; the multiplier has been checked beforehand.
    void PrzesunPieniadze(TOszczednosc& oszczednosc, double kwota);
    // Checks, before anything changes, that the arithmetic accepts the entry.
    double Mnoznik(const TOszczednosc& oszczednosc) const;
    // A live entry a transfer may touch, by its id.
    TOszczednosc& OszczednoscPrzelewu(int32_t idOszczednosci);
    // One side of a transfer: the amount as it stands, whatever the entry.
    void PrzesunPrzelewem(TOszczednosc& oszczednosc, double kwota);

    template <class T>
    void ZmienTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord, const T& dane,
                         int32_t idOszczednosci, int32_t idOszczednosciDotychczasowej, double znak);
    template <class T>
    T* DodajTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, const T& dane,
                       int32_t idOszczednosci, double znak);
    template <class T>
    void UsunTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord,
                        int32_t idOszczednosci, double znak);

    template <class T>
    T* DodajKategorie(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, const QString& opis,
                      uint32_t waga);
    template <class T>
    void ZmienKategorie(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, int32_t id,
                        const QString& opis, uint32_t waga, bool ukryta);

    TKolekcjeDanych& fKolekcje;
    std::vector<std::unique_ptr<TWpisJednostki>> fWpisy;
    // The records of fWpisy.
    std::unordered_set<const void*> fZanotowane;
    // The changed flag of each list the unit touched, as it was before.
    std::map<TTabele, bool> fFlagiPrzed;
    // What the unit holds beyond the above, behind one pointer, so that it
    // can grow without changing the size of the class host programs build.
    struct TReszta;
    std::unique_ptr<TReszta> fReszta;
};
