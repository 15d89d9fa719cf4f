// Life cycle, change flags, predicates and the default id of the container.

#include "TKolekcjeDanych.h"

#include "OproznijListe.h"

namespace {

// Whether a list holds a record that the user has not deleted.
template <class T> bool ZawieraNieusuniete(const TListaRekordow<T>& lista) {
    // Elements are dereferenced without a null test, so a list passed here must not hold an empty
    // pointer. The walk ends at the first record that is not marked Usunieto.
    for (const auto& r : lista)
        if (r->Zmiany() != TTypModyfikacji::Usunieto)
            return true;
    // Reached for an empty list and also when every record is marked Usunieto: a list of three
    // deleted records gives false although its size is 3.
    return false;
}

} // namespace

TKolekcjeDanych::TKolekcjeDanych() {
    Clear();
}

// Clearing here sends expenses and incomes through OproznijListe instead of leaving them to the
// destructors of their vectors.
TKolekcjeDanych::~TKolekcjeDanych() {
    Clear();
}

// The lists own their records, so any pointer or reference to a record taken earlier dangles after
// this call. Clear runs it as its first step.
void TKolekcjeDanych::WyczyscKolekcjeDanych() {
    OproznijListe(fWydatki);
    OproznijListe(fPrzychody);
    fOszczednosci.clear();
    fKategorieWydatki.clear();
    fKategoriePrzychody.clear();
    fKategorieOszczednosci.clear();
    fOsoby.clear();
    fHistoriaPrzelewowOszczednosci.clear();
    fStanyOszczednosci.clear();
    fZleceniaStaleWydatki.clear();
    fZleceniaStalePrzychody.clear();
    fHistoriaZlecenStalych.clear();
    fPlany.clear();
    fOgraniczenia.clear();
    fLokaty.clear();
    // The keys are savings category ids, and those categories have just been destroyed, so the
    // waiting profits go with them.
    fZyskiZLokatDoDodaniaJakoPrzychod.clear();
    fHarmonogramyLokatBankowych.clear();

    // The two standing-order flags keep their values: emptying the ledger does
    // not decide whether the orders were saved.
    fZmienionoINiezapisanoWydatki = false;
    fZmienionoINiezapisanoPrzychody = false;
    fZmienionoINiezapisanoOszczednosci = false;
    fZmienionoINiezapisanoKategorieWydatki = false;
    fZmienionoINiezapisanoKategoriePrzychody = false;
    fZmienionoINiezapisanoKategorieOszczednosci = false;
    fZmienionoINiezapisanoOsoby = false;
    fZmienionoINiezapisanoHistoriePrzelewow = false;
    fZmienionoINiezapisanoStanyOszczednosci = false;
    // The execution history is a list of its own with its own flag, and this one is reset, unlike
    // the flags of the orders themselves.
    fZmienionoINiezapisanoHistorieZlecenStalych = false;
    fZmienionoINiezapisanoPlany = false;
    fZmienionoINiezapisanoOgraniczenia = false;
    // Deposit offers have no flag of their own; this reset covers them too.
    fZmienionoINiezapisanoLokaty = false;
}

void TKolekcjeDanych::Clear() {
    WyczyscKolekcjeDanych();
    // Column titles are emptied only from here on. A caller that wants to refill the lists under
    // the same titles uses WyczyscKolekcjeDanych alone.
    fTabelaWydatki.Clear();
    fTabelaPrzychody.Clear();
    fTabelaOszczednosci.Clear();
    fTabelaKategorieWydatki.Clear();
    fTabelaKategoriePrzychody.Clear();
    fTabelaKategorieOszczednosci.Clear();
    fTabelaOsoby.Clear();
    fTabelaHistoriaPrzelewowOszczednosci.Clear();
    fTabelaStanyOszczednosci.Clear();
    fTabelaZleceniaStaleWydatki.Clear();
    fTabelaZleceniaStalePrzychody.Clear();
    fTabelaHistoriaZlecenStalychWydatki.Clear();
    fTabelaHistoriaZlecenStalychPrzychody.Clear();
    fTabelaPlany.Clear();
    fTabelaOgraniczenia.Clear();
    fTabelaLokaty.Clear();
    fTabelaHarmonogramyLokatBankowych.Clear();
}

// ---- Flags ----------------------------------------------------------------------

void TKolekcjeDanych::SetZmienionoINiezapisanoWydatki(bool Value) {
    // A plain assignment, as in the setters below: passing false drops a change recorded earlier
    // by anyone, so it belongs after a save and not after a single edit.
    fZmienionoINiezapisanoWydatki = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoPrzychody(bool Value) {
    fZmienionoINiezapisanoPrzychody = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoOszczednosci(bool Value) {
    fZmienionoINiezapisanoOszczednosci = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoKategorieWydatki(bool Value) {
    fZmienionoINiezapisanoKategorieWydatki = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoKategoriePrzychody(bool Value) {
    fZmienionoINiezapisanoKategoriePrzychody = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoKategorieOszczednosci(bool Value) {
    fZmienionoINiezapisanoKategorieOszczednosci = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoOsoby(bool Value) {
    fZmienionoINiezapisanoOsoby = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoHistoriePrzelewow(bool Value) {
    fZmienionoINiezapisanoHistoriePrzelewow = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoStanyOszczednosci(bool Value) {
    fZmienionoINiezapisanoStanyOszczednosci = Value;
}
// One flag stands for the executions of expense orders and of income orders, since both are kept
// in one list.
void TKolekcjeDanych::SetZmienionoINiezapisanoHistorieZlecenStalych(bool Value) {
    fZmienionoINiezapisanoHistorieZlecenStalych = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoZleceniaStaleWydatki(bool Value) {
    fZmienionoINiezapisanoZleceniaStaleWydatki = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoZleceniaStalePrzychody(bool Value) {
    fZmienionoINiezapisanoZleceniaStalePrzychody = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoPlany(bool Value) {
    fZmienionoINiezapisanoPlany = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoOgraniczenia(bool Value) {
    fZmienionoINiezapisanoOgraniczenia = Value;
}
void TKolekcjeDanych::SetZmienionoINiezapisanoLokaty(bool Value) {
    fZmienionoINiezapisanoLokaty = Value;
}

// K is deduced as the container or as the const container, and the decltype follows it: a const
// container gives const bool*, a plain one bool*. One switch therefore serves both the reader and
// the writer below, and the two cannot disagree about which flag belongs to a table.
template <class K>
auto TKolekcjeDanych::FlagaTabeli(K& k, TTabele tabela) -> decltype(&k.fZmienionoINiezapisanoWydatki) {
    switch (tabela) {
    case TTabele::Wydatki:
        return &k.fZmienionoINiezapisanoWydatki;
    case TTabele::Przychody:
        return &k.fZmienionoINiezapisanoPrzychody;
    case TTabele::Oszczednosci:
        return &k.fZmienionoINiezapisanoOszczednosci;
    case TTabele::Osoby:
        return &k.fZmienionoINiezapisanoOsoby;
    case TTabele::Kategorie_Wydatki:
        return &k.fZmienionoINiezapisanoKategorieWydatki;
    case TTabele::Kategorie_Przychody:
        return &k.fZmienionoINiezapisanoKategoriePrzychody;
    case TTabele::Kategorie_Oszczednosci:
        return &k.fZmienionoINiezapisanoKategorieOszczednosci;
    case TTabele::HistoriaPrzelewow:
        return &k.fZmienionoINiezapisanoHistoriePrzelewow;
    case TTabele::ZleceniaStaleWydatki:
        return &k.fZmienionoINiezapisanoZleceniaStaleWydatki;
    case TTabele::ZleceniaStalePrzychody:
        return &k.fZmienionoINiezapisanoZleceniaStalePrzychody;
    // Both tables are loaded into one history list, so raising the flag through either makes the
    // other read as changed as well.
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return &k.fZmienionoINiezapisanoHistorieZlecenStalych;
    case TTabele::StanyOszczednosci:
        return &k.fZmienionoINiezapisanoStanyOszczednosci;
    case TTabele::Plany:
        return &k.fZmienionoINiezapisanoPlany;
    case TTabele::Ograniczenia:
        return &k.fZmienionoINiezapisanoOgraniczenia;
    case TTabele::Lokaty:
    // A changed deposit also makes the schedules read as unsaved, and the other way round.
    case TTabele::HarmonogramyLokatBankowych:
        return &k.fZmienionoINiezapisanoLokaty;
    // These two values have no list behind them. They are named instead of being caught by a
    // default, so a compiler that checks enum switches can point out a newly added table without a
    // case.
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    // Null means that the table has no flag; both callers test for it before dereferencing.
    return nullptr;
}

bool TKolekcjeDanych::ZmienionoINiezapisano(TTabele tabela) const {
    const bool* flaga = FlagaTabeli(*this, tabela);
    // The pointer is tested first, so a table without a flag reads as not changed.
    return flaga && *flaga;
}

void TKolekcjeDanych::SetZmienionoINiezapisano(TTabele tabela, bool Value) {
    if (bool* flaga = FlagaTabeli(*this, tabela))
        *flaga = Value;
}

// ---- Predicates -----------------------------------------------------------------

bool TKolekcjeDanych::GetKolekcjaZawieraWydatki() const {
    return ZawieraNieusuniete(fWydatki);
}
bool TKolekcjeDanych::GetKolekcjaZawieraPrzychody() const {
    return ZawieraNieusuniete(fPrzychody);
}
bool TKolekcjeDanych::GetKolekcjaZawieraOszczednosci() const {
    return ZawieraNieusuniete(fOszczednosci);
}
bool TKolekcjeDanych::GetKolekcjaZawieraKategorieWydatki() const {
    return ZawieraNieusuniete(fKategorieWydatki);
}
bool TKolekcjeDanych::GetKolekcjaZawieraKategoriePrzychody() const {
    return ZawieraNieusuniete(fKategoriePrzychody);
}
bool TKolekcjeDanych::GetKolekcjaZawieraKategorieOszczednosci() const {
    return ZawieraNieusuniete(fKategorieOszczednosci);
}
bool TKolekcjeDanych::GetKolekcjaZawieraOsoby() const {
    return ZawieraNieusuniete(fOsoby);
}
bool TKolekcjeDanych::GetKolekcjaZawieraHistoriePrzelewow() const {
    return ZawieraNieusuniete(fHistoriaPrzelewowOszczednosci);
}
bool TKolekcjeDanych::GetKolekcjaZawieraStanyOszczednosci() const {
    return ZawieraNieusuniete(fStanyOszczednosci);
}
bool TKolekcjeDanych::GetKolekcjaZawieraHistorieZlecenStalych() const {
    return ZawieraNieusuniete(fHistoriaZlecenStalych);
}
bool TKolekcjeDanych::GetKolekcjaZawieraZleceniaStaleWydatki() const {
    return ZawieraNieusuniete(fZleceniaStaleWydatki);
}
bool TKolekcjeDanych::GetKolekcjaZawieraZleceniaStalePrzychody() const {
    return ZawieraNieusuniete(fZleceniaStalePrzychody);
}
bool TKolekcjeDanych::GetKolekcjaZawieraLokaty() const {
    return ZawieraNieusuniete(fLokaty);
}

// Both conditions must hold for the same deposit: an active one marked Usunieto does not count,
// nor does a kept one that has ended its activity.
bool TKolekcjeDanych::GetKolekcjaZawieraAktywneLokaty() const {
    for (const auto& l : fLokaty)
        if (l->Zmiany() != TTypModyfikacji::Usunieto && l->Aktywna())
            return true;
    return false;
}

bool TKolekcjeDanych::GetKolekcjaZawieraHarmonogramyLokat() const {
    return ZawieraNieusuniete(fHarmonogramyLokatBankowych);
}

// Tests emptiness and not state, so a list whose records are all marked Usunieto still counts as
// data here, while the "Zawiera" predicates above would answer false for it.
bool TKolekcjeDanych::GetKolekcjeKategoriiZawierajaDane() const {
    return !fKategorieWydatki.empty() || !fKategoriePrzychody.empty() || !fKategorieOszczednosci.empty() ||
           !fOsoby.empty();
}

bool TKolekcjeDanych::GetKolekcjeDanychZawierajaDane() const {
    // Expenses or incomes settle the answer at once; the savings and what hangs on them matter
    // only when both lists are empty.
    if (!fWydatki.empty() || !fPrzychody.empty())
        return true;
    // Two entries give true at once. A single deposits entry with three transfers in the history
    // skips the else branch, and the answer then rests on the last return alone.
    if (!fOszczednosci.empty()) {
        // The deposits entry alone is made by the loader, not by the user, and
        // then the lists that hang on savings are not looked at either.
        const bool tylkoLokaty =
            fOszczednosci.size() == 1 && fOszczednosci.front()->OszczednoscZTabeliLokaty();
        if (!tylkoLokaty)
            return true;
    } else if (!fHistoriaPrzelewowOszczednosci.empty() || !fStanyOszczednosci.empty() ||
               !fZleceniaStaleWydatki.empty() || !fZleceniaStalePrzychody.empty() ||
               !fHistoriaZlecenStalych.empty()) {
        // Reached only with no savings entry at all, when transfers, balances or standing orders
        // are still held.
        return true;
    }
    // Plans, limits, deposits and offers are looked at whatever the savings branch found, unless
    // it has already returned.
    return !fPlany.empty() || !fOgraniczenia.empty() || !fLokaty.empty() ||
           !fHarmonogramyLokatBankowych.empty();
}

bool TKolekcjeDanych::GetKolekcjeZawierajaDane() const {
    return GetKolekcjeDanychZawierajaDane() || GetKolekcjeKategoriiZawierajaDane();
}

// Zero in both maxima means that no limit is set. A record with a monthly maximum of 0 and a
// yearly one of 500 counts; one with 0 and 0 does not.
bool TKolekcjeDanych::GetSaZdefiniowaneOgraniczenia() const {
    for (const auto& o : fOgraniczenia)
        if (o->Zmiany() != TTypModyfikacji::Usunieto && (o->MaxMiesiac() != 0 || o->MaxRok() != 0))
            return true;
    return false;
}

// Not const, because the chosen list is really reordered: do not call it while walking that list.
// The sort must come before front() is read, since otherwise the result would depend on the order
// left by earlier operations.
int32_t TKolekcjeDanych::PobierzDomyslneIDKategorii(TTabele kategoria) {
    switch (kategoria) {
    case TTabele::Osoby:
        PosortujOsoby();
        return fOsoby.empty() ? -1 : fOsoby.front()->Id();
    case TTabele::Kategorie_Wydatki:
        PosortujKategorieWydatkow();
        return fKategorieWydatki.empty() ? -1 : fKategorieWydatki.front()->Id();
    case TTabele::Kategorie_Przychody:
        PosortujKategoriePrzychodow();
        return fKategoriePrzychody.empty() ? -1 : fKategoriePrzychody.front()->Id();
    case TTabele::Kategorie_Oszczednosci:
        PosortujKategorieOszczednosci();
        return fKategorieOszczednosci.empty() ? -1 : fKategorieOszczednosci.front()->Id();
    // A table that is neither persons nor categories gives the same -1 as an empty list, so the
    // caller cannot tell the two cases apart.
    default:
        return -1;
    }
}
