#pragma once

#include "TDateTime.h"
#include "TPozycjaDoWykonania.h"
#include "TProjektDB.h"

#include <QString>
#include <cstdint>
#include <vector>

class TKolekcjeDanych;
class TOszczednosc;
class TPrzychod;
class TWydatek;

// An expense or an income as the register enters and changes it.
struct TTransakcjaRejestru {
    bool Przychod = false;
    // An expense category, or an income category for an income.
    int32_t IdKategorii = -1;
    double Ile = 0;
    int32_t IdKategoriiOszczednosci = -1;
    TDateTime Data = 0;
    int32_t IdOsoby = -1;
    QString Komentarz;

    static TTransakcjaRejestru Z(const TWydatek& wydatek);
    static TTransakcjaRejestru Z(const TPrzychod& przychod);
};

// What the register does to the ledger: add, change or delete an expense or
// an income, each saved at once as one transaction with the savings entry it
// moves money on (and the balance snapshot), and undo of the latest of them
// in reverse order. Undo applies the reverse movement, never an old
// balance, and is saved as one transaction itself; a deleted row comes back
// as a new row with a new id. A failed save leaves memory and the undo
// history as they were, and says why. A booking from the due list is undone
// too: its expense or income deleted with the money back, and the standing
// order's occurrence taken back or the plan planned again.
class TOperacjeRejestru {
public:
    using TWynik = TProjektDB::TWynikZapisu;

    explicit TOperacjeRejestru(TProjektDB& projekt);

    // The savings entries an expense or an income of the savings category
    // may move money on, in the ledger's order: the first is the default.
    static std::vector<const TOszczednosc*> OszczednosciKategorii(const TKolekcjeDanych& kolekcje,
                                                                  int32_t idKategoriiOszczednosci);

    // `idOszczednosci` -1 takes the first entry of the savings category.
    // The new row's id is handed back in `noweId`.
    TWynik Dodaj(const TTransakcjaRejestru& dane, int32_t idOszczednosci = -1, int32_t* noweId = nullptr);
    // The old amount goes back to `idOszczednosciDotychczasowej` (the entry
    // that paid it), the new one is taken from `idOszczednosci`.
    TWynik Zmien(bool przychod, int32_t id, const TTransakcjaRejestru& dane, int32_t idOszczednosci = -1,
                 int32_t idOszczednosciDotychczasowej = -1);
    TWynik Usun(bool przychod, int32_t id, int32_t idOszczednosci = -1);

    // One occurrence of a standing order at its due date, for the person and
    // from or to the savings entry given, saved at once with its history
    // row and the money it moved.
    TWynik WykonajZlecenie(int32_t idZlecenia, TDateTime termin, int32_t idOsoby, int32_t idOszczednosci);

    // The plan becomes an expense or an income of its category, dated
    // `data`, for the person and from or to the savings entry given, and is
    // marked carried out, saved at once as one transaction.
    TWynik ZrealizujPlan(int32_t idPlanu, TDateTime data, int32_t idOsoby, int32_t idOszczednosci);

    // What is due at `teraz`, oldest first: every missed occurrence of the
    // standing orders, for the person of the order's latest execution (else
    // `idOsoby`) and the order's savings entry, and the plans overdue or due
    // later this month, for `idOsoby` and `idOszczednosci` (else the first
    // entry that can pay).
    static std::vector<TPozycjaDoWykonania> DoWykonania(const TKolekcjeDanych& kolekcje, TDateTime teraz,
                                                        int32_t idOsoby, int32_t idOszczednosci);
    // Books one of them as it stands.
    TWynik Zaksieguj(const TPozycjaDoWykonania& pozycja);

    bool MoznaCofnac() const { return !fHistoria.empty(); }
    // What Cofnij would undo, for the menu and the status line.
    QString OpisCofniecia() const;
    TWynik Cofnij();

    // The row's present values; false when no live row has the id.
    bool Znajdz(bool przychod, int32_t id, TTransakcjaRejestru& dane) const;

private:
    // Zlecenie and Plan: an item of the due list booked.
    enum class TRodzaj { Dodanie, Zmiana, Usuniecie, Zlecenie, Plan };
    struct TKrok {
        TRodzaj Rodzaj;
        bool Przychod;
        int32_t Id; // the expense or income; -1 for a booking of 0 zł, which makes none
        TTransakcjaRejestru Przed, Po;
        int32_t IdOszczednosci, IdOszczednosciDotychczasowej;
        // A booking's history row of the standing order, or its plan.
        int32_t IdZrodla = -1;
        // The plan's mark of a ledger entry before it was carried out.
        bool PlanDodanyPrzed = false;
    };

    TWynik WykonajDodanie(const TTransakcjaRejestru& dane, int32_t idOszczednosci, int32_t& noweId);
    TWynik WykonajZmiane(bool przychod, int32_t id, const TTransakcjaRejestru& dane, int32_t idOszczednosci,
                         int32_t idOszczednosciDotychczasowej);
    TWynik WykonajUsuniecie(bool przychod, int32_t id, int32_t idOszczednosci);
    TWynik CofnijZaksiegowanie(const TKrok& krok);
    // The step of a booking that has just been saved: `wydatkow` and
    // `przychodow` are the lengths of the lists before it, so that the
    // expense or income it appended is found.
    void ZapamietajZaksiegowanie(TRodzaj rodzaj, bool przychod, int32_t idZrodla, int32_t idOszczednosci,
                                 size_t wydatkow, size_t przychodow, bool planDodanyPrzed = false);
    template <class FW, class FP> TWynik NaWierszu(bool przychod, int32_t id, FW naWydatku, FP naPrzychodzie);
    // The entry that pays, -1 resolved, or -1 when the category has none
    // (the command then refuses with its own message).
    int32_t Rozstrzygnij(int32_t idOszczednosci, int32_t idKategoriiOszczednosci) const;

    TProjektDB& fProjekt;
    std::vector<TKrok> fHistoria;
};
