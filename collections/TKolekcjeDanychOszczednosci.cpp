// Savings arithmetic, payability and the savings table with amounts.

#include "EBlad.h"
#include "TKolekcjeDanych.h"

namespace {

// The first record with the id wins. The pointer is borrowed: the list still owns the record, so
// use it only while the list keeps that record. An unknown id gives nullptr, which callers must
// test.
const TKategoriaOszczednosci* KategoriaZId(const TListaRekordow<TKategoriaOszczednosci>& kategorie,
                                           int32_t id) {
    for (const auto& k : kategorie)
        if (k->Id() == id)
            return k.get();
    return nullptr;
}

// Works like KategoriaZId but returns a record that can be changed even though the list is const:
// the const covers the list, not what its entries point to. The methods that move amounts rely on
// this.
TOszczednosc* OszczednoscZId(const TListaRekordow<TOszczednosc>& oszczednosci, int32_t id) {
    for (const auto& o : oszczednosci)
        if (o->Id() == id)
            return o.get();
    return nullptr;
}

// An id with no category counts as not payable, so an entry pointing at a missing category never
// passes the filter.
bool KategoriaPozwalaZaplacic(const TListaRekordow<TKategoriaOszczednosci>& kategorie, int32_t id) {
    const TKategoriaOszczednosci* k = KategoriaZId(kategorie, id);
    return k && k->MoznaZaplacic();
}

} // namespace

// ---- Payability and debt ----------------------------------------------------------

bool TKolekcjeDanych::KategoriaOszczednosciMaMozliwoscZaplaty(int32_t idKategoriiOszczednosci) const {
    if (!GetKolekcjaZawieraKategorieOszczednosci())
        return false;
    return KategoriaPozwalaZaplacic(fKategorieOszczednosci, idKategoriiOszczednosci);
}

// An unknown category also gives false, so ObliczMnoznikDoDodawaniaOdejmowania then treats the
// entry as an ordinary one with multiplier 1.
bool TKolekcjeDanych::KategoriaOszczednosciMaCharakterDlugu(int32_t idKategoriiOszczednosci) const {
    if (!GetKolekcjaZawieraKategorieOszczednosci())
        return false;
    const TKategoriaOszczednosci* k = KategoriaZId(fKategorieOszczednosci, idKategoriiOszczednosci);
    return k && k->CharakterDlugu();
}

// Two lookups in a row: the entry by its id, then the category by the id the entry carries. A miss
// in either gives false.
bool TKolekcjeDanych::OszczednoscMaMozliwoscZaplaty(int32_t idOszczednosci) const {
    if (!GetKolekcjaZawieraOszczednosci())
        return false;
    const TOszczednosc* o = OszczednoscZId(fOszczednosci, idOszczednosci);
    return o && KategoriaOszczednosciMaMozliwoscZaplaty(o->IdKategoriaOszczednosci());
}

bool TKolekcjeDanych::GetKolekcjaZawieraOszczednosciZMozliwosciaZaplaty() const {
    // Stops at the first hit. Each entry is looked up again by its id, so the cost grows with
    // entries times list length.
    for (const auto& o : fOszczednosci)
        if (o->Zmiany() != TTypModyfikacji::Usunieto && OszczednoscMaMozliwoscZaplaty(o->Id()))
            return true;
    return false;
}

int TKolekcjeDanych::IloscKategoriOszczednosciZMozliwosciaZaplaty() const {
    int ilosc = 0;
    for (const auto& k : fKategorieOszczednosci)
        if (!k->Usuniety() && k->MoznaZaplacic())
            ++ilosc;
    return ilosc;
}

int TKolekcjeDanych::IloscOszczednosciZMozliwosciaZaplaty() const {
    // With no undeleted payable category the answer is 0 without a walk over the entries.
    if (IloscKategoriOszczednosciZMozliwosciaZaplaty() == 0 || fOszczednosci.empty() ||
        fKategorieOszczednosci.empty())
        return 0;
    int ilosc = 0;
    for (const auto& o : fOszczednosci)
        if (KategoriaPozwalaZaplacic(fKategorieOszczednosci, o->IdKategoriaOszczednosci()))
            ++ilosc;
    return ilosc;
}

// ---- Savings table ------------------------------------------------------------------

TTabDwuwymiarowa TKolekcjeDanych::UtworzTabliceOszczednosciZKwotami(bool filtrujMozliwoscZaplaty,
                                                                    int32_t pominOszczednoscOID) {
    TTabDwuwymiarowa tablica;
    if (fOszczednosci.empty())
        return tablica;
    if (filtrujMozliwoscZaplaty &&
        (IloscKategoriOszczednosciZMozliwosciaZaplaty() == 0 || IloscOszczednosciZMozliwosciaZaplaty() == 0))
        return tablica;
    // This reorders fOszczednosci itself, which is why the method is not const. Rows come out by
    // category weight, lowest first, then by id, highest first.
    PosortujOszczednosci();
    for (const auto& o : fOszczednosci) {
        // Callers pass -1 to leave nothing out, which also leaves out an entry
        // that has no database id yet.
        if (o->Id() == pominOszczednoscOID)
            continue;
        if (filtrujMozliwoscZaplaty &&
            !KategoriaPozwalaZaplacic(fKategorieOszczednosci, o->IdKategoriaOszczednosci()))
            continue;
        // The column order is a contract: 0 is the id, 1 the category description, 2 the amount as
        // text with two decimals. KonwertujTabliceOszczednosciZKwotamiNaSlownik and
        // PobierzStanOszczednosciDlaID read the cells by these positions.
        tablica.append(QStringList{
            QString::number(o->Id()),
            PobierzOpisKategoriiPoID(o->IdKategoriaOszczednosci(), TTabele::Kategorie_Oszczednosci),
            FormatujLiczbe(o->Ile(), 2)});
    }
    return tablica;
}

QMap<QString, double>
TKolekcjeDanych::KonwertujTabliceOszczednosciZKwotamiNaSlownik(const TTabDwuwymiarowa& tab) {
    QMap<QString, double> slownik;
    // The description is the key, and QMap::insert replaces an existing value, so of several rows
    // with one description the last stays: rows of 10 and then 20 leave 20. Rows shorter than
    // three cells are skipped because index 2 is read.
    for (const QStringList& wiersz : tab)
        if (wiersz.size() > 2)
            slownik.insert(wiersz[1], KonwertujTekstNaKwote(wiersz[2]));
    return slownik;
}

double TKolekcjeDanych::PobierzStanOszczednosciDlaID(int32_t id) {
    // The balance is read back from the table text, so it carries two decimals at most, and the
    // call also sorts fOszczednosci.
    const TTabDwuwymiarowa tablica = UtworzTabliceOszczednosciZKwotami(false, -1);
    for (const QStringList& wiersz : tablica) {
        bool liczba = false;
        // toInt gives 0 for text that is not a number, so without the flag such a row would match
        // id 0.
        if (wiersz[0].toInt(&liczba) == id && liczba) {
            double stan = 0;
            // The text came from FormatujLiczbe, so it converts back; a value
            // that does not (an infinite amount) reads as 0.
            return SprobujKonwertowacTekstNaLiczbe(wiersz[2], stan) ? stan : 0;
        }
    }
    return 0;
}

QStringList TKolekcjeDanych::PobierzNieuzyteNazwyKategoriiOszczednosci() {
    const QStringList kategorie = PobierzOpisyKategorii(TTabele::Kategorie_Oszczednosci, true, false, -1);
    const QStringList uzyte = PobierzOpisyKategorii(TTabele::Oszczednosci, true, false, -1);
    QStringList wynik;
    // The result keeps the order of the category list. Case is ignored, so a category "Auto"
    // counts as used when an entry's description is "auto".
    for (const QString& opis : kategorie)
        if (!opis.isEmpty() && !uzyte.contains(opis, Qt::CaseInsensitive))
            wynik.append(opis);
    return wynik;
}

// ---- Moving amounts -------------------------------------------------------------------

double
TKolekcjeDanych::ObliczMnoznikDoDodawaniaOdejmowania(int32_t idOszczednosci,
                                                     bool dokonujeszPrzelewuMiedzyOszczednosciami) const {
    const bool dlug =
        KategoriaOszczednosciMaCharakterDlugu(PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci));
    const uint8_t typ = PobierzTypOszczednosciPoID(idOszczednosci);
    return MnoznikDoDodawaniaOdejmowania(dlug, typ, dokonujeszPrzelewuMiedzyOszczednosciami);
}

double TKolekcjeDanych::MnoznikDoDodawaniaOdejmowania(bool dlug, uint8_t typ,
                                                      bool dokonujeszPrzelewuMiedzyOszczednosciami) {
    // The kind is not looked at here, so transfers and entries outside debt categories never reach
    // the exception below, whatever their kind.
    if (dokonujeszPrzelewuMiedzyOszczednosciami || !dlug)
        return 1;
    // A kind 2 entry of a debt category counts the other way round.
    if (typ == 1)
        return 1;
    if (typ == 2)
        return -1;
    throw EBlad(QStringLiteral("Nieobsługiwany typ oszczędności !!!"));
}

bool TKolekcjeDanych::DodajDoOszczednosciWartosc(double wartosc, int32_t idOszczednosci,
                                                 bool dokonujeszPrzelewuMiedzyOszczednosciami) {
    // The multiplier comes first, so an exception for an unsupported kind leaves the record
    // untouched. Adding 100 to a kind 2 entry of a debt category gives -1 and lowers its amount by
    // 100.
    const double mnoznik =
        ObliczMnoznikDoDodawaniaOdejmowania(idOszczednosci, dokonujeszPrzelewuMiedzyOszczednosciami);
    TOszczednosc* o = OszczednoscZId(fOszczednosci, idOszczednosci);
    if (!o)
        return false;
    PrzesunNaOszczednosci(*o, wartosc * mnoznik);
    return true;
}

bool TKolekcjeDanych::OdejmijZOszczednosciWartosc(double wartosc, int32_t idOszczednosci,
                                                  bool dokonujeszPrzelewuMiedzyOszczednosciami) {
    const double mnoznik =
        ObliczMnoznikDoDodawaniaOdejmowania(idOszczednosci, dokonujeszPrzelewuMiedzyOszczednosciami);
    TOszczednosc* o = OszczednoscZId(fOszczednosci, idOszczednosci);
    if (!o)
        return false;
    // The mirror of DodajDoOszczednosciWartosc: taking 50 with multiplier -1 gives -50 * -1, so
    // the amount rises by 50.
    PrzesunNaOszczednosci(*o, -wartosc * mnoznik);
    return true;
}

void TKolekcjeDanych::PrzesunNaOszczednosci(TOszczednosc& oszczednosc, double zmiana) {
    oszczednosc.SetIle(oszczednosc.Ile() + zmiana);
    // Each move stamps the entry with the current time, which also changes its place in the date
    // orders.
    oszczednosc.SetData(Now());
    // A record marked Dodano keeps that mark, so it can still be told apart from one that was only
    // changed.
    if (oszczednosc.Zmiany() != TTypModyfikacji::Dodano)
        oszczednosc.SetZmiany(TTypModyfikacji::Zmieniono);
    SetZmienionoINiezapisanoOszczednosci(true);
}
