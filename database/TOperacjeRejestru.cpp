/*
 * Each public command on expenses and incomes finds the live row, settles which savings entry
 * pays, and lets a TJednostkaPracy apply the change before the project saves that unit. Only a
 * successful save pushes a TKrok, which holds the values and entry ids needed to reverse it.
 * Cofnij takes the newest step, runs the opposite command through the same private helpers, and
 * drops the step once that is saved. Commands refused with EBlad are rolled back and returned as a
 * failed result with the error's message.
 */
#include "TOperacjeRejestru.h"

#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"

namespace {

// Linear search that skips null slots and rows marked Usunieto, since a deleted row can still sit
// in the list. The pointer returned still belongs to the list, and null means no live row has the
// id.
template <class T> T* ZnajdzZywy(TListaRekordow<T>& lista, int32_t id) {
    for (auto& r : lista)
        if (r && r->Id() == id && r->Zmiany() != TTypModyfikacji::Usunieto)
            return r.get();
    return nullptr;
}

// Copies the fields that both kinds of row share. The category is left to the callers, because an
// expense and an income set it through different methods.
template <class T> void Przepisz(T& rekord, const TTransakcjaRejestru& dane) {
    rekord.SetIle(dane.Ile);
    rekord.SetIdKategoriaOszczednosci(dane.IdKategoriiOszczednosci);
    rekord.SetData(dane.Data);
    rekord.SetIdOsoba(dane.IdOsoby);
    rekord.SetKomentarz(dane.Komentarz);
}

// Builds a detached row from the register's values. When an existing row is given, its attachment
// and standing order link are carried over first, because TTransakcjaRejestru has no field for
// them and a change would otherwise drop them.
TWydatek Wydatek(const TTransakcjaRejestru& dane, const TWydatek* dotychczasowy = nullptr) {
    TWydatek w;
    if (dotychczasowy) {
        w.SetZalacznik(dotychczasowy->Zalacznik());
        w.SetZlecenieStale(dotychczasowy->ZlecenieStale());
    }
    w.SetIdKategoriaWydatki(dane.IdKategorii);
    Przepisz(w, dane);
    return w;
}

// The income counterpart: only the standing order link has to be carried over from the existing
// row.
TPrzychod Przychod(const TTransakcjaRejestru& dane, const TPrzychod* dotychczasowy = nullptr) {
    TPrzychod p;
    if (dotychczasowy)
        p.SetZlecenieStale(dotychczasowy->ZlecenieStale());
    p.SetIdKategoriaPrzychody(dane.IdKategorii);
    Przepisz(p, dane);
    return p;
}

const QString BrakWiersza = QStringLiteral("Tego wpisu nie ma już w danych !!!");

} // namespace

// The values are positional and must follow the order of the struct's fields. IdKategorii and
// IdKategoriiOszczednosci are both int32_t, so swapping them would still compile.
TTransakcjaRejestru TTransakcjaRejestru::Z(const TWydatek& w) {
    return {false,       w.IdKategoriaWydatki(), w.Ile(), w.IdKategoriaOszczednosci(), w.Data(),
            w.IdOsoba(), w.Komentarz()};
}

TTransakcjaRejestru TTransakcjaRejestru::Z(const TPrzychod& p) {
    return {
        true,         p.IdKategoriaPrzychody(), p.Ile(), p.IdKategoriaOszczednosci(), p.Data(), p.IdOsoba(),
        p.Komentarz()};
}

TOperacjeRejestru::TOperacjeRejestru(TProjektDB& projekt) : fProjekt(projekt) {}

// Leaves out deleted and read-only entries. The pointers refer to objects the collection owns, so
// they are good only while those entries stay in it.
std::vector<const TOszczednosc*> TOperacjeRejestru::OszczednosciKategorii(const TKolekcjeDanych& kolekcje,
                                                                          int32_t idKategoriiOszczednosci) {
    std::vector<const TOszczednosc*> wynik;
    for (const auto& o : kolekcje.Oszczednosci())
        if (o && o->IdKategoriaOszczednosci() == idKategoriiOszczednosci &&
            o->Zmiany() != TTypModyfikacji::Usunieto && !o->IsReadOnly())
            wynik.push_back(o.get());
    return wynik;
}

// An explicit id is passed through without a check. With -1 and a category whose usable entries
// are 7 and 9, the result is 7. The public commands resolve this before they run, so the history
// stores the actual entry and undo does not depend on which one is first later on.
int32_t TOperacjeRejestru::Rozstrzygnij(int32_t idOszczednosci, int32_t idKategoriiOszczednosci) const {
    if (idOszczednosci != -1)
        return idOszczednosci;
    const auto wpisy = OszczednosciKategorii(*fProjekt.Kolekcje(), idKategoriiOszczednosci);
    return wpisy.empty() ? -1 : wpisy.front()->Id();
}

// Fills `dane` only when it returns true; otherwise the caller's values stay untouched.
bool TOperacjeRejestru::Znajdz(bool przychod, int32_t id, TTransakcjaRejestru& dane) const {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    if (przychod) {
        if (const TPrzychod* p = ZnajdzZywy(k.Przychody(), id)) {
            dane = TTransakcjaRejestru::Z(*p);
            return true;
        }
    } else if (const TWydatek* w = ZnajdzZywy(k.Wydatki(), id)) {
        dane = TTransakcjaRejestru::Z(*w);
        return true;
    }
    return false;
}

// Shared by Dodaj and by the undo of a deletion, so it records no history itself. `noweId` is
// written only after a successful save, which lets callers preset it to -1.
TOperacjeRejestru::TWynik TOperacjeRejestru::WykonajDodanie(const TTransakcjaRejestru& dane,
                                                            int32_t idOszczednosci, int32_t& noweId) {
    TJednostkaPracy jednostka(*fProjekt.Kolekcje());
    try {
        if (dane.Przychod) {
            TPrzychod* p = jednostka.DodajPrzychod(Przychod(dane), idOszczednosci);
            const TWynik wynik = fProjekt.ZapiszJednostke(jednostka);
            if (wynik.Udany)
                noweId = p->Id();
            return wynik;
        }
        TWydatek* w = jednostka.DodajWydatek(Wydatek(dane), idOszczednosci);
        const TWynik wynik = fProjekt.ZapiszJednostke(jednostka);
        if (wynik.Udany)
            noweId = w->Id();
        return wynik;
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
}

// Runs the command on the live row with the id, in a unit saved at once;
// a refused command or a missing row changes nothing.
template <class FW, class FP>
TOperacjeRejestru::TWynik TOperacjeRejestru::NaWierszu(bool przychod, int32_t id, FW naWydatku,
                                                       FP naPrzychodzie) {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    TJednostkaPracy jednostka(k);
    try {
        // Expenses and incomes are looked up in separate lists, so an id means nothing without the
        // `przychod` flag. A missing row returns before any command has touched the unit, hence no
        // rollback there.
        if (przychod) {
            TPrzychod* p = ZnajdzZywy(k.Przychody(), id);
            if (!p)
                return TWynik{false, BrakWiersza};
            naPrzychodzie(jednostka, *p);
        } else {
            TWydatek* w = ZnajdzZywy(k.Wydatki(), id);
            if (!w)
                return TWynik{false, BrakWiersza};
            naWydatku(jednostka, *w);
        }
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    // Reached only when the command was accepted, so a refused one is never saved.
    return fProjekt.ZapiszJednostke(jednostka);
}

TOperacjeRejestru::TWynik TOperacjeRejestru::WykonajZmiane(bool przychod, int32_t id,
                                                           const TTransakcjaRejestru& dane,
                                                           int32_t idOszczednosci,
                                                           int32_t idOszczednosciDotychczasowej) {
    // Only one of the two lambdas runs, before NaWierszu returns, so capturing the arguments by
    // reference is sound. The replacement is built from the row as it stands, to keep what `dane`
    // does not carry.
    return NaWierszu(
        przychod, id,
        [&](TJednostkaPracy& j, TWydatek& w) {
            j.ZmienWydatek(w, Wydatek(dane, &w), idOszczednosci, idOszczednosciDotychczasowej);
        },
        [&](TJednostkaPracy& j, TPrzychod& p) {
            j.ZmienPrzychod(p, Przychod(dane, &p), idOszczednosci, idOszczednosciDotychczasowej);
        });
}

TOperacjeRejestru::TWynik TOperacjeRejestru::WykonajUsuniecie(bool przychod, int32_t id,
                                                              int32_t idOszczednosci) {
    return NaWierszu(
        przychod, id, [&](TJednostkaPracy& j, TWydatek& w) { j.UsunWydatek(w, idOszczednosci); },
        [&](TJednostkaPracy& j, TPrzychod& p) { j.UsunPrzychod(p, idOszczednosci); });
}

TOperacjeRejestru::TWynik TOperacjeRejestru::Dodaj(const TTransakcjaRejestru& dane, int32_t idOszczednosci,
                                                   int32_t* noweId) {
    // Resolved here rather than deeper down, because the same id is needed again for the history
    // step.
    const int32_t placaca = Rozstrzygnij(idOszczednosci, dane.IdKategoriiOszczednosci);
    int32_t id = -1;
    const TWynik wynik = WykonajDodanie(dane, placaca, id);
    if (wynik.Udany) {
        // There is no earlier state, so Przed stays empty and the previous entry is -1; undo needs
        // just the row's id and the entry that paid.
        fHistoria.push_back({TRodzaj::Dodanie, dane.Przychod, id, {}, dane, placaca, -1});
        if (noweId)
            *noweId = id;
    }
    return wynik;
}

TOperacjeRejestru::TWynik TOperacjeRejestru::Zmien(bool przychod, int32_t id, const TTransakcjaRejestru& dane,
                                                   int32_t idOszczednosci,
                                                   int32_t idOszczednosciDotychczasowej) {
    // The snapshot has to be taken before the change, since it is what undo writes back.
    TTransakcjaRejestru przed;
    if (!Znajdz(przychod, id, przed))
        return TWynik{false, BrakWiersza};
    const int32_t nowa = Rozstrzygnij(idOszczednosci, dane.IdKategoriiOszczednosci);
    // The old entry is looked up in the row's former savings category, not the new one. If a row
    // moves from category 1 to 2 and both ids are -1, the money returns to the first entry of 1
    // and is taken from the first entry of 2.
    const int32_t stara = Rozstrzygnij(idOszczednosciDotychczasowej, przed.IdKategoriiOszczednosci);
    const TWynik wynik = WykonajZmiane(przychod, id, dane, nowa, stara);
    if (wynik.Udany)
        fHistoria.push_back({TRodzaj::Zmiana, przychod, id, przed, dane, nowa, stara});
    return wynik;
}

TOperacjeRejestru::TWynik TOperacjeRejestru::Usun(bool przychod, int32_t id, int32_t idOszczednosci) {
    // Once the row is deleted, this snapshot is the source from which undo adds it again.
    TTransakcjaRejestru przed;
    if (!Znajdz(przychod, id, przed))
        return TWynik{false, BrakWiersza};
    const int32_t placaca = Rozstrzygnij(idOszczednosci, przed.IdKategoriiOszczednosci);
    const TWynik wynik = WykonajUsuniecie(przychod, id, placaca);
    if (wynik.Udany)
        fHistoria.push_back({TRodzaj::Usuniecie, przychod, id, przed, {}, placaca, -1});
    return wynik;
}

TOperacjeRejestru::TWynik TOperacjeRejestru::WykonajZlecenie(int32_t idZlecenia, TDateTime termin,
                                                             int32_t idOsoby, int32_t idOszczednosci) {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    const TZlecenieStale* zlecenie = k.ZwrocZlecenieStalePoID(idZlecenia);
    if (!zlecenie)
        return TWynik{false, QStringLiteral("Tego zlecenia stałego nie ma już w danych !!!")};
    // The lengths must be read before the unit runs: comparing them afterwards shows whether a row
    // was appended.
    const size_t wydatkow = k.Wydatki().size(), przychodow = k.Przychody().size();
    TJednostkaPracy jednostka(k);
    TZlecenieStale* historia = nullptr;
    try {
        historia = jednostka.WykonajZlecenie(*zlecenie, idOsoby, idOszczednosci, zlecenie->Komentarz(),
                                             zlecenie->Kwota(), termin);
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    const TWynik wynik = fProjekt.ZapiszJednostke(jednostka);
    // The step keeps the id of the history row, not of the order, because undo takes back this one
    // occurrence. Type 1 is an income.
    if (wynik.Udany)
        ZapamietajZaksiegowanie(TRodzaj::Zlecenie, historia->TypZleceniaStalego() == 1, historia->Id(),
                                idOszczednosci, wydatkow, przychodow);
    return wynik;
}

// Relies on the booked row being the last in its list. With 12 expenses before and 13 after, the
// id of the 13th is stored; if the count is still 12, the id stays -1 and undo has no row to
// delete. Call it right after the save, before anything else can append.
void TOperacjeRejestru::ZapamietajZaksiegowanie(TRodzaj rodzaj, bool przychod, int32_t idZrodla,
                                                int32_t idOszczednosci, size_t wydatkow, size_t przychodow,
                                                bool planDodanyPrzed) {
    const TKolekcjeDanych& k = *fProjekt.Kolekcje();
    int32_t id = -1;
    if (przychod && k.Przychody().size() > przychodow)
        id = k.Przychody().back()->Id();
    else if (!przychod && k.Wydatki().size() > wydatkow)
        id = k.Wydatki().back()->Id();
    fHistoria.push_back({rodzaj, przychod, id, {}, {}, idOszczednosci, -1, idZrodla, planDodanyPrzed});
}

// Reverses a booking in two parts within one unit: first the occurrence or the plan, then the
// expense or income it produced. Both reach the file in the same save, so neither can be undone
// without the other.
TOperacjeRejestru::TWynik TOperacjeRejestru::CofnijZaksiegowanie(const TKrok& krok) {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    TJednostkaPracy jednostka(k);
    try {
        if (krok.Rodzaj == TRodzaj::Zlecenie) {
            // The two kinds of history keep ids of their own tables.
            TZlecenieStale* historia = nullptr;
            for (auto& h : k.HistoriaZlecenStalych())
                if (h && h->Id() == krok.IdZrodla && (h->TypZleceniaStalego() == 1) == krok.Przychod &&
                    h->Zmiany() != TTypModyfikacji::Usunieto)
                    historia = h.get();
            if (!historia)
                return TWynik{false,
                              QStringLiteral("Tego wykonania zlecenia stałego nie ma już w danych !!!")};
            jednostka.UsunWykonanieZlecenia(*historia);
        } else {
            TPlan* plan = k.PobierzPlanDlaID(krok.IdZrodla);
            if (!plan || plan->Zmiany() == TTypModyfikacji::Usunieto)
                return TWynik{false, QStringLiteral("Tego planu nie ma już w danych !!!")};
            jednostka.CofnijRealizacjePlanu(*plan, krok.PlanDodanyPrzed);
        }
        // A booking that made no row has nothing further to delete.
        if (krok.Id != -1) {
            if (krok.Przychod) {
                TPrzychod* p = ZnajdzZywy(k.Przychody(), krok.Id);
                // By now the unit has already reversed the occurrence or the plan, so a missing
                // row must roll that back before returning. The earlier returns come before any
                // change.
                if (!p) {
                    jednostka.Wycofaj();
                    return TWynik{false, BrakWiersza};
                }
                jednostka.UsunPrzychod(*p, krok.IdOszczednosci);
            } else {
                TWydatek* w = ZnajdzZywy(k.Wydatki(), krok.Id);
                if (!w) {
                    jednostka.Wycofaj();
                    return TWynik{false, BrakWiersza};
                }
                jednostka.UsunWydatek(*w, krok.IdOszczednosci);
            }
        }
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    return fProjekt.ZapiszJednostke(jednostka);
}

// Describes the newest step, the one Cofnij would take; with no history the text is empty.
QString TOperacjeRejestru::OpisCofniecia() const {
    if (fHistoria.empty())
        return {};
    const TKrok& krok = fHistoria.back();
    const QString co = krok.Przychod ? QStringLiteral("przychodu") : QStringLiteral("wydatku");
    switch (krok.Rodzaj) {
    case TRodzaj::Dodanie:
        return QStringLiteral("Cofnij dodanie %1").arg(co);
    case TRodzaj::Zmiana:
        return QStringLiteral("Cofnij zmianę %1").arg(co);
    case TRodzaj::Usuniecie:
        return QStringLiteral("Cofnij usunięcie %1").arg(co);
    case TRodzaj::Zlecenie:
        return QStringLiteral("Cofnij wykonanie zlecenia stałego");
    case TRodzaj::Plan:
        return QStringLiteral("Cofnij wykonanie planu");
    }
    return {};
}

TOperacjeRejestru::TWynik TOperacjeRejestru::Cofnij() {
    if (fHistoria.empty())
        return TWynik{false, QStringLiteral("Nie ma czego cofnąć.")};
    // A copy, so its id stays the old one while the loop below rewrites ids in the history.
    const TKrok krok = fHistoria.back();
    TWynik wynik;
    switch (krok.Rodzaj) {
    case TRodzaj::Dodanie:
        wynik = WykonajUsuniecie(krok.Przychod, krok.Id, krok.IdOszczednosci);
        break;
    case TRodzaj::Zmiana:
        // The two entries are swapped on purpose. If 100 from entry 4 became 60 from entry 5, undo
        // returns 60 to entry 5 and takes 100 from entry 4 again.
        wynik = WykonajZmiane(krok.Przychod, krok.Id, krok.Przed, krok.IdOszczednosciDotychczasowej,
                              krok.IdOszczednosci);
        break;
    case TRodzaj::Usuniecie: {
        // Say row 10 was added, changed and deleted, and comes back as row 15: the add and change
        // steps must now point to 15, or undoing them would find no live row. Przychod is compared
        // as well, because an expense and an income may share an id.
        int32_t noweId = -1;
        wynik = WykonajDodanie(krok.Przed, krok.IdOszczednosci, noweId);
        // Older steps name the row by the id it had.
        if (wynik.Udany)
            for (TKrok& k : fHistoria)
                if (k.Przychod == krok.Przychod && k.Id == krok.Id)
                    k.Id = noweId;
        break;
    }
    case TRodzaj::Zlecenie:
    case TRodzaj::Plan:
        wynik = CofnijZaksiegowanie(krok);
        break;
    }
    // The step goes only after a successful save, so a failed undo can be tried again.
    if (wynik.Udany)
        fHistoria.pop_back();
    return wynik;
}
