// Standing-order, attachment, plan and deposit queries.

#include "SortowanieRekordow.h"
#include "TKolekcjeDanych.h"

using SortowanieRekordow::Kierunek;

namespace {

// Gives the first match or null. The record stays owned by the list, and its change status plays
// no part.
template <class T> T* PierwszyZId(const TListaRekordow<T>& lista, int32_t id) {
    for (const auto& r : lista)
        if (r->Id() == id)
            return r.get();
    return nullptr;
}

// Sorts references by date (newest first) with ids ascending among
// simultaneous records.
template <class T> void NajnowszeNajpierw(std::vector<T*>& lista) {
    // Callers rely on front() being the latest record. If executions 9 and 4 share one date, 4
    // comes first, so the choice does not depend on the list's order.
    SortowanieRekordow::PoDacie(
        lista, [](const T& r) { return r.Data(); }, [](const T& r) { return r.Id(); }, Kierunek::Malejaco,
        Kierunek::Rosnaco);
}

// Collects borrowed pointers in history order, not by date; callers that need the latest one sort
// the result first. An empty result means the order was never executed.
std::vector<TZlecenieStale*> WykonaniaZlecenia(const TListaRekordow<TZlecenieStale>& historia,
                                               int32_t idZleceniaStalego) {
    std::vector<TZlecenieStale*> wykonania;
    for (const auto& h : historia)
        if (h->IdZleceniaStalego() == idZleceniaStalego)
            wykonania.push_back(h.get());
    return wykonania;
}

// When an order falls due again after an execution at `data`; false for the
// frequencies that never fall due by themselves.
bool NastepnyTermin(TCzestotliwosc czestotliwosc, TDateTime data, TDateTime& termin) {
    // Each term is counted from the date passed in, a quarter being 3 months and a half-year 6.
    // When the answer is false, termin keeps its old value and must not be read as a due date.
    switch (czestotliwosc) {
    case TCzestotliwosc::Codziennie:
        termin = DodajDni(1, data);
        return true;
    case TCzestotliwosc::CoTydzien:
        termin = DodajTygodnie(1, data);
        return true;
    case TCzestotliwosc::CoMiesiac:
        termin = DodajMiesiace(1, data);
        return true;
    case TCzestotliwosc::CoDwaMiesiace:
        termin = DodajMiesiace(2, data);
        return true;
    case TCzestotliwosc::CoKwartal:
        termin = DodajMiesiace(3, data);
        return true;
    case TCzestotliwosc::CoPolRoku:
        termin = DodajMiesiace(6, data);
        return true;
    case TCzestotliwosc::CoRok:
        termin = DodajLata(1, data);
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- Standing orders -------------------------------------------------------------

bool TKolekcjeDanych::SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie) const {
    // Reads the clock once and passes it on, so the whole decision rests on a single moment.
    return SprawdzCzyTrzebaWykonacZlecenie(zlecenie, Now());
}

bool TKolekcjeDanych::SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie, TDateTime teraz) const {
    // An order with unsaved changes is never executed.
    if (!zlecenie || zlecenie->Zmiany() != TTypModyfikacji::BezZmian || !zlecenie->Aktywne())
        return false;
    // The start date itself counts as reached: the order is turned away only while teraz is
    // earlier.
    if (CompareDateTime(teraz, zlecenie->Data()) < 0)
        return false;
    // An order with no execution is due as soon as its start date is reached, whatever its
    // frequency. This is how an order that does not repeat by itself gets its one run.
    std::vector<TZlecenieStale*> wykonania = WykonaniaZlecenia(fHistoriaZlecenStalych, zlecenie->Id());
    if (wykonania.empty())
        return true;
    NajnowszeNajpierw(wykonania);
    TDateTime termin = 0;
    if (!NastepnyTermin(zlecenie->Czestotliwosc(), wykonania.front()->Data(), termin))
        return false;
    // The comparison is strict. A weekly order last executed on 1 March at 10:00 has its term on 8
    // March at 10:00; at that very moment it is not yet due, any later it is.
    return CompareDateTime(teraz, termin) > 0;
}

// Lists the missed dates, oldest first. For a daily order last executed on the 1st at 12:00 and
// asked about on the 4th at 13:00, the result is the 2nd, 3rd and 4th at 12:00; the 5th is still
// ahead and ends the loop.
std::vector<TDateTime> TKolekcjeDanych::ZalegleTerminyZlecenia(const TZlecenieStale* zlecenie,
                                                               TDateTime teraz) const {
    std::vector<TDateTime> terminy;
    // Guarantees that the first term is already due, which is why the loop below adds it without
    // testing it.
    if (!SprawdzCzyTrzebaWykonacZlecenie(zlecenie, teraz))
        return terminy;
    std::vector<TZlecenieStale*> wykonania = WykonaniaZlecenia(fHistoriaZlecenStalych, zlecenie->Id());
    // An order never executed starts from its own date; otherwise this value is replaced by the
    // term after the latest execution.
    TDateTime termin = zlecenie->Data();
    if (!wykonania.empty()) {
        NajnowszeNajpierw(wykonania);
        if (!NastepnyTermin(zlecenie->Czestotliwosc(), wykonania.front()->Data(), termin))
            return terminy;
    }
    // Each executed at its own date makes the next one due as the check
    // above would find it.
    while (terminy.size() < 366) {
        // The loop's bound holds one call to 366 dates: a daily order 400 days behind gets the
        // oldest 366 of them.
        terminy.push_back(termin);
        TDateTime nastepny = 0;
        // Ends the list when the order does not repeat, or when the next term is not yet past, by
        // the same strict rule as the check above.
        if (!NastepnyTermin(zlecenie->Czestotliwosc(), termin, nastepny) ||
            CompareDateTime(teraz, nastepny) <= 0)
            break;
        termin = nastepny;
    }
    return terminy;
}

TZlecenieStale* TKolekcjeDanych::PobierzOstatnieZlecenieDanegoTypuZHistorii(int32_t idZleceniaStalego) const {
    std::vector<TZlecenieStale*> wykonania = WykonaniaZlecenia(fHistoriaZlecenStalych, idZleceniaStalego);
    if (wykonania.empty())
        return nullptr;
    // front() is valid here because the empty case has already returned.
    NajnowszeNajpierw(wykonania);
    return wykonania.front();
}

TZlecenieStale* TKolekcjeDanych::ZwrocZlecenieStalePoID(int32_t id) const {
    // The expense orders are searched first, so if both lists hold the id, the expense order is
    // returned.
    if (TZlecenieStale* z = PierwszyZId(fZleceniaStaleWydatki, id))
        return z;
    return PierwszyZId(fZleceniaStalePrzychody, id);
}

// A missing record and a table other than expenses or incomes both answer false.
bool TKolekcjeDanych::WydatekPrzychodPochodziOdZlecen(int32_t id, TTabele kolekcja) const {
    if (kolekcja == TTabele::Wydatki) {
        const TWydatek* w = PierwszyZId(fWydatki, id);
        return w && w->ZlecenieStale();
    }
    if (kolekcja == TTabele::Przychody) {
        const TPrzychod* p = PierwszyZId(fPrzychody, id);
        return p && p->ZlecenieStale();
    }
    return false;
}

// ---- Attachments -------------------------------------------------------------------

QString TKolekcjeDanych::NazwaPlikuZalacznikaDlaTransakcjii(int32_t id, TTabele kolekcja) const {
    // Incomes carry no attachment.
    if (kolekcja != TTabele::Wydatki)
        return QString();
    const TWydatek* w = PierwszyZId(fWydatki, id);
    return w ? w->Zalacznik() : QString();
}

bool TKolekcjeDanych::TransakcjaMaZalacznik(int32_t id, TTabele kolekcja) const {
    // Relies on the file name alone, so an unknown id, an income and an expense without an
    // attachment all answer false.
    return !JestPustyTekst(NazwaPlikuZalacznikaDlaTransakcjii(id, kolekcja));
}

// ---- Plans ----------------------------------------------------------------------------

std::vector<TPlan*> TKolekcjeDanych::PobierzPlanowanePlatnosciPoTerminie() const {
    return PobierzPlanowanePlatnosciPoTerminie(Now());
}

// Takes plans not yet carried out that are either past their date or set for the current month.
// Asked on 5 May, a plan for 20 May is not overdue, but it is listed when its month text names the
// current month.
std::vector<TPlan*> TKolekcjeDanych::PobierzPlanowanePlatnosciPoTerminie(TDateTime teraz) const {
    std::vector<TPlan*> wynik;
    if (fPlany.empty())
        return wynik;
    const QString biezacyMiesiac = PobierzNazweMiesiaca(teraz);
    for (const auto& p : fPlany) {
        if (p->Wykonany())
            continue;
        const bool poTerminie = CompareDateTime(teraz, p->Data()) > 0;
        if (poTerminie || TekstyRowneBezWielkosciLiter(p->Miesiac(), biezacyMiesiac))
            wynik.push_back(p.get());
    }
    // Latest date first, so plans still to come this month stand before the overdue ones.
    NajnowszeNajpierw(wynik);
    return wynik;
}

// ---- Deposits ---------------------------------------------------------------------------

std::vector<TLokata*> TKolekcjeDanych::PobierzLokatyKonczaceSieLubPoTerminie(uint16_t ileDniDoKonca) const {
    return PobierzLokatyKonczaceSieLubPoTerminie(ileDniDoKonca, Now());
}

// With ileDniDoKonca at 7, deposits reporting 7 days or fewer are taken; a negative count passes
// as well. The result keeps the list's order and holds borrowed pointers.
std::vector<TLokata*> TKolekcjeDanych::PobierzLokatyKonczaceSieLubPoTerminie(uint16_t ileDniDoKonca,
                                                                             TDateTime teraz) const {
    std::vector<TLokata*> wynik;
    // An inactive deposit reports the largest integer and so never qualifies.
    for (const auto& l : fLokaty)
        if (l->IloscDniDoZakonczenia(teraz) <= static_cast<int32_t>(ileDniDoKonca))
            wynik.push_back(l.get());
    return wynik;
}

void TKolekcjeDanych::WyczyscZyskiZLokatBankowych() {
    // Sets the values to zero in place and keeps the keys, so the entries stay ready for new
    // profits.
    for (auto it = fZyskiZLokatDoDodaniaJakoPrzychod.begin(); it != fZyskiZLokatDoDodaniaJakoPrzychod.end();
         ++it)
        it.value() = 0;
}

bool TKolekcjeDanych::GetJestZyskZLokat() const {
    // The loop visits the map's values, not its keys. The exact comparison with 0 fits the reset
    // above, after which the answer is false.
    for (double zysk : fZyskiZLokatDoDodaniaJakoPrzychod)
        if (zysk != 0)
            return true;
    return false;
}

// ---- Deposit offers --------------------------------------------------------------------

THarmonogramLokatyBankowej* TKolekcjeDanych::PobierzHarmonogramLokatyBankowejDlaBanikINazwa(
    const QString& bankNazwaOprocentowanie) const {
    // Ignores case, while PobierzIDKategoriiPoOpisie compares the same text exactly.
    for (const auto& h : fHarmonogramyLokatBankowych)
        if (TekstyRowneBezWielkosciLiter(h->BankNazwaOprocentowanie(), bankNazwaOprocentowanie))
            return h.get();
    return nullptr;
}

bool TKolekcjeDanych::HarmonogramLokatyBankowejJestWUzyciu(int32_t idHarmonogramLokatyBankowej) const {
    // Without this test, a deposit that has -1 as its offer would make an offer still without an
    // id look used.
    if (idHarmonogramLokatyBankowej == -1)
        return false;
    for (const auto& l : fLokaty)
        if (l->IdHarmonogramLokaty() == idHarmonogramLokatyBankowej)
            return true;
    return false;
}

// An offer counts as unsaved while it has no id or is marked Dodano; a pending edit or deletion
// does not matter here. An empty list answers true.
bool TKolekcjeDanych::HarmonogramyLokatBankowychSaZapisane() const {
    for (const auto& h : fHarmonogramyLokatBankowych)
        if (h->Id() == -1 || h->Zmiany() == TTypModyfikacji::Dodano)
            return false;
    return true;
}
