/*
 * Writes the pending changes of one or more tables to the database. For each table a fresh TZapis
 * collects statements, the UPDATEs that must find their row and the lines about refused records;
 * these are merged, a balance snapshot is added if money moved, and the batch is run. The caller
 * learns the outcome in three ways: refusals come back as the returned lines, success is in
 * fOstatniZapisUdany, and errors are thrown as EBlad, or as ESQLiteBlad during a running
 * operation. The lookups at the end let the builders check that the records an entry refers to are
 * already stored.
 */
#include "TProjektDBZapis.h"
#include "EBlad.h"

#include <new>

// One save turns the states of one table's records into statements, refuses
// records that would break the ledger with report lines, and runs every
// statement of the call as one batch. Each table has its own builder; the
// common procedure below does the rest.

using namespace ZapisTabel;

namespace {

// Begins with a full stop because it is appended directly to the table's name and closes that
// sentence.
const QString KoncowkaOdmowy = QStringLiteral(
    ". Tabela ta korzysta z kategorii, które nie są zapisane w bazie lecz dodane do danych tymczasowych. "
    "Zapisz "
    "najpierw wszystkie zmodyfikowane kategorie. Upewnij się też, że lista osób jest zapisana.");

} // namespace

// QMap::insert replaces the value of an existing key. If two new records shared the temporary id
// -3, the second would take over the first one's entry and references to -3 would follow the wrong
// row, so the repetition is an error.
void ZapisTabel::ZapamietajNowyRekord(QMap<int32_t, QString>& slownik, int32_t id, const QString& opis) {
    if (slownik.contains(id))
        throw EBlad(QStringLiteral("Tymczasowy identyfikator ") + QString::number(id) +
                    QStringLiteral(" nowego rekordu powtarza się."));
    slownik.insert(id, opis);
}

namespace {

QString BladZapisu(const QString& caption, const QString& przyczyna) {
    return QStringLiteral("Nie udało się zapisać zawartości tabeli \"") + caption +
           QStringLiteral("\" !!!\rPRZYCZYNA BŁĘDU:\r") + przyczyna;
}

} // namespace

QStringList TProjektDB::ZapiszZawartoscKolekcjiDoBazy(TTabele tabela) {
    // The list type has to be spelled out: a bare {tabela} would match this same overload better
    // and the method would call itself without end.
    return ZapiszZawartoscKolekcjiDoBazy(QList<TTabele>{tabela});
}

// An empty result does not mean success. It also comes back when there are no collections or the
// batch did not go through, so callers must look at fOstatniZapisUdany.
QStringList TProjektDB::ZapiszZawartoscKolekcjiDoBazy(const QList<TTabele>& tabele) {
    // Cleared first, so that each early return and each exception before the batch reports a
    // failed save.
    fOstatniZapisUdany = false;
    if (!fKolekcje)
        return {};
    // One user action may span several tables; its records either all land
    // or, when one of them is refused, none does, so that no half of it is
    // booked. A single table keeps its refused records out and writes the rest.
    const bool calosc = tabele.size() > 1;
    // Taken once, so that the records of all tables in this save carry the same time.
    const TDateTime teraz = Now();
    QStringList raport;
    QStringList polecenia;
    TWymaganeZmiany wymaganeZmiany;
    bool zmianaStanu = false;
    bool zatrzymany = false;
    QString caption;
    try {
        for (TTabele tabela : tabele) {
            TZapis zapis;
            zapis.Tabela = tabela;
            zapis.Caption = caption = fPlikiDB ? fPlikiDB->PobierzCaptionTabeli(tabela) : QString();
            zapis.NazwaTabeli = fPlikiDB ? fPlikiDB->PobierzNazweTabeli(tabela) : QString();
            zapis.Teraz = teraz;
            // The call stands before the ||, so it runs even when an earlier table has already
            // stopped the save. That way the report covers all the tables.
            zatrzymany = !ZbudujPolecenia(zapis) || zatrzymany;
            raport += zapis.Raport;
            // The keys are positions within one table's statements and must be shifted to
            // positions in the whole batch. After a first table with 3 statements, key 0 of the
            // second becomes 3. This has to happen before the statements are appended, while
            // polecenia.size() is still the offset.
            for (auto it = zapis.WymaganeZmiany.cbegin(); it != zapis.WymaganeZmiany.cend(); ++it)
                wymaganeZmiany.insert(polecenia.size() + it.key(), it.value());
            polecenia += zapis.Polecenia;
            zmianaStanu = zmianaStanu || zapis.ZmianaStanu;
        }
        if (zatrzymany || (calosc && !raport.isEmpty()))
            return raport;
        // The snapshot of the balance goes with the change that moved it, so
        // that no file holds one without the other.
        caption = fPlikiDB ? fPlikiDB->PobierzCaptionTabeli(TTabele::StanyOszczednosci) : QString();
        // Appended at the very end, so the positions stored in wymaganeZmiany stay valid.
        if (zmianaStanu)
            polecenia += PoleceniaStanuOszczednosci();
        // Nothing to write counts as success. Otherwise the batch must be allowed to start, and a
        // value returned by WykonajPakiet means that it failed.
        if (polecenia.isEmpty())
            fOstatniZapisUdany = true;
        else if (PakietMozeRuszyc())
            fOstatniZapisUdany = !WykonajPakiet(std::move(polecenia), wymaganeZmiany).has_value();
        // Done whether or not the batch succeeded, so the list follows what the file holds.
        if (zmianaStanu)
            WczytajDaneZTabeliDoKolekcji(TTabele::StanyOszczednosci);
    } catch (const ESQLiteBlad& blad) {
        if (fOperacjaWToku)
            throw; // the operation rolls back and shows it
        throw EBlad(BladZapisu(caption, blad.Komunikat()));
    } catch (const EBlad& blad) {
        throw EBlad(BladZapisu(caption, blad.Komunikat()));
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to stand before the
        // general one or it would never be reached.
        throw EBlad(BladZapisu(caption, ESQLiteBlad::OpisBrakuPamieci()));
    } catch (const std::exception& blad) {
        throw EBlad(BladZapisu(caption, QString::fromLocal8Bit(blad.what())));
    }
    return raport;
}

// False stops the whole save, including the statements of the other tables. Only the builders of
// savings and savings categories can return it; the remaining cases end in true, even if they
// refused records.
bool TProjektDB::ZbudujPolecenia(TZapis& zapis) {
    switch (zapis.Tabela) {
    case TTabele::Ograniczenia:
        ZbudujPoleceniaOgraniczen(zapis);
        break;
    case TTabele::Wydatki:
        ZbudujPoleceniaWydatkow(zapis);
        break;
    case TTabele::Przychody:
        ZbudujPoleceniaPrzychodow(zapis);
        break;
    case TTabele::Osoby:
        ZbudujPoleceniaOsob(zapis);
        break;
    case TTabele::Kategorie_Wydatki:
        ZbudujPoleceniaKategoriiWydatkow(zapis);
        break;
    case TTabele::Kategorie_Przychody:
        ZbudujPoleceniaKategoriiPrzychodow(zapis);
        break;
    case TTabele::Kategorie_Oszczednosci:
        return ZbudujPoleceniaKategoriiOszczednosci(zapis);
    case TTabele::Oszczednosci:
        return ZbudujPoleceniaOszczednosci(zapis);
    case TTabele::HistoriaPrzelewow:
        ZbudujPoleceniaPrzelewow(zapis, true);
        break;
    case TTabele::StanyOszczednosci:
        ZbudujPoleceniaStanowOszczednosci(zapis);
        break;
    case TTabele::ZleceniaStaleWydatki:
    case TTabele::ZleceniaStalePrzychody:
        ZbudujPoleceniaZlecenStalych(zapis);
        break;
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        ZbudujPoleceniaHistoriiZlecenStalych(zapis);
        break;
    case TTabele::Plany:
        ZbudujPoleceniaPlanow(zapis);
        break;
    case TTabele::Lokaty:
        ZbudujPoleceniaLokat(zapis);
        break;
    case TTabele::HarmonogramyLokatBankowych:
        ZbudujPoleceniaHarmonogramowLokat(zapis);
        break;
    // These values have no builder. Saving one alone yields no statements, which the caller counts
    // as success.
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    return true;
}

void TProjektDB::ZbudujPoleceniaOgraniczen(TZapis& zapis) {
    for (const auto& o : fKolekcje->Ograniczenia())
        if (o)
            ZbudujPolecenieOgraniczenia(zapis, *o);
}

void TProjektDB::ZbudujPolecenieOgraniczenia(TZapis& zapis, TOgraniczenie& o) {
    // Both maxima 0 means no limit: a new one is not written at all, a
    // stored one is deleted.
    if (o.MaxMiesiac() == 0 && o.MaxRok() == 0) {
        // The record stays in the list as new, so a maximum entered later can still be inserted.
        if (o.Zmiany() == TTypModyfikacji::Dodano)
            return;
        // Changes the record itself, which is why it is taken by non-const reference. A stored
        // limit with 0 and 0 is deleted even if its state was unchanged; one with 0 a month and
        // 500 a year is kept.
        o.SetZmiany(TTypModyfikacji::Usunieto);
    }
    WedlugStanu(zapis, OpisOgraniczen(), o);
}

void TProjektDB::ZbudujPoleceniaWydatkow(TZapis& zapis) {
    const auto& lista = fKolekcje->Wydatki();
    // The list holds the newest entry first, so it is walked backwards and the oldest new expense
    // is inserted first. Skipping unchanged records here spares them the lookups below.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (const TWydatek* w = it->get(); w && w->Zmiany() != TTypModyfikacji::BezZmian)
            ZbudujPolecenieWydatku(zapis, *w);
}

void TProjektDB::ZbudujPolecenieWydatku(TZapis& zapis, const TWydatek& w) {
    // Deletion comes before the checks, so an expense can be removed even when its category or
    // person is gone.
    if (w.Zmiany() == TTypModyfikacji::Usunieto) {
        zapis.Usun(OpisWydatkow(), w.Id());
        return;
    }
    // A new category has only a temporary id, and storing that would leave the expense pointing at
    // no row. A modified category is accepted, since its row already exists.
    if (!Zapisany(ZnajdzKategorieWydatkowPoID(w.IdKategoriaWydatki())) ||
        !Zapisany(ZnajdzKategorieOszczednosciPoID(w.IdKategoriaOszczednosci())) ||
        !Zapisany(ZnajdzOsobePoID(w.IdOsoba()))) {
        zapis.DodajDoRaportu(QStringLiteral(" • Nie udało się w pełni zapisać tabeli ") + zapis.Caption +
                             KoncowkaOdmowy);
        return;
    }
    // The caller left out unchanged records and deleted ones have returned, so the else branch
    // gets only new ones.
    if (w.Zmiany() == TTypModyfikacji::Zmieniono)
        zapis.Aktualizuj(OpisWydatkow(), w);
    else
        zapis.Wstaw(OpisWydatkow(), w);
    zapis.ZmianaStanu = true;
}

void TProjektDB::ZbudujPoleceniaPrzychodow(TZapis& zapis) {
    const auto& lista = fKolekcje->Przychody();
    // Backwards for the same reason as with expenses: new rows go in from the oldest to the
    // newest.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (const TPrzychod* p = it->get(); p && p->Zmiany() != TTypModyfikacji::BezZmian)
            ZbudujPoleceniePrzychodu(zapis, *p);
}

void TProjektDB::ZbudujPoleceniePrzychodu(TZapis& zapis, const TPrzychod& p) {
    if (p.Zmiany() == TTypModyfikacji::Usunieto) {
        zapis.Usun(OpisPrzychodow(), p.Id());
        return;
    }
    // One missing reference is enough to refuse the income. Its state is left alone, so the next
    // save tries it again.
    if (!Zapisany(ZnajdzKategoriePrzychodowPoID(p.IdKategoriaPrzychody())) ||
        !Zapisany(ZnajdzKategorieOszczednosciPoID(p.IdKategoriaOszczednosci())) ||
        !Zapisany(ZnajdzOsobePoID(p.IdOsoba()))) {
        // This table's line names it by its database name.
        zapis.DodajDoRaportu(QStringLiteral(" • Nie udało się w pełni zapisać tabeli ") + zapis.NazwaTabeli +
                             KoncowkaOdmowy);
        return;
    }
    if (p.Zmiany() == TTypModyfikacji::Zmieniono)
        zapis.Aktualizuj(OpisPrzychodow(), p);
    else
        zapis.Wstaw(OpisPrzychodow(), p);
    zapis.ZmianaStanu = true;
}

// ---- Lookups of the validations ------------------------------------------------------

TKategoriaWydatki* TProjektDB::ZnajdzKategorieWydatkowPoID(int32_t id) const {
    // Returns the first match in a linear search, or null. The list owns the record, so the
    // pointer must not be kept past a reload of the table.
    return fKolekcje ? PierwszyOId(fKolekcje->KategorieWydatki(), id) : nullptr;
}

TKategoriaPrzychody* TProjektDB::ZnajdzKategoriePrzychodowPoID(int32_t id) const {
    return fKolekcje ? PierwszyOId(fKolekcje->KategoriePrzychody(), id) : nullptr;
}

TKategoriaOszczednosci* TProjektDB::ZnajdzKategorieOszczednosciPoID(int32_t id) const {
    return fKolekcje ? PierwszyOId(fKolekcje->KategorieOszczednosci(), id) : nullptr;
}

TOszczednosc* TProjektDB::ZnajdzOszczednoscPoID(int32_t id) const {
    return fKolekcje ? PierwszyOId(fKolekcje->Oszczednosci(), id) : nullptr;
}

TOsoba* TProjektDB::ZnajdzOsobePoID(int32_t id) const {
    // A null from here reads as not saved in Zapisany, so an entry naming an unknown person is
    // refused.
    return fKolekcje ? PierwszyOId(fKolekcje->Osoby(), id) : nullptr;
}
