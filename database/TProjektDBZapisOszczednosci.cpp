/*
 * Turns the pending changes held in memory into commands and report lines collected in a TZapis;
 * nothing here runs a command. For savings entries and standing orders the record's Zmiany value
 * decides between skipping, deleting, updating and inserting, and a record that fails its check
 * gets a report line while the walk goes on to the next one. Transfers and history rows go
 * straight to WedlugStanu with no check. ZmianaStanu is raised beside selected commands, so a save
 * that only produced refusals leaves it as it was.
 */
#include "TProjektDBZapis.h"

// Savings entries, transfers between them, balance snapshots, standing orders
// and their history. An entry that pays for a standing order is not deleted,
// an order that has run is not deleted, and nothing refers to a row that is
// not in the file yet.

using namespace ZapisTabel;

namespace {

// Starts with a full stop because it is glued directly to a table name or its closing quote. It
// has no final stop, since callers end the sentence themselves, one of them after adding the
// savings table.
const QString NiezapisaneKategorie = QStringLiteral(". Tabela ta korzysta z kategorii, które nie są zapisane "
                                                    "w bazie lecz dodane do danych tymczasowych. Zapisz "
                                                    "najpierw wszystkie zmodyfikowane kategorie");

} // namespace

// Returns false only when no entry can be paid from, and then no command has been queued. Refusals
// of single entries further down still end in true, so the result does not mean that every change
// was accepted.
bool TProjektDB::ZbudujPoleceniaOszczednosci(TZapis& zapis) {
    if (fKolekcje->IloscOszczednosciZMozliwosciaZaplaty() == 0) {
        zapis.DodajDoRaportu(
            QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"") + zapis.Caption +
            QStringLiteral("\". Tabela musi posiadać co najmniej jedną oszczędność z możliwością "
                           "zapłaty. Inaczej nie będzie można dodawać wydatków do programu ponieważ "
                           "nie będzie z czego odejmować wpisanej kwoty !"));
        return false;
    }
    // Walked from the last record to the first, so commands are queued in the reverse of the list
    // order.
    const auto& lista = fKolekcje->Oszczednosci();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        const TOszczednosc* o = it->get();
        // Read through Zmiany, so the entry standing for the deposits is never written.
        if (!o || o->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        if (o->Zmiany() == TTypModyfikacji::Usunieto) {
            const int32_t id = o->Id();
            // Stays empty while no use is found, so the captions looked up below must not be
            // empty. The first match ends the search: an entry used by both an expense and an
            // income order is reported for the expense list alone. History holds both kinds, so
            // its two captions are joined to read "A"/"B" inside the report's quotes.
            QString tabelaUzycia;
            if (Zawiera(fKolekcje->ZleceniaStaleWydatki(),
                        [id](const TZlecenieStale& z) { return z.IdOszczednosci() == id; }))
                tabelaUzycia = fPlikiDB->PobierzCaptionTabeli(TTabele::ZleceniaStaleWydatki);
            else if (Zawiera(fKolekcje->ZleceniaStalePrzychody(),
                             [id](const TZlecenieStale& z) { return z.IdOszczednosci() == id; }))
                tabelaUzycia = fPlikiDB->PobierzCaptionTabeli(TTabele::ZleceniaStalePrzychody);
            else if (Zawiera(fKolekcje->HistoriaZlecenStalych(),
                             [id](const TZlecenieStale& h) { return h.IdOszczednosci() == id; }))
                tabelaUzycia = fPlikiDB->PobierzCaptionTabeli(TTabele::HistoriaZlecenStalychWydatki) +
                               QStringLiteral("\"/\"") +
                               fPlikiDB->PobierzCaptionTabeli(TTabele::HistoriaZlecenStalychPrzychody);
            if (tabelaUzycia.isEmpty()) {
                zapis.Usun(OpisOszczednosci(), id);
                zapis.ZmianaStanu = true;
            } else {
                // The report names the entry by the description of its category, reached from the
                // entry's id through the category's id.
                const QString opis = fKolekcje->PobierzOpisKategoriiPoID(
                    fKolekcje->PobierzIDKatOszczednosciDlaOszczednosci(id), TTabele::Kategorie_Oszczednosci);
                zapis.DodajDoRaportu(
                    QStringLiteral(" • Nie udało się usunąć oszczędności \"") + opis +
                    QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o "
                                   "takiej kategori oszczędnośąci z listy \"") +
                    tabelaUzycia + QStringLiteral("\"."));
            }
            // Needed after a refusal as well: the builder below treats every state other than
            // Zmieniono as new, so a deleted entry falling through would be inserted.
            continue;
        }
        ZbudujPolecenieOszczednosci(zapis, *o);
    }
    // Transfers move money between the same entries, so they travel with them;
    // their own balance effect is already covered by the entries.
    TZapis przelewy;
    przelewy.NazwaTabeli = fPlikiDB->PobierzNazweTabeli(TTabele::HistoriaPrzelewow);
    ZbudujPoleceniaPrzelewow(przelewy, false);
    // Only the commands are taken over, behind those of the entries. The temporary's report and
    // state flag are dropped with it.
    zapis.Polecenia += przelewy.Polecenia;
    return true;
}

// A new or changed entry; deletions are the table's own.
void TProjektDB::ZbudujPolecenieOszczednosci(TZapis& zapis, const TOszczednosc& o) {
    // A category new in memory is in the file once the save that writes it
    // (a unit's, in this same transaction) has given it its id.
    const TKategoriaOszczednosci* k = ZnajdzKategorieOszczednosciPoID(o.IdKategoriaOszczednosci());
    // A category that cannot be found is refused, and so is a new one whose id is still -1; a new
    // one already numbered 7 passes.
    if (!Zapisany(k) && !(k && k->Zmiany() == TTypModyfikacji::Dodano && k->Id() >= 0)) {
        zapis.DodajDoRaportu(QStringLiteral(" • Nie udało się w pełni zapisać tabeli ") + zapis.NazwaTabeli +
                             NiezapisaneKategorie + QLatin1Char('.'));
        return;
    }
    // Anything but Zmieniono becomes an insert, so callers must filter out unchanged and deleted
    // entries first.
    if (o.Zmiany() == TTypModyfikacji::Zmieniono)
        zapis.Aktualizuj(OpisOszczednosci(), o);
    else
        zapis.Wstaw(OpisOszczednosci(), o);
    zapis.ZmianaStanu = true;
}

// With zmieniajaStan set, only an added transfer raises ZmianaStanu; a changed or deleted one is
// queued without touching it.
void TProjektDB::ZbudujPoleceniaPrzelewow(TZapis& zapis, bool zmieniajaStan) {
    for (const auto& p : fKolekcje->HistoriaPrzelewow()) {
        if (!p)
            continue;
        WedlugStanu(zapis, OpisHistoriiPrzelewow(), *p);
        if (zmieniajaStan && p->Zmiany() == TTypModyfikacji::Dodano)
            zapis.ZmianaStanu = true;
    }
}

void TProjektDB::ZbudujPoleceniaStanowOszczednosci(TZapis& zapis) {
    // Snapshots are only ever made by the balance step; here they can only go.
    for (const auto& s : fKolekcje->StanyOszczednosci())
        if (s && s->Zmiany() == TTypModyfikacji::Usunieto)
            zapis.Usun(OpisStanowOszczednosci(), s->Id());
}

// Serves both kinds of order: zapis.Tabela picks the list, and any value other than
// ZleceniaStaleWydatki is handled as income. Both kinds are written through the same table
// description.
void TProjektDB::ZbudujPoleceniaZlecenStalych(TZapis& zapis) {
    const bool wydatki = zapis.Tabela == TTabele::ZleceniaStaleWydatki;
    const auto& lista = wydatki ? fKolekcje->ZleceniaStaleWydatki() : fKolekcje->ZleceniaStalePrzychody();
    const QString historia = fPlikiDB->PobierzCaptionTabeli(
        wydatki ? TTabele::HistoriaZlecenStalychWydatki : TTabele::HistoriaZlecenStalychPrzychody);
    const QString odmowa = QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"") + zapis.Caption +
                           QLatin1Char('"') + NiezapisaneKategorie;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        const TZlecenieStale* z = it->get();
        if (!z || z->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        if (z->Zmiany() == TTypModyfikacji::Usunieto) {
            const int32_t id = z->Id();
            if (Zawiera(fKolekcje->HistoriaZlecenStalych(),
                        [id](const TZlecenieStale& h) { return h.IdZleceniaStalego() == id; })) {
                const QString& n = z->Nazwa();
                zapis.DodajDoRaportu(
                    QStringLiteral(" • Nie udało się usunąć \"") + n +
                    QStringLiteral("\" - zlecenie stałe jest w użyciu, usuń najpierw wszystkie pozycje "
                                   "o takiej nazwie z tabeli \"") +
                    historia +
                    QStringLiteral("\". Możesz też wyłączyć aktywność tego zlecenia stałego w tabeli \"") +
                    historia + QStringLiteral("\", wówczas zlecenie stałe \"") + n +
                    QStringLiteral("\" będzie wyłączone, stanie się nieaktywne."));
            } else {
                zapis.Usun(OpisZlecenStalych(), id);
            }
            continue;
        }
        // An order depends on a chain: it points at a savings entry, which points at a savings
        // category. Both links are checked, and a new category that merely has an id gets no
        // exception here, unlike in ZbudujPolecenieOszczednosci.
        const TOszczednosc* konto = ZnajdzOszczednoscPoID(z->IdOszczednosci());
        const TKategoriaOszczednosci* kategoriaKonta = ZnajdzKategorieOszczednosciPoID(
            fKolekcje->PobierzIDKatOszczednosciDlaOszczednosci(z->IdOszczednosci()));
        if (!Zapisany(kategoriaKonta) || !Zapisany(konto)) {
            zapis.DodajDoRaportu(odmowa + QStringLiteral(" i/lub tabelę oszczędności."));
            continue;
        }
        // The kind of order decides where IdKategorii is looked up, as the two category lists are
        // numbered separately: 3 in an expense order and 3 in an income order are different
        // categories.
        const bool kategoriaZapisana = wydatki ? Zapisany(ZnajdzKategorieWydatkowPoID(z->IdKategorii()))
                                               : Zapisany(ZnajdzKategoriePrzychodowPoID(z->IdKategorii()));
        if (!kategoriaZapisana) {
            zapis.DodajDoRaportu(odmowa + QLatin1Char('.'));
            continue;
        }
        if (z->Zmiany() == TTypModyfikacji::Zmieniono)
            zapis.Aktualizuj(OpisZlecenStalych(), *z);
        else
            zapis.Wstaw(OpisZlecenStalych(), *z);
        zapis.ZmianaStanu = true;
    }
}

void TProjektDB::ZbudujPoleceniaHistoriiZlecenStalych(TZapis& zapis) {
    // Both selectors write the whole history: executions of both kinds live in one list.
    const auto& lista = fKolekcje->HistoriaZlecenStalych();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (const TZlecenieStale* h = it->get())
            ZbudujPolecenieHistoriiZlecenia(zapis, *h);
}

// WedlugStanu receives the row whatever its state, so the callers need no filter beyond the null
// check.
void TProjektDB::ZbudujPolecenieHistoriiZlecenia(TZapis& zapis, const TZlecenieStale& h) {
    WedlugStanu(zapis, OpisHistoriiZlecenStalych(), h);
}
