// Lookups by id and description, pick-list texts and category status.

#include "EBlad.h"
#include "TIntegerList.h"
#include "TKolekcjeDanych.h"

#include <stdexcept>

namespace {

// Scans from the front and returns the first record with the id, or null when there is none. The
// list keeps ownership, so the pointer is good only while the record stays in it. Records marked
// Usunieto are found as well, since the status is not looked at.
template <class T> T* PierwszyZId(const TListaRekordow<T>& lista, int32_t id) {
    for (const auto& r : lista)
        if (r->Id() == id)
            return r.get();
    return nullptr;
}

// Compares with QString's ==, so case matters here, unlike in the person lookup and the pick
// lists. With two equal descriptions the one nearer the front wins; -1 means no match.
template <class T> int32_t IdPierwszegoZOpisem(const TListaRekordow<T>& lista, const QString& opis) {
    for (const auto& r : lista)
        if (r->Opis() == opis)
            return r->Id();
    return -1;
}

// A missing record gives a null QString, which isEmpty() cannot tell from a record whose
// description is empty.
template <class T> QString OpisPierwszegoZId(const TListaRekordow<T>& lista, int32_t id) {
    const T* r = PierwszyZId(lista, id);
    return r ? r->Opis() : QString();
}

// 0 stands both for a missing record and for one whose weight is 0.
template <class T> uint32_t WagaPierwszegoZId(const TListaRekordow<T>& lista, int32_t id) {
    const T* r = PierwszyZId(lista, id);
    return r ? r->Waga() : 0;
}

// Appends in list order, without clearing the target, dropping duplicates or skipping records
// marked Usunieto.
template <class T> void DodajIdentyfikatory(const TListaRekordow<T>& lista, TIntegerList& wynik) {
    for (const auto& r : lista)
        wynik.Add(r->Id());
}

// Whether a record passes the two filters every pick list applies.
template <class T> bool PrzechodziWspolneFiltry(const T& r, int32_t pomijaneID) {
    // Usunieto here is the pending change status, a different thing from the Usuniety() flag that
    // the visibility filter tests. A pomijaneID of -1 switches the exclusion off, so a record that
    // itself has id -1 cannot be excluded.
    return r.Zmiany() != TTypModyfikacji::Usunieto && (pomijaneID == -1 || r.Id() != pomijaneID);
}

// The first spelling wins: adding "Dom" and then "dom" leaves "Dom" alone. Callers therefore have
// to put their list in the wanted order before they feed it in. Each call walks the whole result,
// so the cost grows with the square of the list length.
void DodajTekstBezPowtorzen(const QString& tekst, QStringList& wynik) {
    for (const QString& t : wynik)
        if (TekstyRowneBezWielkosciLiter(t, tekst))
            return;
    wynik.append(tekst);
}

// With filtrWidocznosci off, a category flagged Usuniety() is still offered as long as its status
// is not Usunieto. The shared filters apply in both cases.
template <class T>
void DodajOpisyKategorii(const TListaRekordow<T>& lista, bool filtrWidocznosci, int32_t pomijaneID,
                         QStringList& wynik) {
    for (const auto& k : lista)
        if (PrzechodziWspolneFiltry(*k, pomijaneID) && (!filtrWidocznosci || !k->Usuniety()))
            DodajTekstBezPowtorzen(k->Opis(), wynik);
}

// For records listed by name; there is no visibility filter here, only the two shared ones.
template <class T> void DodajNazwy(const TListaRekordow<T>& lista, int32_t pomijaneID, QStringList& wynik) {
    for (const auto& r : lista)
        if (PrzechodziWspolneFiltry(*r, pomijaneID))
            DodajTekstBezPowtorzen(r->Nazwa(), wynik);
}

// Changes the status alone. The records stay in the list, so lookups by id or description still
// find them, while the pick lists leave them out.
template <class T> void OznaczWszystkieJakoUsuniete(TListaRekordow<T>& lista) {
    for (auto& k : lista)
        k->SetZmiany(TTypModyfikacji::Usunieto);
}

// The marking has to come first, because it covers the front record too; in the reverse order
// nothing would remain available. The survivor is whichever record is at the front at that moment,
// so the list's current order decides. An empty list is left as it is.
template <class T> void PierwszaPozostaje(TListaRekordow<T>& lista) {
    OznaczWszystkieJakoUsuniete(lista);
    if (!lista.empty())
        lista.front()->SetZmiany(TTypModyfikacji::Zmieniono);
}

} // namespace

// ---- Records by id ----------------------------------------------------------------

TWydatek* TKolekcjeDanych::PobierzWydatekDlaId(int32_t id) const {
    return PierwszyZId(fWydatki, id);
}

TPlan* TKolekcjeDanych::PobierzPlanDlaID(int32_t id) const {
    return PierwszyZId(fPlany, id);
}

// Goes through the plan lookup and gives 0 for an unknown id, the same as for a plan whose amount
// is 0.
double TKolekcjeDanych::PobierzKwotePlnuDlaID(int32_t id) const {
    const TPlan* p = PobierzPlanDlaID(id);
    return p ? p->Kwota() : 0;
}

THarmonogramLokatyBankowej* TKolekcjeDanych::PobierzHarmonogramLokatyBankowejDlaID(int32_t id) const {
    // -1 means "no offer chosen". An offer not yet saved can carry that id too, and without this
    // test the scan would return it.
    if (id == -1)
        return nullptr;
    return PierwszyZId(fHarmonogramyLokatBankowych, id);
}

TOgraniczenie* TKolekcjeDanych::PobierzOgraniczenieDlaIDKategoriiWydatku(int32_t idKategoriiWydatku,
                                                                         uint16_t rok) const {
    // Both category and year must match, since one category can have a limit in each of several
    // years.
    for (const auto& o : fOgraniczenia)
        if (o->IdKategoriiWydatku() == idKategoriiWydatku && o->RokOgraniczenia() == rok)
            return o.get();
    return nullptr;
}

TOgraniczenie* TKolekcjeDanych::PobierzOgraniczenieDlaKategoriiWydatku(const QString& kategoriaWydatku,
                                                                       uint16_t rok) const {
    // Without limits or expense categories there is nothing to match, so the description is not
    // looked up at all.
    if (fOgraniczenia.empty() || fKategorieWydatki.empty())
        return nullptr;
    // The description is turned into an id by exact, case-sensitive comparison, and the limit is
    // then searched by that id and the year.
    return PobierzOgraniczenieDlaIDKategoriiWydatku(
        PobierzIDKategoriiPoOpisie(kategoriaWydatku, TTabele::Kategorie_Wydatki), rok);
}

// ---- Savings entries --------------------------------------------------------------

int32_t TKolekcjeDanych::PobierzIDKatOszczednosciDlaOszczednosci(int32_t idOszczednosci) const {
    const TOszczednosc* o = PierwszyZId(fOszczednosci, idOszczednosci);
    // -1 reports that the savings entry does not exist.
    return o ? o->IdKategoriaOszczednosci() : -1;
}

int32_t
TKolekcjeDanych::PobierzIDOszczednosciPoIdKategoriiOszczednosci(int32_t idKategoriiOszczednosci) const {
    // Searches by the category the entry refers to, not by the entry's own id, and stops at the
    // first such entry.
    for (const auto& o : fOszczednosci)
        if (o->IdKategoriaOszczednosci() == idKategoriiOszczednosci)
            return o->Id();
    return -1;
}

int32_t TKolekcjeDanych::PobierzIDOszczednosciPoOpisie(const QString& opis) const {
    // Two steps: description to category id, then category id to the entry that refers to it. The
    // result is the entry's id, not the category's.
    return PobierzIDOszczednosciPoIdKategoriiOszczednosci(
        PobierzIDKategoriiPoOpisie(opis, TTabele::Kategorie_Oszczednosci));
}

uint8_t TKolekcjeDanych::PobierzTypOszczednosciPoID(int32_t id) const {
    const TOszczednosc* o = PierwszyZId(fOszczednosci, id);
    // An unknown entry is reported as type 1, so callers cannot tell it from an entry that really
    // has that type.
    return o ? o->TypOszczednosci() : 1;
}

// ---- Ids and descriptions ---------------------------------------------------------

int32_t TKolekcjeDanych::PobierzIDKategoriiPoOpisie(const QString& opis, TTabele tabela) const {
    // The way of comparing depends on the table: persons match regardless of case, the other
    // tables exactly. With a person "Jan Nowak", the text "jan nowak" finds the id, but "dom" does
    // not find a category "Dom".
    switch (tabela) {
    case TTabele::Osoby:
        for (const auto& o : fOsoby)
            if (TekstyRowneBezWielkosciLiter(o->ImieINazwisko(), opis))
                return o->Id();
        return -1;
    case TTabele::Kategorie_Wydatki:
        return IdPierwszegoZOpisem(fKategorieWydatki, opis);
    case TTabele::Kategorie_Przychody:
        return IdPierwszegoZOpisem(fKategoriePrzychody, opis);
    case TTabele::Kategorie_Oszczednosci:
        return IdPierwszegoZOpisem(fKategorieOszczednosci, opis);
    // Offers have no description of their own; the text compared is the one
    // PobierzOpisKategoriiPoID returns for them.
    case TTabele::HarmonogramyLokatBankowych:
        for (const auto& h : fHarmonogramyLokatBankowych)
            if (h->BankNazwaOprocentowanie() == opis)
                return h->Id();
        return -1;
    default:
        return -1;
    }
}

// The text comes from a different field for each kind of record: full name, description, order
// name or offer text. An unknown id or a table without a case gives a null QString.
QString TKolekcjeDanych::PobierzOpisKategoriiPoID(int32_t id, TTabele tabela) const {
    switch (tabela) {
    case TTabele::Osoby: {
        const TOsoba* o = PierwszyZId(fOsoby, id);
        return o ? o->ImieINazwisko() : QString();
    }
    case TTabele::Kategorie_Wydatki:
        return OpisPierwszegoZId(fKategorieWydatki, id);
    case TTabele::Kategorie_Przychody:
        return OpisPierwszegoZId(fKategoriePrzychody, id);
    case TTabele::Kategorie_Oszczednosci:
        // The savings entry that stands for the deposits has no category row.
        if (id == -1000)
            return QStringLiteral("Lokaty");
        return OpisPierwszegoZId(fKategorieOszczednosci, id);
    // The two kinds of standing order live in separate lists, so the table picks the list and the
    // same id may name a different order in each.
    case TTabele::ZleceniaStaleWydatki: {
        const TZlecenieStale* z = PierwszyZId(fZleceniaStaleWydatki, id);
        return z ? z->Nazwa() : QString();
    }
    case TTabele::ZleceniaStalePrzychody: {
        const TZlecenieStale* z = PierwszyZId(fZleceniaStalePrzychody, id);
        return z ? z->Nazwa() : QString();
    }
    case TTabele::HarmonogramyLokatBankowych: {
        const THarmonogramLokatyBankowej* h = PierwszyZId(fHarmonogramyLokatBankowych, id);
        return h ? h->BankNazwaOprocentowanie() : QString();
    }
    default:
        return QString();
    }
}

// Weights are available for persons and the three category tables; other tables give 0, as does an
// unknown id.
uint32_t TKolekcjeDanych::PobierzWageKategoriiPoID(int32_t id, TTabele tabela) const {
    switch (tabela) {
    case TTabele::Osoby:
        return WagaPierwszegoZId(fOsoby, id);
    case TTabele::Kategorie_Wydatki:
        return WagaPierwszegoZId(fKategorieWydatki, id);
    case TTabele::Kategorie_Przychody:
        return WagaPierwszegoZId(fKategoriePrzychody, id);
    case TTabele::Kategorie_Oszczednosci:
        return WagaPierwszegoZId(fKategorieOszczednosci, id);
    default:
        return 0;
    }
}

// The caller owns the result, which is never null: a table without a case gives an empty list.
// Records marked Usunieto are included, unlike in the pick lists.
std::unique_ptr<TIntegerList> TKolekcjeDanych::PobierzListeIDKategorii(TTabele kategoria,
                                                                       bool filtrujMozliwoscZaplaty) const {
    auto wynik = std::make_unique<TIntegerList>();
    switch (kategoria) {
    case TTabele::Oszczednosci:
        DodajIdentyfikatory(fOszczednosci, *wynik);
        break;
    case TTabele::Osoby:
        DodajIdentyfikatory(fOsoby, *wynik);
        break;
    case TTabele::Kategorie_Wydatki:
        DodajIdentyfikatory(fKategorieWydatki, *wynik);
        break;
    case TTabele::Kategorie_Przychody:
        DodajIdentyfikatory(fKategoriePrzychody, *wynik);
        break;
    case TTabele::Kategorie_Oszczednosci:
        // The one table where filtrujMozliwoscZaplaty counts; the other cases ignore it.
        for (const auto& k : fKategorieOszczednosci)
            if (!filtrujMozliwoscZaplaty || k->MoznaZaplacic())
                wynik->Add(k->Id());
        break;
    default:
        break;
    }
    return wynik;
}

// Not const, because it sorts the member lists before reading them. Pointers to records are a
// better thing to hold across this call than positions in a list.
QStringList TKolekcjeDanych::PobierzOpisyKategorii(TTabele tabela, bool filtrWidocznosci,
                                                   bool filtrMoznaZaplacic, int32_t pomijaneID) {
    QStringList wynik;
    // These tables are settled before the try block, so the handler there cannot turn this
    // exception into an empty pick list.
    switch (tabela) {
    case TTabele::Wydatki:
    case TTabele::Przychody:
        throw EBlad(QStringLiteral("Nie można pobrać opisów wydatków, przychodów i oszczędności. Pobiera się "
                                   "opisy kategorii powiązanych z "
                                   "każdą z tych tabel. Jeżeli chodzi o oszczędności to pobiera się tablicę "
                                   "oszczędności z kwotami."));
    // Savings texts are taken from column 1 of the table with amounts. Of the filters only
    // filtrMoznaZaplacic reaches it; filtrWidocznosci and pomijaneID have no effect here.
    case TTabele::Oszczednosci:
        return PobierzKolumneTablicy(UtworzTabliceOszczednosciZKwotami(filtrMoznaZaplacic, -1), 1);
    default:
        break;
    }

    // A failure while a list is walked gives an empty pick list, not an error.
    try {
        switch (tabela) {
        case TTabele::Osoby:
            // The sort must come before the walk: the texts keep the list's order, and among equal
            // ones the first met is kept.
            PosortujOsoby();
            for (const auto& o : fOsoby)
                if (PrzechodziWspolneFiltry(*o, pomijaneID) && (!filtrWidocznosci || !o->Usuniety()))
                    DodajTekstBezPowtorzen(o->ImieINazwisko(), wynik);
            break;
        case TTabele::Kategorie_Wydatki:
            PosortujKategorieWydatkow();
            DodajOpisyKategorii(fKategorieWydatki, filtrWidocznosci, pomijaneID, wynik);
            break;
        case TTabele::Kategorie_Przychody:
            PosortujKategoriePrzychodow();
            DodajOpisyKategorii(fKategoriePrzychody, filtrWidocznosci, pomijaneID, wynik);
            break;
        case TTabele::Kategorie_Oszczednosci:
            PosortujKategorieOszczednosci();
            // Written out instead of using DodajOpisyKategorii because savings categories have a
            // third filter, on whether they can be paid from.
            for (const auto& k : fKategorieOszczednosci)
                if (PrzechodziWspolneFiltry(*k, pomijaneID) && (!filtrWidocznosci || !k->Usuniety()) &&
                    (!filtrMoznaZaplacic || k->MoznaZaplacic()))
                    DodajTekstBezPowtorzen(k->Opis(), wynik);
            break;
        // From here to the deposits the lists are walked unsorted, and neither filtrWidocznosci
        // nor filtrMoznaZaplacic is applied.
        case TTabele::ZleceniaStaleWydatki:
            DodajNazwy(fZleceniaStaleWydatki, pomijaneID, wynik);
            break;
        case TTabele::ZleceniaStalePrzychody:
            DodajNazwy(fZleceniaStalePrzychody, pomijaneID, wynik);
            break;
        case TTabele::Plany:
            DodajNazwy(fPlany, pomijaneID, wynik);
            break;
        case TTabele::Lokaty:
            DodajNazwy(fLokaty, pomijaneID, wynik);
            break;
        case TTabele::HarmonogramyLokatBankowych:
            PosortujHarmonogramy();
            for (const auto& h : fHarmonogramyLokatBankowych)
                if (PrzechodziWspolneFiltry(*h, pomijaneID))
                    DodajTekstBezPowtorzen(h->BankNazwaOprocentowanie(), wynik);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Drops the texts gathered before the failure, so the caller gets a full list or an empty
        // one, not a part of it.
        wynik.clear();
    }
    return wynik;
}

// ---- Category status -----------------------------------------------------------

void TKolekcjeDanych::ZmienStatusWszystkimKategoriomNaUsuniety(TTabele kategorie) {
    // Tables other than the three category tables are left untouched.
    switch (kategorie) {
    case TTabele::Kategorie_Wydatki:
        OznaczWszystkieJakoUsuniete(fKategorieWydatki);
        break;
    case TTabele::Kategorie_Przychody:
        OznaczWszystkieJakoUsuniete(fKategoriePrzychody);
        break;
    case TTabele::Kategorie_Oszczednosci:
        OznaczWszystkieJakoUsuniete(fKategorieOszczednosci);
        break;
    default:
        break;
    }
}

// Each case works on the list's present order, so a sort run beforehand can change which category
// is kept.
void TKolekcjeDanych::PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele kolekcja) {
    switch (kolekcja) {
    case TTabele::Kategorie_Wydatki:
        PierwszaPozostaje(fKategorieWydatki);
        break;
    case TTabele::Kategorie_Przychody:
        PierwszaPozostaje(fKategoriePrzychody);
        break;
    case TTabele::Kategorie_Oszczednosci:
        PierwszaPozostaje(fKategorieOszczednosci);
        break;
    default:
        break;
    }
}
