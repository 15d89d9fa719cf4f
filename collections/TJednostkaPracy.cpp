/*
 * Applies changes to the collections in memory as one unit that can be withdrawn as a whole. The
 * operations on transactions, standing orders and plans make their checks first, then note or
 * append the records they touch, and move money on a savings entry where the change calls for it.
 * The noted entries and the earlier unsaved-changes flags are the state all the methods share. A
 * unit ends with Wycofaj, which puts the records and flags back, or with Zatwierdz, which is told
 * which entries reached the file; both leave it empty for further use.
 */
#include "TJednostkaPracy.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TJednostkaPracyNotowanie.h"
#include "TKolekcjeDanych.h"

#include <algorithm>
#include <cmath>

// Held through a unique_ptr and defined only here, so its content can change without touching the
// header.
struct TJednostkaPracy::TReszta {
    std::vector<TPrzekazanieId> PrzekazaniaId;
};

TJednostkaPracy::TJednostkaPracy(TKolekcjeDanych& kolekcje)
    : fKolekcje(kolekcje), fReszta(std::make_unique<TReszta>()) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// definition of TReszta.
TJednostkaPracy::~TJednostkaPracy() = default;

// The reference shows the live list, which Wycofaj and Zatwierdz both empty, so it has to be read
// before the unit ends.
const std::vector<TJednostkaPracy::TPrzekazanieId>& TJednostkaPracy::PrzekazaniaId() const {
    return fReszta->PrzekazaniaId;
}

// Emplace does not overwrite, so the flag from before the unit's first change to a table is the
// one kept. If a table was clean, false stays noted even when this is called again after the flag
// became true.
void TJednostkaPracy::ZanotujFlage(TTabele tabela) {
    fFlagiPrzed.emplace(tabela, fKolekcje.ZmienionoINiezapisano(tabela));
}

// Lists the tables whose flag was noted, which includes one marked through ZaznaczZmianeOgraniczen
// without any record being noted.
std::vector<TTabele> TJednostkaPracy::ZmienioneTabele() const {
    std::vector<TTabele> tabele;
    for (const auto& [tabela, flaga] : fFlagiPrzed)
        tabele.push_back(tabela);
    return tabele;
}

void TJednostkaPracy::Wycofaj() {
    // Newest first, so that a record added and then changed by the unit is
    // put back before it leaves its list.
    for (auto it = fWpisy.rbegin(); it != fWpisy.rend(); ++it)
        (*it)->Przywroc();
    // A table that had unsaved changes before the unit goes back to true, and one that was clean
    // goes back to false.
    for (const auto& [tabela, flaga] : fFlagiPrzed)
        fKolekcje.SetZmienionoINiezapisano(tabela, flaga);
    fWpisy.clear();
    fZanotowane.clear();
    fFlagiPrzed.clear();
    // These hold raw pointers to records the unit added, so they must not outlive the withdrawal.
    fReszta->PrzekazaniaId.clear();
}

// Position i of wPliku speaks for entry i of fWpisy. Entries beyond its end count as not written,
// so an empty vector means that none of them reached the file.
void TJednostkaPracy::Zatwierdz(const std::vector<bool>& wPliku) {
    for (size_t i = 0; i < fWpisy.size(); ++i) {
        const bool zapisany = i < wPliku.size() && wPliku[i];
        // The file holds a savings amount in whole grosze; memory follows it,
        // not the binary remainder of a run of movements.
        if (zapisany && fWpisy[i]->Tabela() == TTabele::Oszczednosci) {
            // The cast from the entry's untyped record is valid only because the table was tested
            // just before.
            auto* oszczednosc = static_cast<TOszczednosc*>(fWpisy[i]->Rekord());
            // Rounds to two decimals: 0.1 + 0.2, held as 0.30000000000000004, becomes 0.3.
            oszczednosc->SetIle(Zaokraglij(oszczednosc->Ile(), -2));
        }
        fWpisy[i]->Zatwierdz(zapisany);
    }
    // The flags return to their state before the unit, so changes made outside it that still wait
    // for a save remain marked.
    for (const auto& [tabela, flaga] : fFlagiPrzed)
        fKolekcje.SetZmienionoINiezapisano(tabela, flaga);
    fWpisy.clear();
    fZanotowane.clear();
    fFlagiPrzed.clear();
    fReszta->PrzekazaniaId.clear();
}

// ---- Savings ------------------------------------------------------------------------

TOszczednosc& TJednostkaPracy::OszczednoscPlacaca(int32_t idOszczednosci, int32_t idKategoriiOszczednosci) {
    // Deleted entries pay nothing; the entry standing for the deposits is
    // read-only. New entries share the id -1, so the held record is what
    // moves, never another found by its id.
    const auto moze = [](const TOszczednosc& o) {
        return o.Zmiany() != TTypModyfikacji::Usunieto && !o.IsReadOnly();
    };
    for (const auto& o : fKolekcje.Oszczednosci()) {
        if (!o || !moze(*o))
            continue;
        // An id of -1 means any entry of the category, and the first usable one in list order is
        // taken. With another id only that entry will do, even when a different one in the
        // category could pay.
        if (idOszczednosci == -1 ? o->IdKategoriaOszczednosci() == idKategoriiOszczednosci
                                 : o->Id() == idOszczednosci) {
            // This can only happen when an explicit id was given, since the search with -1 already
            // matched by category. It stops money from being taken from one category while the
            // transaction names another.
            if (o->IdKategoriaOszczednosci() != idKategoriiOszczednosci)
                throw EBlad(
                    QStringLiteral("Wybrana oszczędność należy do innej kategorii oszczędności niż ta, "
                                   "z której ma być zapłacone !!!"));
            return *o;
        }
    }
    // Reached when no usable entry matched; the description is looked up only for the message.
    const QString opis =
        fKolekcje.PobierzOpisKategoriiPoID(idKategoriiOszczednosci, TTabele::Kategorie_Oszczednosci);
    throw EBlad(QStringLiteral("Brak oszczędności w kategorii \"") + opis +
                QStringLiteral("\", z której można by zapłacić lub do której można by wpłacić !!!"));
}

// Gives the factor by which an amount is multiplied before it goes onto the entry. It depends on
// whether the entry's category has the character of a debt and on the entry's own type.
double TJednostkaPracy::Mnoznik(const TOszczednosc& oszczednosc) const {
    return TKolekcjeDanych::MnoznikDoDodawaniaOdejmowania(
        fKolekcje.KategoriaOszczednosciMaCharakterDlugu(oszczednosc.IdKategoriaOszczednosci()),
        oszczednosc.TypOszczednosci(), false);
}

// Moves an amount with its sign, negative for paying out and positive for paying in. A payment of
// 50 arrives as -50; a factor of 1 leaves it so, a factor of -1 turns it into +50. The entry is
// noted before its amount changes, because Wycofaj needs the earlier state.
void TJednostkaPracy::PrzesunPieniadze(TOszczednosc& oszczednosc, double kwota) {
    const double mnoznik = Mnoznik(oszczednosc);
    Zanotuj(TTabele::Oszczednosci, fKolekcje.Oszczednosci(), oszczednosc, false);
    fKolekcje.PrzesunNaOszczednosci(oszczednosc, kwota * mnoznik);
}

// ---- Savings entries ----------------------------------------------------------------

TOszczednosc* TJednostkaPracy::DodajOszczednosc(const TOszczednosc& dane) {
    // Only the data fields are taken from the argument; the id becomes -1 and the mark Dodano
    // whatever the argument had. The returned pointer stays valid when the list grows, since the
    // list holds pointers to records and not the records themselves.
    auto rekord =
        std::make_unique<TOszczednosc>(-1, dane.IdKategoriaOszczednosci(), dane.Ile(), dane.Data(),
                                       dane.Komentarz(), dane.TypOszczednosci(), TTypModyfikacji::Dodano);
    return &Dopisz(TTabele::Oszczednosci, fKolekcje.Oszczednosci(), std::move(rekord));
}

TOszczednosc* TJednostkaPracy::DodajOszczednosc(const TOszczednosc& dane,
                                                const TKategoriaOszczednosci& nowaKategoria) {
    // The category is recognised by its address among the records noted in this unit, so a copy
    // with equal fields is refused, and so is a category that is not marked as new.
    if (!fZanotowane.count(&nowaKategoria) || nowaKategoria.Zmiany() != TTypModyfikacji::Dodano)
        throw EBlad(QStringLiteral("Tej kategorii oszczędności nie dodano w tej samej zmianie !!!"));
    // Room for the hand-over is made before the entry joins the list, so that running out of
    // memory here does not leave an entry without one.
    JednostkaPracy::ZrobMiejsceNaJeden(fReszta->PrzekazaniaId);
    TOszczednosc* oszczednosc = DodajOszczednosc(dane);
    oszczednosc->SetIdKategoriaOszczednosci(nowaKategoria.Id());
    // The category's present id is provisional. The callback puts the final one into the entry:
    // called with 12, it sets the entry's category to 12. It captures a raw pointer, so it may be
    // called only while the entry exists.
    fReszta->PrzekazaniaId.push_back({&nowaKategoria, oszczednosc, [oszczednosc](int32_t id) {
                                          oszczednosc->SetIdKategoriaOszczednosci(id);
                                      }});
    return oszczednosc;
}

// ---- Standing orders ------------------------------------------------------------------

TZlecenieStale* TJednostkaPracy::WykonajZlecenie(const TZlecenieStale& zlecenie, int32_t idOsoby,
                                                 int32_t idOszczednosci, const QString& komentarz,
                                                 double kwota, TDateTime data) {
    // Everything that may refuse comes first.
    const int8_t typ = zlecenie.TypZleceniaStalego();
    // Type 0 is an expense and 1 an income; the later branches rely on there being no third value.
    if (typ != 0 && typ != 1)
        throw EBlad(QStringLiteral("Nieznany rodzaj zlecenia stałego, zlecenie nie zostało wykonane !!!"));
    // The test for a finite number is needed as well, because a comparison of NaN with 0 is false
    // and would let it through. Zero is accepted.
    if (!std::isfinite(kwota) || kwota < 0)
        throw EBlad(QStringLiteral("Kwota zlecenia stałego musi być liczbą nieujemną !!!"));
    TOszczednosc& oszczednosc =
        OszczednoscPlacaca(idOszczednosci, fKolekcje.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci));
    // The result is dropped: the call stands here so that an exception from it comes before
    // anything is changed.
    Mnoznik(oszczednosc);
    // An empty comment is replaced by the order's name, and the same text goes to the history and
    // to the transaction.
    QString opis = UsunNiedozwoloneZnaki(komentarz);
    if (JestPustyTekst(opis))
        opis = UsunNiedozwoloneZnaki(zlecenie.Nazwa());

    // Both kinds share one list in memory, but the table, and with it the flag for unsaved
    // changes, depends on the type.
    const TTabele tabelaHistorii =
        typ == 0 ? TTabele::HistoriaZlecenStalychWydatki : TTabele::HistoriaZlecenStalychPrzychody;
    // The history record is a copy of the order with the amount, person, date and comment of this
    // execution. It has no id of its own yet and points back to the order through
    // IdZleceniaStalego.
    auto nowa = std::make_unique<TZlecenieStale>();
    nowa->SetId(-1);
    nowa->SetIdKategorii(zlecenie.IdKategorii());
    nowa->SetIdOszczednosci(idOszczednosci);
    nowa->SetIdZleceniaStalego(zlecenie.Id());
    nowa->SetIdOsoba(idOsoby);
    nowa->SetNazwa(zlecenie.Nazwa());
    nowa->SetKwota(kwota);
    nowa->SetCzestotliwosc(zlecenie.Czestotliwosc());
    nowa->SetTypZleceniaStalego(typ);
    nowa->SetData(data);
    nowa->SetKomentarz(opis);
    nowa->SetZmiany(TTypModyfikacji::Dodano);
    TZlecenieStale& historia = Dopisz(tabelaHistorii, fKolekcje.HistoriaZlecenStalych(), std::move(nowa));
    fKolekcje.SetZmienionoINiezapisano(tabelaHistorii, true);

    // An order for 120 takes 120 from the entry when it is an expense and adds 120 when it is an
    // income.
    PrzesunPieniadze(oszczednosc, typ == 0 ? -kwota : kwota);
    // With an amount of zero the execution still stands in the history, but no expense or income
    // is created.
    if (kwota > 0) {
        // The category is read from the entry that really pays, so the transaction and the moved
        // money agree.
        const int32_t idKategoriiOszczednosci = oszczednosc.IdKategoriaOszczednosci();
        if (typ == 0) {
            Dopisz(TTabele::Wydatki, fKolekcje.Wydatki(),
                   std::make_unique<TWydatek>(-1, zlecenie.IdKategorii(), kwota, idKategoriiOszczednosci,
                                              data, idOsoby, opis, TTypModyfikacji::Dodano, QString(), true));
            fKolekcje.SetZmienionoINiezapisano(TTabele::Wydatki, true);
        } else {
            Dopisz(TTabele::Przychody, fKolekcje.Przychody(),
                   std::make_unique<TPrzychod>(-1, zlecenie.IdKategorii(), kwota, idKategoriiOszczednosci,
                                               data, idOsoby, opis, TTypModyfikacji::Dodano, true));
            fKolekcje.SetZmienionoINiezapisano(TTabele::Przychody, true);
        }
    }
    return &historia;
}

// Marks only the history record. The money and the expense or income created by the execution are
// left as they are, so a caller who wants them reversed must do that separately. A second call
// changes nothing.
void TJednostkaPracy::UsunWykonanieZlecenia(TZlecenieStale& historia) {
    if (historia.Zmiany() == TTypModyfikacji::Usunieto)
        return;
    const TTabele tabela = historia.TypZleceniaStalego() == 1 ? TTabele::HistoriaZlecenStalychPrzychody
                                                              : TTabele::HistoriaZlecenStalychWydatki;
    Zanotuj(tabela, fKolekcje.HistoriaZlecenStalych(), historia, false);
    historia.SetZmiany(TTypModyfikacji::Usunieto);
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
}

// ---- Plans ------------------------------------------------------------------------------

void TJednostkaPracy::CofnijRealizacjePlanu(TPlan& plan, bool dodanyDoKolekcji) {
    if (plan.Zmiany() == TTypModyfikacji::Usunieto)
        throw EBlad(QStringLiteral("Usuniętego planu nie można już przywrócić !!!"));
    // Only the plan changes here: an expense or income made by ZrealizujPlan stays, and no money
    // moves back.
    Zanotuj(TTabele::Plany, fKolekcje.Plany(), plan, false);
    plan.SetWykonany(false);
    plan.SetDodanyDoKolekcji(dodanyDoKolekcji);
    // A plan marked Dodano keeps that mark, since it is not in the file yet and has to be
    // inserted, not updated.
    if (plan.Zmiany() != TTypModyfikacji::Dodano)
        plan.SetZmiany(TTypModyfikacji::Zmieniono);
    fKolekcje.SetZmienionoINiezapisano(TTabele::Plany, true);
}

// Marks the plan as done and, for an amount above zero, creates the matching expense or income and
// moves the money. The transaction gets the date passed in.
void TJednostkaPracy::ZrealizujPlan(TPlan& plan, int32_t idOsoby, int32_t idOszczednosci, TDateTime data) {
    // Everything that may refuse comes first.
    if (plan.Zmiany() == TTypModyfikacji::Usunieto)
        throw EBlad(QStringLiteral("Usuniętego planu nie można już wykonać !!!"));
    // Refusing a finished plan keeps its amount from being booked twice.
    if (plan.Wykonany())
        throw EBlad(QStringLiteral("Ten plan został już wykonany !!!"));
    const int8_t typ = plan.TypPlanu();
    if (typ != 0 && typ != 1)
        throw EBlad(QStringLiteral("Nieznany rodzaj planu, plan nie został wykonany !!!"));
    const double kwota = plan.Kwota();
    if (!std::isfinite(kwota) || kwota < 0)
        throw EBlad(QStringLiteral("Kwota planu musi być liczbą nieujemną !!!"));
    TOszczednosc& oszczednosc =
        OszczednoscPlacaca(idOszczednosci, fKolekcje.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci));
    Mnoznik(oszczednosc);
    QString opis = UsunNiedozwoloneZnaki(plan.Komentarz());
    if (JestPustyTekst(opis))
        opis = UsunNiedozwoloneZnaki(plan.Nazwa());

    Zanotuj(TTabele::Plany, fKolekcje.Plany(), plan, false);
    plan.SetWykonany(true);
    plan.SetDodanyDoKolekcji(true);
    if (plan.Zmiany() != TTypModyfikacji::Dodano)
        plan.SetZmiany(TTypModyfikacji::Zmieniono);
    fKolekcje.SetZmienionoINiezapisano(TTabele::Plany, true);
    // A plan for zero is finished at this point: it is marked as done, with no transaction and no
    // movement on the savings entry.
    if (kwota == 0)
        return;
    const int32_t idKategoriiOszczednosci = oszczednosc.IdKategoriaOszczednosci();
    if (typ == 0) {
        Dopisz(TTabele::Wydatki, fKolekcje.Wydatki(),
               std::make_unique<TWydatek>(-1, plan.IdKategorii(), kwota, idKategoriiOszczednosci, data,
                                          idOsoby, opis, TTypModyfikacji::Dodano, QString(), false));
        fKolekcje.SetZmienionoINiezapisano(TTabele::Wydatki, true);
    } else {
        Dopisz(TTabele::Przychody, fKolekcje.Przychody(),
               std::make_unique<TPrzychod>(-1, plan.IdKategorii(), kwota, idKategoriiOszczednosci, data,
                                           idOsoby, opis, TTypModyfikacji::Dodano, false));
        fKolekcje.SetZmienionoINiezapisano(TTabele::Przychody, true);
    }
    // A planned expense of 300 moves -300 and a planned income of 300 moves +300.
    PrzesunPieniadze(oszczednosc, typ == 0 ? -kwota : kwota);
}

// ---- Expenses and incomes -------------------------------------------------------------
// An expense takes its amount from its entry (sign -1), an income adds it (+1).

namespace {

// Has no general body, only the two specialisations below, so use with another record type fails
// at linking.
template <class T> void PrzepiszPola(T& rekord, const T& dane);

// Copies the user's data but not the id or the change mark, so an edited record keeps its identity
// and the callers decide on the mark. A field added to the record has to be added here too, or
// edits would lose it.
template <> void PrzepiszPola(TWydatek& w, const TWydatek& d) {
    w.SetIdKategoriaWydatki(d.IdKategoriaWydatki());
    w.SetIle(d.Ile());
    w.SetIdKategoriaOszczednosci(d.IdKategoriaOszczednosci());
    w.SetData(d.Data());
    w.SetIdOsoba(d.IdOsoba());
    w.SetKomentarz(d.Komentarz());
    w.SetZalacznik(d.Zalacznik());
    w.SetZlecenieStale(d.ZlecenieStale());
}

// The same for an income, which has no attachment to copy.
template <> void PrzepiszPola(TPrzychod& p, const TPrzychod& d) {
    p.SetIdKategoriaPrzychody(d.IdKategoriaPrzychody());
    p.SetIle(d.Ile());
    p.SetIdKategoriaOszczednosci(d.IdKategoriaOszczednosci());
    p.SetData(d.Data());
    p.SetIdOsoba(d.IdOsoba());
    p.SetKomentarz(d.Komentarz());
    p.SetZlecenieStale(d.ZlecenieStale());
}

} // namespace

// Finds the paying entry before creating anything, so a refusal leaves the collections untouched.
// An expense of 80 comes with znak -1 and moves -80 on the entry. The given data is copied into a
// new record, and the pointer returned is to that record, not to the argument.
template <class T>
T* TJednostkaPracy::DodajTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, const T& dane,
                                    int32_t idOszczednosci, double znak) {
    TOszczednosc& oszczednosc = OszczednoscPlacaca(idOszczednosci, dane.IdKategoriaOszczednosci());
    Mnoznik(oszczednosc);
    auto nowy = std::make_unique<T>();
    PrzepiszPola(*nowy, dane);
    nowy->SetZmiany(TTypModyfikacji::Dodano);
    T& rekord = Dopisz(tabela, lista, std::move(nowy));
    PrzesunPieniadze(oszczednosc, znak * rekord.Ile());
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
    return &rekord;
}

template <class T>
void TJednostkaPracy::ZmienTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord,
                                      const T& dane, int32_t idOszczednosci,
                                      int32_t idOszczednosciDotychczasowej, double znak) {
    if (rekord.Zmiany() == TTypModyfikacji::Usunieto)
        throw EBlad(QStringLiteral("Usuniętej pozycji nie można już zmienić !!!"));
    TOszczednosc* dotychczasowa = nullptr;
    TOszczednosc* nowa = nullptr;
    // The transaction counts as moved when either the entry or its category differs.
    const bool przeniesiona = idOszczednosci != idOszczednosciDotychczasowej ||
                              dane.IdKategoriaOszczednosci() != rekord.IdKategoriaOszczednosci();
    // When only the comment, date or person changes, no savings entry is looked up, so such an
    // edit works even if the entry can no longer pay.
    if (przeniesiona || dane.Ile() != rekord.Ile()) {
        // Both entries are found before the first change, so a missing new entry cannot leave the
        // old amount already returned.
        dotychczasowa = &OszczednoscPlacaca(idOszczednosciDotychczasowej, rekord.IdKategoriaOszczednosci());
        nowa = &OszczednoscPlacaca(idOszczednosci, dane.IdKategoriaOszczednosci());
        Mnoznik(*dotychczasowa);
        Mnoznik(*nowa);
    }
    Zanotuj(tabela, lista, rekord, false);
    // The old amount has to be kept now, because PrzepiszPola overwrites it.
    const double dawnaKwota = rekord.Ile();
    PrzepiszPola(rekord, dane);
    if (rekord.Zmiany() != TTypModyfikacji::Dodano)
        rekord.SetZmiany(TTypModyfikacji::Zmieniono);
    if (dotychczasowa) {
        // The old amount is undone in full and the new one booked in full, which also works when
        // both pointers name the same entry. An expense raised from 100 to 130 gives +100 and then
        // -130, a net change of -30.
        PrzesunPieniadze(*dotychczasowa, -znak * dawnaKwota);
        PrzesunPieniadze(*nowa, znak * rekord.Ile());
    }
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
}

template <class T>
void TJednostkaPracy::UsunTransakcje(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, T& rekord,
                                     int32_t idOszczednosci, double znak) {
    // A record already deleted is left alone, so its amount is not given back twice.
    if (rekord.Zmiany() == TTypModyfikacji::Usunieto)
        return;
    TOszczednosc& oszczednosc = OszczednoscPlacaca(idOszczednosci, rekord.IdKategoriaOszczednosci());
    Mnoznik(oszczednosc);
    Zanotuj(tabela, lista, rekord, false);
    // The record stays in the list with the mark and is not erased, so references to it remain
    // valid.
    rekord.SetZmiany(TTypModyfikacji::Usunieto);
    // The sign is reversed: deleting an expense of 50 returns +50, deleting an income of 50 takes
    // 50 away.
    PrzesunPieniadze(oszczednosc, -znak * rekord.Ile());
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
}

TWydatek* TJednostkaPracy::DodajWydatek(const TWydatek& dane, int32_t idOszczednosci) {
    return DodajTransakcje(TTabele::Wydatki, fKolekcje.Wydatki(), dane, idOszczednosci, -1);
}

void TJednostkaPracy::ZmienWydatek(TWydatek& wydatek, const TWydatek& dane, int32_t idOszczednosci,
                                   int32_t idOszczednosciDotychczasowej) {
    ZmienTransakcje(TTabele::Wydatki, fKolekcje.Wydatki(), wydatek, dane, idOszczednosci,
                    idOszczednosciDotychczasowej, -1);
}

void TJednostkaPracy::UsunWydatek(TWydatek& wydatek, int32_t idOszczednosci) {
    UsunTransakcje(TTabele::Wydatki, fKolekcje.Wydatki(), wydatek, idOszczednosci, -1);
}

TPrzychod* TJednostkaPracy::DodajPrzychod(const TPrzychod& dane, int32_t idOszczednosci) {
    return DodajTransakcje(TTabele::Przychody, fKolekcje.Przychody(), dane, idOszczednosci, 1);
}

void TJednostkaPracy::ZmienPrzychod(TPrzychod& przychod, const TPrzychod& dane, int32_t idOszczednosci,
                                    int32_t idOszczednosciDotychczasowej) {
    ZmienTransakcje(TTabele::Przychody, fKolekcje.Przychody(), przychod, dane, idOszczednosci,
                    idOszczednosciDotychczasowej, 1);
}

void TJednostkaPracy::UsunPrzychod(TPrzychod& przychod, int32_t idOszczednosci) {
    UsunTransakcje(TTabele::Przychody, fKolekcje.Przychody(), przychod, idOszczednosci, 1);
}

// ---- Limits -------------------------------------------------------------------------------

TOgraniczenie* TJednostkaPracy::UstawOgraniczenie(int32_t idKategoriiWydatku, uint16_t rok, double maxMiesiac,
                                                  double maxRok) {
    // The category and the year together identify a limit, so a second call for the same pair
    // changes the existing record and does not add another.
    TOgraniczenie* ograniczenie = fKolekcje.PobierzOgraniczenieDlaIDKategoriiWydatku(idKategoriiWydatku, rok);
    auto& lista = fKolekcje.Ograniczenia();
    if (ograniczenie) {
        // Noted before the setters run, so that Wycofaj can bring back the earlier amounts.
        Zanotuj(TTabele::Ograniczenia, lista, *ograniczenie, false);
        ograniczenie->SetMaxMiesiac(maxMiesiac);
        ograniczenie->SetMaxRok(maxRok);
        if (ograniczenie->Zmiany() != TTypModyfikacji::Dodano)
            ograniczenie->SetZmiany(TTypModyfikacji::Zmieniono);
    } else {
        ograniczenie = &Dopisz(TTabele::Ograniczenia, lista,
                               std::make_unique<TOgraniczenie>(idKategoriiWydatku, maxMiesiac, maxRok, rok,
                                                               TTypModyfikacji::Dodano));
    }
    fKolekcje.SetZmienionoINiezapisanoOgraniczenia(true);
    return ograniczenie;
}

TOgraniczenie* TJednostkaPracy::UstawOgraniczenie(const QString& opisKategorii, uint16_t rok,
                                                  double maxMiesiac, double maxRok) {
    // The window's own lookup by description, then the category's id for a
    // new record.
    if (TOgraniczenie* ograniczenie = fKolekcje.PobierzOgraniczenieDlaKategoriiWydatku(opisKategorii, rok))
        return UstawOgraniczenie(ograniczenie->IdKategoriiWydatku(), rok, maxMiesiac, maxRok);
    // No limit was found under the description, so a new record is added directly, without a
    // second search by id.
    const int32_t id = fKolekcje.PobierzIDKategoriiPoOpisie(opisKategorii, TTabele::Kategorie_Wydatki);
    TOgraniczenie& ograniczenie =
        Dopisz(TTabele::Ograniczenia, fKolekcje.Ograniczenia(),
               std::make_unique<TOgraniczenie>(id, maxMiesiac, maxRok, rok, TTypModyfikacji::Dodano));
    fKolekcje.SetZmienionoINiezapisanoOgraniczenia(true);
    return &ograniczenie;
}

void TJednostkaPracy::ZaznaczZmianeOgraniczen() {
    // The flag has to be noted before it is set; the other way round true would be remembered, and
    // Wycofaj would leave a clean table marked as changed.
    ZanotujFlage(TTabele::Ograniczenia);
    fKolekcje.SetZmienionoINiezapisanoOgraniczenia(true);
}
