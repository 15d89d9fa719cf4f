/*
 * Turns pending edits of persons and categories into statements collected in a TZapis, or into
 * refusal lines in its Raport. Two routes lead through the code: the table builders walk a whole
 * list and decide on additions, changes and deletions, while ZbudujPolecenieKategorii handles the
 * one record a unit of work hands over. Both test first that the table would keep a usable row.
 * The table builders also fill the fZapis... maps from temporary id to description; once the table
 * has been saved and reloaded, PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach reads
 * those maps to move references to the ids the file gave.
 */
#include "EBlad.h"
#include "TProjektDBZapis.h"

// The reference tables: persons and the three kinds of categories. A table
// must keep a row the rest of the ledger needs, a row still in use is not
// deleted, and new rows are remembered under their temporary ids so that the
// records referring to them can follow once the table is reloaded.

using namespace ZapisTabel;

namespace {

// Ends inside an open quotation mark: the caption of the table comes next, and the piece after it
// has to start with the closing quote, as BrakWidocznegoRekordu does.
const QString PoczatekOdmowyTabeli = QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"");
const QString BrakWidocznegoRekordu = QStringLiteral("\". Tabela musi posiadać co najmniej jeden rekord lub "
                                                     "co najmniej jedna z pozycji znajdujących się w tej "
                                                     "tabeli musi mieć włączoną Widoczność !");

// A record marked as deleted stays in its list until the save is done, so a count of what the
// table will keep has to leave it out.
bool Liczy(TTypModyfikacji zmiany) {
    return zmiany != TTypModyfikacji::Usunieto;
}

// Two separate flags are tested: Zmiany() tells of a deletion still to be saved, Usuniety() of a
// row that stays in the table but is hidden. A list with one row marked for deletion and one
// hidden row therefore has no visible record, and its save is refused.
template <class T> bool MaWidocznyRekord(const TListaRekordow<T>& lista) {
    return Zawiera(lista, [](const T& r) { return Liczy(r.Zmiany()) && !r.Usuniety(); });
}

// " • Nie udało się usunąć "D" - pozycja jest w użyciu, <srodek> Możliwość
// też wyłączyć widoczność ..." with the middle that names where it is used.
QString PozycjaWUzyciu(const QString& opis, const QString& srodek, const QString& captionKategorii) {
    // The middle part has to be a finished sentence with its full stop, because the text after it
    // starts a new one. The description appears twice, first as the row that stays and then as the
    // one that could be hidden instead.
    return QStringLiteral(" • Nie udało się usunąć \"") + opis +
           QStringLiteral("\" - pozycja jest w użyciu, ") + srodek +
           QStringLiteral(" Możesz też wyłączyć widoczność tej pozycji w ") + captionKategorii +
           QStringLiteral(", wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"") + opis +
           QStringLiteral("\" z listy.");
}

// For uses found in a table that has a caption of its own, which is quoted in the message.
QString UzytaWTabeli(const QString& opis, const QString& captionTabeli, const QString& captionKategorii) {
    return PozycjaWUzyciu(opis,
                          QStringLiteral("usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"") +
                              captionTabeli + QStringLiteral("\"."),
                          captionKategorii);
}

// For uses found among standing orders or plans, which are named in words instead of by a caption.
// The name follows "z listy", so it has to be passed in the Polish genitive, as in "planowanych
// wydatków".
QString UzytaNaLiscie(const QString& opis, const QString& lista, const QString& captionKategorii) {
    return PozycjaWUzyciu(
        opis,
        QStringLiteral("usuń najpierw wszystkie pozycje o takiej nazwie kategori z listy ") + lista +
            QLatin1Char('.'),
        captionKategorii);
}

} // namespace

// Builds the statements for the whole list of persons. A person in use only adds a refusal line
// and the walk goes on, whereas an empty first name or surname ends it. The report can thus hold
// lines while Polecenia already holds statements for other persons, and a caller has to look at
// both.
void TProjektDB::ZbudujPoleceniaOsob(TZapis& zapis) {
    const auto& osoby = fKolekcje->Osoby();
    if (!MaWidocznyRekord(osoby)) {
        zapis.DodajDoRaportu(
            PoczatekOdmowyTabeli + zapis.Caption +
            QStringLiteral(
                "\". Tabela musi posiadać co najmniej jeden rekord i musi mieć on włączoną widoczność !\r"
                "Oznacza to, że w programie musi być zdefiniowana co najmniej jedna osoba, która będzie "
                "miała włączoną widoczność czyli będzie mogła dodawać wydatki/przychody i wykonywać "
                "zlecenia stałe. Można też zmienić osobie imię i/lub nazwisko."));
        return;
    }
    // Ids from an earlier save have to go before new ones are collected, or the later mapping
    // would still follow them. A save refused above does not get this far and leaves the map as it
    // was.
    fZapisOsob.clear();
    // The history of both kinds of standing orders is searched as one list, so the message names
    // both tables. The inner quotes close the first caption and open the second; the outer pair
    // comes from the message itself.
    const QString historia = fPlikiDB->PobierzCaptionTabeli(TTabele::HistoriaZlecenStalychWydatki) +
                             QStringLiteral("\"/\"") +
                             fPlikiDB->PobierzCaptionTabeli(TTabele::HistoriaZlecenStalychPrzychody);
    // Goes from the end of the list to its start, so when an empty name stops the loop it is the
    // persons nearer the front that are left without statements.
    for (auto it = osoby.rbegin(); it != osoby.rend(); ++it) {
        const TOsoba* o = it->get();
        if (!o || o->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        const QString imieINazwisko = o->Imie() + QLatin1Char(' ') + o->Nazwisko();
        if (o->Zmiany() == TTypModyfikacji::Usunieto) {
            const int32_t id = o->Id();
            QString tabelaUzycia;
            // The first hit wins and one table is named at a time. A person used in both incomes
            // and expenses is first reported for the incomes; the expenses are named only by a
            // later attempt, once the incomes no longer refer to that person.
            if (Zawiera(fKolekcje->Przychody(), [id](const TPrzychod& p) { return p.IdOsoba() == id; }))
                tabelaUzycia = fPlikiDB->PobierzCaptionTabeli(TTabele::Przychody);
            else if (Zawiera(fKolekcje->Wydatki(), [id](const TWydatek& w) { return w.IdOsoba() == id; }))
                tabelaUzycia = fPlikiDB->PobierzCaptionTabeli(TTabele::Wydatki);
            else if (Zawiera(fKolekcje->HistoriaZlecenStalych(),
                             [id](const TZlecenieStale& h) { return h.IdOsoba() == id; }))
                tabelaUzycia = historia;
            // The caption doubles as the answer: it is still empty when none of the three searches
            // found a use, and that is what lets the delete through.
            if (tabelaUzycia.isEmpty())
                zapis.Usun(OpisOsob(), id);
            else
                zapis.DodajDoRaportu(
                    QStringLiteral(" • Nie udało się usunąć \"") + imieINazwisko +
                    QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje "
                                   "używające tej osoby z tabeli \"") +
                    tabelaUzycia + QStringLiteral("\". Możesz też zmienić osobie \"") + imieINazwisko +
                    QStringLiteral("\" imię lub nazwisko na zakładce \"Osoby\"."));
            continue;
        }
        // Stands after the branch for deletions, so a person with an empty name can still be
        // deleted; only additions and changes need both names.
        if (o->Imie().isEmpty() || o->Nazwisko().isEmpty()) {
            // The persons met so far are still written; the rest of the list waits.
            zapis.DodajDoRaportu(
                o->Zmiany() == TTypModyfikacji::Zmieniono
                    ? QStringLiteral(" • Nie udało się zapisać osoby \"") + imieINazwisko +
                          QStringLiteral("\" - Imię i Nazwisko nie może być puste.")
                    : QStringLiteral(" • Nie udało się dodać osoby \"") + imieINazwisko +
                          QStringLiteral("\" do bazy - Imię i Nazwisko nie może być puste."));
            return;
        }
        if (o->Zmiany() == TTypModyfikacji::Zmieniono) {
            zapis.Aktualizuj(OpisOsob(), *o);
        } else {
            // Unchanged, deleted and changed persons have been dealt with above, so what arrives
            // here is a new one.
            zapis.Wstaw(OpisOsob(), *o);
            // After the reload the new row is found by its text, so the key is put together as
            // first name, space, surname, each cleaned by SQLOczyszczonyTekst. A person with the
            // names "A" and "B" is remembered as "A B" under the temporary id.
            ZapamietajNowyRekord(fZapisOsob, o->Id(),
                                 SQLOczyszczonyTekst(o->Imie()) + QLatin1Char(' ') +
                                     SQLOczyszczonyTekst(o->Nazwisko()));
        }
    }
}

namespace {

// The statement of one new or changed category of expenses or incomes.
template <class TZapisTabeli, class TKategoria>
void PolecenieKategoriiTransakcji(TZapisTabeli& zapis, const TKategoria& k) {
    // A deleted record adds nothing here: ZbudujPoleceniaKategoriiTransakcji handles that state
    // itself, since it has to look for uses first.
    if (k.Zmiany() == TTypModyfikacji::Zmieniono)
        zapis.Aktualizuj(OpisKategorii<TKategoria>(), k);
    else if (k.Zmiany() == TTypModyfikacji::Dodano)
        zapis.Wstaw(OpisKategorii<TKategoria>(), k);
}

// Expense and income categories follow one rule; only the places where a
// category can still be in use differ. gdzieUzyta gives the refusal line for
// a category in use, or nothing.
template <class TZapisTabeli, class TKategoria, class TGdzieUzyta>
void ZbudujPoleceniaKategoriiTransakcji(TZapisTabeli& zapis, const TListaRekordow<TKategoria>& kategorie,
                                        QMap<int32_t, QString>& zapamietane, TGdzieUzyta gdzieUzyta) {
    // The test covers the list as it stands in memory, pending edits included, so hiding or
    // deleting the last visible category refuses the whole table before any statement is built.
    if (!MaWidocznyRekord(kategorie)) {
        zapis.DodajDoRaportu(PoczatekOdmowyTabeli + zapis.Caption + BrakWidocznegoRekordu);
        return;
    }
    zapamietane.clear();
    for (const auto& k : kategorie) {
        if (!k || k->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        switch (k->Zmiany()) {
        case TTypModyfikacji::BezZmian:
            break;
        case TTypModyfikacji::Zmieniono:
            PolecenieKategoriiTransakcji(zapis, *k);
            break;
        case TTypModyfikacji::Dodano:
            PolecenieKategoriiTransakcji(zapis, *k);
            // Only new rows are remembered. A changed category keeps its id, so the records that
            // refer to it need no mapping.
            ZapamietajNowyRekord(zapamietane, k->Id(), SQLOczyszczonyTekst(k->Opis()));
            break;
        case TTypModyfikacji::Usunieto: {
            // An empty answer means that no use was found. A refusal concerns this category alone:
            // the loop goes on, so the others still get their statements and each refused one adds
            // its own line.
            const QString odmowa = gdzieUzyta(*k);
            if (odmowa.isEmpty())
                zapis.Usun(OpisKategorii<TKategoria>(), k->Id());
            else
                zapis.DodajDoRaportu(odmowa);
            break;
        }
        }
    }
}

} // namespace

// Serves ZapiszJednostke with one record. The pointer carries no type, so zapis.Tabela alone picks
// the cast and has to match the real class of the record; a table that is neither savings nor
// incomes is taken as expenses. The fZapis... maps are not filled here, because a unit gives new
// ids straight to its records inside the transaction.
void TProjektDB::ZbudujPolecenieKategorii(TZapis& zapis, const void* kategoria) {
    if (zapis.Tabela == TTabele::Kategorie_Oszczednosci) {
        // Both tests are needed: SprawdzKategorieOszczednosci also returns true after adding a
        // refusal, and only an empty report then shows that the statement may be built.
        if (SprawdzKategorieOszczednosci(zapis) && zapis.Raport.isEmpty())
            PolecenieKategoriiOszczednosci(zapis, *static_cast<const TKategoriaOszczednosci*>(kategoria));
        return;
    }
    const bool przychodow = zapis.Tabela == TTabele::Kategorie_Przychody;
    // The whole list is examined although one record is saved, since an edit of a single category
    // can take away the last visible one.
    if (przychodow ? !MaWidocznyRekord(fKolekcje->KategoriePrzychody())
                   : !MaWidocznyRekord(fKolekcje->KategorieWydatki())) {
        zapis.DodajDoRaportu(PoczatekOdmowyTabeli + zapis.Caption + BrakWidocznegoRekordu);
        return;
    }
    if (przychodow)
        PolecenieKategoriiTransakcji(zapis, *static_cast<const TKategoriaPrzychody*>(kategoria));
    else
        PolecenieKategoriiTransakcji(zapis, *static_cast<const TKategoriaWydatki*>(kategoria));
}

// Gives the shared builder the places where an expense category can be used: expenses, then
// standing orders, then plans. The first one found supplies the refusal line, so a category used
// in several places is reported once.
void TProjektDB::ZbudujPoleceniaKategoriiWydatkow(TZapis& zapis) {
    const QString wydatki = fPlikiDB->PobierzCaptionTabeli(TTabele::Wydatki);
    ZbudujPoleceniaKategoriiTransakcji(
        zapis, fKolekcje->KategorieWydatki(), fZapisKategoriWydatkow,
        [&](const TKategoriaWydatki& k) -> QString {
            const int32_t id = k.Id();
            if (Zawiera(fKolekcje->Wydatki(),
                        [id](const TWydatek& w) { return w.IdKategoriaWydatki() == id; }))
                return UzytaWTabeli(k.Opis(), wydatki, zapis.Caption);
            if (Zawiera(fKolekcje->ZleceniaStaleWydatki(),
                        [id](const TZlecenieStale& z) { return z.IdKategorii() == id; }))
                return UzytaNaLiscie(k.Opis(), QStringLiteral("zleceń stałych wydatków"), zapis.Caption);
            // Plans of both kinds share one list, while expense and income categories are numbered
            // in separate tables. Without the test of the type, an income plan with category 5
            // would block the deletion of expense category 5.
            if (Zawiera(fKolekcje->Plany(),
                        [id](const TPlan& p) { return p.TypPlanu() == 0 && p.IdKategorii() == id; }))
                return UzytaNaLiscie(k.Opis(), QStringLiteral("planowanych wydatków"), zapis.Caption);
            return {};
        });
}

// The income counterpart, with the same order of searches. Standing orders need no test of their
// kind, because incomes have a list of their own.
void TProjektDB::ZbudujPoleceniaKategoriiPrzychodow(TZapis& zapis) {
    const QString przychody = fPlikiDB->PobierzCaptionTabeli(TTabele::Przychody);
    ZbudujPoleceniaKategoriiTransakcji(
        zapis, fKolekcje->KategoriePrzychody(), fZapisKategoriPrzychodow,
        [&](const TKategoriaPrzychody& k) -> QString {
            const int32_t id = k.Id();
            if (Zawiera(fKolekcje->Przychody(),
                        [id](const TPrzychod& p) { return p.IdKategoriaPrzychody() == id; }))
                return UzytaWTabeli(k.Opis(), przychody, zapis.Caption);
            if (Zawiera(fKolekcje->ZleceniaStalePrzychody(),
                        [id](const TZlecenieStale& z) { return z.IdKategorii() == id; }))
                return UzytaNaLiscie(k.Opis(), QStringLiteral("zleceń stałych przychodów"), zapis.Caption);
            // Type 1 marks the plans whose category id belongs to the income table.
            if (Zawiera(fKolekcje->Plany(),
                        [id](const TPlan& p) { return p.TypPlanu() == 1 && p.IdKategorii() == id; }))
                return UzytaNaLiscie(k.Opis(), QStringLiteral("planowanych przychodów"), zapis.Caption);
            return {};
        });
}

// The refusals a save of savings categories begins with; false when there
// is no payable savings category at all and the save stops there.
bool TProjektDB::SprawdzKategorieOszczednosci(TZapis& zapis) {
    if (fKolekcje->IloscKategoriOszczednosciZMozliwosciaZaplaty() == 0) {
        zapis.DodajDoRaportu(
            PoczatekOdmowyTabeli + zapis.Caption +
            QStringLiteral("\". W programie musi być co najmniej jedną oszczędność z możliwością "
                           "zapłaty. Inaczej nie będzie można dodawać wydatków do programu ponieważ "
                           "nie będzie z czego odejmować wpisanej kwoty !"));
        // The only way to get false. Every refusal below returns true and shows only in
        // zapis.Raport, so a caller that goes on to build statements has to check the report too.
        return false;
    }
    const auto& kategorie = fKolekcje->KategorieOszczednosci();
    int widoczne = 0;
    int platne = 0;
    // Payable rows are counted among visible ones only, so the walk can end at the first row that
    // is both. A hidden payable row and a visible one that is not payable give widoczne = 1 and
    // platne = 0, hence only the second refusal; with no visible row both counts stay 0 and both
    // lines are added.
    for (auto it = kategorie.rbegin(); it != kategorie.rend() && (widoczne == 0 || platne == 0); ++it) {
        const TKategoriaOszczednosci* k = it->get();
        if (!k || !Liczy(k->Zmiany()) || k->Usuniety())
            continue;
        ++widoczne;
        if (k->MoznaZaplacic())
            ++platne;
    }
    if (widoczne == 0)
        zapis.DodajDoRaportu(PoczatekOdmowyTabeli + zapis.Caption + BrakWidocznegoRekordu);
    if (platne == 0)
        zapis.DodajDoRaportu(
            PoczatekOdmowyTabeli + zapis.Caption +
            QStringLiteral("\". Tabela musi posiadać co najmniej jeden rekord lub co najmniej jedna z "
                           "pozycji znajdujących się w tej tabeli musi mieć włączoną zarówno "
                           "Widoczność jak i Możliwość zapłaty !"));
    return true;
}

// The statement of one new or changed savings category.
void TProjektDB::PolecenieKategoriiOszczednosci(TZapis& zapis, const TKategoriaOszczednosci& k) {
    if (k.Zmiany() == TTypModyfikacji::Zmieniono)
        zapis.Aktualizuj(OpisKategoriiOszczednosci(), k);
    else if (k.Zmiany() == TTypModyfikacji::Dodano)
        zapis.Wstaw(OpisKategoriiOszczednosci(), k);
}

// Returns false only when there is no payable category. True does not mean that statements were
// built: the save may have been refused, or single categories may have been kept, and the report
// tells which.
bool TProjektDB::ZbudujPoleceniaKategoriiOszczednosci(TZapis& zapis) {
    if (!SprawdzKategorieOszczednosci(zapis))
        return false;
    // Stops before the map is cleared, so a refused table adds no statement and keeps the ids
    // remembered earlier.
    if (!zapis.Raport.isEmpty())
        return true;
    const auto& kategorie = fKolekcje->KategorieOszczednosci();
    fZapisKategoriOszczednosci.clear();
    const QString kategorieCaption = zapis.Caption;
    for (const auto& k : kategorie) {
        if (!k || k->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        switch (k->Zmiany()) {
        case TTypModyfikacji::BezZmian:
            break;
        case TTypModyfikacji::Zmieniono:
            PolecenieKategoriiOszczednosci(zapis, *k);
            break;
        case TTypModyfikacji::Dodano:
            PolecenieKategoriiOszczednosci(zapis, *k);
            ZapamietajNowyRekord(fZapisKategoriOszczednosci, k->Id(), SQLOczyszczonyTekst(k->Opis()));
            break;
        case TTypModyfikacji::Usunieto: {
            const int32_t id = k->Id();
            const QString& d = k->Opis();
            // Starts as true and is lowered only in the last branch, when deposits, incomes and
            // expenses all had no match. The first match among the three gives the line.
            bool wUzyciu = true;
            if (Zawiera(fKolekcje->Oszczednosci(),
                        [id](const TOszczednosc& o) { return o.IdKategoriaOszczednosci() == id; }))
                zapis.DodajDoRaportu(
                    UzytaWTabeli(d, fPlikiDB->PobierzCaptionTabeli(TTabele::Oszczednosci), kategorieCaption));
            else if (Zawiera(fKolekcje->Przychody(),
                             [id](const TPrzychod& p) { return p.IdKategoriaOszczednosci() == id; }))
                zapis.DodajDoRaportu(
                    UzytaWTabeli(d, fPlikiDB->PobierzCaptionTabeli(TTabele::Przychody), kategorieCaption));
            else if (Zawiera(fKolekcje->Wydatki(),
                             [id](const TWydatek& w) { return w.IdKategoriaOszczednosci() == id; }))
                zapis.DodajDoRaportu(
                    UzytaWTabeli(d, fPlikiDB->PobierzCaptionTabeli(TTabele::Wydatki), kategorieCaption));
            else
                wUzyciu = false;
            // Transfers are looked at in any case, so one category can earn two lines.
            if (Zawiera(fKolekcje->HistoriaPrzelewow(), [id](const THistoriaPrzelewu& h) {
                    // A transfer holds two categories, and either side is enough to keep this one.
                    return h.IdKategoriaOszczednosciFROM() == id || h.IdKategoriaOszczednosciTO() == id;
                })) {
                zapis.DodajDoRaportu(UzytaWTabeli(
                    d, fPlikiDB->PobierzCaptionTabeli(TTabele::HistoriaPrzelewow), kategorieCaption));
                // Needed for a category used by transfers alone: the chain above has just set the
                // flag to false, and without this line the delete would go out along with the
                // refusal.
                wUzyciu = true;
            }
            if (!wUzyciu)
                zapis.Usun(OpisKategoriiOszczednosci(), id);
            break;
        }
        }
    }
    return true;
}

// ---- Following new ids ---------------------------------------------------------------

void TProjektDB::PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele tabela) {
    // Has to run after the reload, when the new rows can be found with their final ids. The
    // argument only decides whether anything is done: for any of the four tables the same pass
    // runs over all the lists below with all four maps.
    if (!fKolekcje)
        return;
    if (tabela != TTabele::Osoby && tabela != TTabele::Kategorie_Wydatki &&
        tabela != TTabele::Kategorie_Przychody && tabela != TTabele::Kategorie_Oszczednosci)
        return;
    TKolekcjeDanych& k = *fKolekcje;
    // A reference the save did not remember is left alone: looking up an
    // empty description would send it to any row that happens to be unnamed.
    const auto mapuj = [&k](const QMap<int32_t, QString>& slownik, TTabele rodzaj, int32_t id) {
        // Follows a reference in two steps, temporary id to remembered text and text to the row
        // now loaded. If 7 was remembered as "X" and the reloaded "X" has id 12, a record holding
        // 7 gets 12; one holding 3, which is not in the map, keeps 3.
        const auto zapamietany = slownik.constFind(id);
        if (zapamietany == slownik.cend())
            return id;
        const int32_t noweId = k.PobierzIDKategoriiPoOpisie(*zapamietany, rodzaj);
        // -1 means that no row has that text, for instance because the table in question has not
        // been reloaded with it. The old id is kept then, so a later call can still map it.
        return noweId != -1 ? noweId : id;
    };
    // Records without pending changes are passed over and keep the ids they were loaded with.
    for (const auto& w : k.Wydatki()) {
        if (!w || w->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        w->SetIdKategoriaWydatki(
            mapuj(fZapisKategoriWydatkow, TTabele::Kategorie_Wydatki, w->IdKategoriaWydatki()));
        w->SetIdKategoriaOszczednosci(
            mapuj(fZapisKategoriOszczednosci, TTabele::Kategorie_Oszczednosci, w->IdKategoriaOszczednosci()));
        w->SetIdOsoba(mapuj(fZapisOsob, TTabele::Osoby, w->IdOsoba()));
    }
    // An income has three references like an expense, but its own category goes through the income
    // map; the maps for savings and persons are shared.
    for (const auto& p : k.Przychody()) {
        if (!p || p->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        p->SetIdKategoriaPrzychody(
            mapuj(fZapisKategoriPrzychodow, TTabele::Kategorie_Przychody, p->IdKategoriaPrzychody()));
        p->SetIdKategoriaOszczednosci(
            mapuj(fZapisKategoriOszczednosci, TTabele::Kategorie_Oszczednosci, p->IdKategoriaOszczednosci()));
        p->SetIdOsoba(mapuj(fZapisOsob, TTabele::Osoby, p->IdOsoba()));
    }
    for (const auto& o : k.Oszczednosci()) {
        if (!o || o->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        o->SetIdKategoriaOszczednosci(
            mapuj(fZapisKategoriOszczednosci, TTabele::Kategorie_Oszczednosci, o->IdKategoriaOszczednosci()));
    }
    // Both kinds of standing orders keep their category under the same IdKategorii, so the list
    // they stand in decides the map. Using the wrong one could send an order to a category of the
    // other kind that happens to share the number.
    for (const auto& z : k.ZleceniaStaleWydatki())
        if (z && z->Zmiany() != TTypModyfikacji::BezZmian)
            z->SetIdKategorii(mapuj(fZapisKategoriWydatkow, TTabele::Kategorie_Wydatki, z->IdKategorii()));
    for (const auto& z : k.ZleceniaStalePrzychody())
        if (z && z->Zmiany() != TTypModyfikacji::BezZmian)
            z->SetIdKategorii(
                mapuj(fZapisKategoriPrzychodow, TTabele::Kategorie_Przychody, z->IdKategorii()));
}
