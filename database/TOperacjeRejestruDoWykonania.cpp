/*
 * Lists what is due and books a chosen item. DoWykonania only reads the collections and turns
 * missed standing orders and planned payments into uniform items sorted by booking date. Zaksieguj
 * passes such an item to the matching command, which saves it and records an undo step.
 */
#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"
#include "TOperacjeRejestru.h"

#include <algorithm>

namespace {

// Looks across all savings categories and takes the first entry that is neither deleted nor
// read-only; -1 when there is none.
int32_t PierwszaPlacaca(const TKolekcjeDanych& k) {
    for (const auto& o : k.Oszczednosci())
        if (o && o->Zmiany() != TTypModyfikacji::Usunieto && !o->IsReadOnly())
            return o->Id();
    return -1;
}

} // namespace

TOperacjeRejestru::TWynik TOperacjeRejestru::ZrealizujPlan(int32_t idPlanu, TDateTime data, int32_t idOsoby,
                                                           int32_t idOszczednosci) {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    TPlan* plan = k.PobierzPlanDlaID(idPlanu);
    if (!plan || plan->Zmiany() == TTypModyfikacji::Usunieto)
        return TWynik{false, QStringLiteral("Tego planu nie ma już w danych !!!")};
    // List lengths and the plan's mark are read before the unit runs, because the undo step needs
    // the state from before the booking.
    const size_t wydatkow = k.Wydatki().size(), przychodow = k.Przychody().size();
    const bool dodanyPrzed = plan->DodanyDoKolekcji();
    TJednostkaPracy jednostka(k);
    try {
        jednostka.ZrealizujPlan(*plan, idOsoby, idOszczednosci, data);
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    const TWynik wynik = fProjekt.ZapiszJednostke(jednostka);
    if (wynik.Udany)
        ZapamietajZaksiegowanie(TRodzaj::Plan, plan->TypPlanu() == 1, plan->Id(), idOszczednosci, wydatkow,
                                przychodow, dodanyPrzed);
    return wynik;
}

std::vector<TPozycjaDoWykonania> TOperacjeRejestru::DoWykonania(const TKolekcjeDanych& k, TDateTime teraz,
                                                                int32_t idOsoby, int32_t idOszczednosci) {
    std::vector<TPozycjaDoWykonania> pozycje;
    for (const auto* lista : {&k.ZleceniaStaleWydatki(), &k.ZleceniaStalePrzychody()})
        for (const auto& z : *lista) {
            if (!z)
                continue;
            const TZlecenieStale* ostatnie = k.PobierzOstatnieZlecenieDanegoTypuZHistorii(z->Id());
            // Each missed date becomes an item of its own: an order with three missed dates gives
            // three items with the same Id and different dates, to be booked one by one.
            for (const TDateTime termin : k.ZalegleTerminyZlecenia(z.get(), teraz)) {
                TPozycjaDoWykonania p;
                p.Id = z->Id();
                p.Przychod = z->TypZleceniaStalego() == 1;
                p.Nazwa = z->Nazwa();
                p.Kwota = z->Kwota();
                p.Data = p.Termin = termin;
                p.IdOsoby = ostatnie ? ostatnie->IdOsoba() : idOsoby;
                p.IdOszczednosci = z->IdOszczednosci();
                pozycje.push_back(p);
            }
        }
    // This fallback serves the plans only; standing orders name their own entry.
    const int32_t oszczednosc = idOszczednosci != -1 ? idOszczednosci : PierwszaPlacaca(k);
    const TDateTime dzis = DateOf(teraz);
    for (const TPlan* plan : k.PobierzPlanowanePlatnosciPoTerminie(teraz)) {
        if (plan->Zmiany() == TTypModyfikacji::Usunieto)
            continue;
        TPozycjaDoWykonania p;
        p.Plan = true;
        p.Id = plan->Id();
        p.Przychod = plan->TypPlanu() == 1;
        p.Nazwa = plan->Nazwa();
        p.Kwota = plan->Kwota();
        // Termin keeps the planned date, while Data is the date to book under. On the 10th, a plan
        // for the 4th is booked on the 4th, and one for the 20th on the 10th.
        p.Termin = plan->Data();
        // Paid ahead of its date, it is paid today.
        p.Data = plan->Data() <= teraz ? plan->Data() : dzis;
        p.IdOsoby = idOsoby;
        p.IdOszczednosci = oszczednosc;
        pozycje.push_back(p);
    }
    // The sort is stable, so items with equal dates keep the order they were collected in: expense
    // orders, income orders, then plans.
    std::stable_sort(
        pozycje.begin(), pozycje.end(),
        [](const TPozycjaDoWykonania& a, const TPozycjaDoWykonania& b) { return a.Data < b.Data; });
    return pozycje;
}

// Data, not Termin, is passed on, so a plan paid early is booked under today's date.
TOperacjeRejestru::TWynik TOperacjeRejestru::Zaksieguj(const TPozycjaDoWykonania& p) {
    return p.Plan ? ZrealizujPlan(p.Id, p.Data, p.IdOsoby, p.IdOszczednosci)
                  : WykonajZlecenie(p.Id, p.Data, p.IdOsoby, p.IdOszczednosci);
}
