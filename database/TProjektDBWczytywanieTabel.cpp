/*
 * Fills the in-memory lists of fKolekcje from the SQLite tables, replacing what each list held
 * before. A loader asks for the table's query, empties the list, maps the described columns to
 * positions in the result, turns the rows into owned records and finally clears an unsaved-changes
 * flag; an exception on the way leaves that flag as it was. The savings loader leans on other data
 * in memory: it asks fKolekcje for category weights and adds up the loaded deposits. That sum
 * appears as one extra savings entry, which SetPokazujLokatyWOszczednosciach can also add or
 * remove later without a query.
 */
#include "TProjektDB.h"

#include "OpisyTabel.h"
#include "TCzytnikWierszySQLite.h"
#include "TKolekcjeDanych.h"

#include <algorithm>

// One reader per table besides the expenses and incomes: each streams its
// query's rows straight into records, columns looked up once per query.

void TProjektDB::WczytajOszczednosci() {
    // Savings categories and deposits have to be in memory before this runs: the weight of a
    // record and the sum of the deposits are taken from fKolekcje, not from the rows read here.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Oszczednosci));
    auto& lista = fKolekcje->Oszczednosci();
    // Emptied only once the query object exists, so an exception while it is made leaves the old
    // savings in place. One thrown later, in the row loop, leaves the rows read up to then.
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOszczednosci());
    const auto& o = OpisOszczednosci();
    // Two steps lead to a value: o.Ile is the column's place in the description, and k turns that
    // place into the column's position in the result. The code below therefore does not depend on
    // the order in which the query returns its columns.
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        const int32_t kategoria = w.Int(k[o.IdKategoriaOszczednosci]);
        // The bounds passed to WZakresie are exactly the range of uint8_t, so a number within them
        // survives the cast. Without them 256 would silently become 0.
        auto oszczednosc = std::make_unique<TOszczednosc>(
            w.Int(k[o.Id]), kategoria, w.Real(k[o.Ile]), w.Data(k[o.Data]), w.Tekst(k[o.Komentarz]),
            static_cast<uint8_t>(w.WZakresie(k[o.TypOszczednosci], 0, UINT8_MAX)), TTypModyfikacji::BezZmian);
        // The weight belongs to the category and not to the savings row, so it is looked up by the
        // category's id. It is a copy: a weight changed later in the category does not reach this
        // record by itself.
        oszczednosc->SetWagaIdKatOszczednosci(
            fKolekcje->PobierzWageKategoriiPoID(kategoria, TTabele::Kategorie_Oszczednosci));
        lista.push_back(std::move(oszczednosc));
    }
    // Clearing the list also removed the entry that sums up the deposits. Passing the current
    // setting back in rebuilds it, and doing so after the loop puts it behind the rows of the
    // table.
    SetPokazujLokatyWOszczednosciach(fPokazujLokatyWOszczednosciach);
    fKolekcje->SetZmienionoINiezapisanoOszczednosci(false);
}

void TProjektDB::WczytajOsoby() {
    // Usuniety is copied into the record and not used to skip the row, so code that walks this
    // list has to test it when it wants current persons only.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Osoby));
    auto& lista = fKolekcje->Osoby();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOsoby());
    const auto& o = OpisOsob();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TOsoba>(w.Int(k[o.Id]), w.Tekst(k[o.Imie]), w.Tekst(k[o.Nazwisko]),
                                                 w.Tekst(k[o.Pseudonim]), w.Tekst(k[o.Adres]),
                                                 w.Tekst(k[o.Telefon]), w.Bool(k[o.Usuniety]),
                                                 TTypModyfikacji::BezZmian, w.Waga(k[o.Waga])));
    // Reached only when every row was converted. After an exception the flag keeps its earlier
    // value, though the list has already been emptied and partly refilled.
    fKolekcje->SetZmienionoINiezapisanoOsoby(false);
}

void TProjektDB::WczytajKategorieWydatkow() {
    // Expenses refer to these records by id, and the save refuses an expense whose category it
    // cannot find in this list, so the list has to be loaded before expenses are saved.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Wydatki));
    auto& lista = fKolekcje->KategorieWydatki();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategorieWydatkow());
    const auto& o = OpisKategoriiWydatkow();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaWydatki>(w.Int(k[o.Id]), w.Tekst(k[o.Opis]),
                                                            w.Bool(k[o.Usuniety]), TTypModyfikacji::BezZmian,
                                                            w.Waga(k[o.Waga])));
    fKolekcje->SetZmienionoINiezapisanoKategorieWydatki(false);
}

void TProjektDB::WczytajKategoriePrzychodow() {
    // Plays for incomes the part that the previous loader plays for expenses. The two kinds of
    // category live in separate lists, so an id is meaningful only together with its kind.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Przychody));
    auto& lista = fKolekcje->KategoriePrzychody();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategoriePrzychodow());
    const auto& o = OpisKategoriiPrzychodow();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaPrzychody>(w.Int(k[o.Id]), w.Tekst(k[o.Opis]),
                                                              w.Bool(k[o.Usuniety]),
                                                              TTypModyfikacji::BezZmian, w.Waga(k[o.Waga])));
    fKolekcje->SetZmienionoINiezapisanoKategoriePrzychody(false);
}

void TProjektDB::WczytajKategorieOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Oszczednosci));
    auto& lista = fKolekcje->KategorieOszczednosci();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategorieOszczednosci());
    const auto& o = OpisKategoriiOszczednosci();
    const std::vector<int> k = w.Kolumny(o);
    // Amounts kept per category id, outside the category records. They survive lista.clear(),
    // which destroys the records themselves.
    auto& zyski = fKolekcje->ZyskiZLokatDoDodaniaJakoPrzychod();
    for (; !w.Koniec(); w.Nastepny()) {
        auto kategoria = std::make_unique<TKategoriaOszczednosci>(
            w.Int(k[o.Id]), w.Tekst(k[o.Opis]), w.Bool(k[o.Usuniety]), w.Bool(k[o.MoznaZaplacic]),
            w.Bool(k[o.Dlug]), TTypModyfikacji::BezZmian, w.Waga(k[o.Waga]));
        // Only a category not yet in the map starts at zero. If category 5 already has 12.5
        // waiting, a reload keeps the 12.5, while a category 6 seen for the first time gets 0.0.
        // Inserting without the test would wipe the waiting amount at each reload.
        if (!zyski.contains(kategoria->Id()))
            zyski.insert(kategoria->Id(), 0.0);
        lista.push_back(std::move(kategoria));
    }
    fKolekcje->SetZmienionoINiezapisanoKategorieOszczednosci(false);
}

void TProjektDB::WczytajHistoriePrzelewow() {
    // Both ends of a transfer are kept as plain category ids and are not resolved here, so this
    // table can be loaded before or after the savings categories.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HistoriaPrzelewow));
    auto& lista = fKolekcje->HistoriaPrzelewow();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameHistoriaPrzelewowOszczednosci());
    const auto& o = OpisHistoriiPrzelewow();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<THistoriaPrzelewu>(
            w.Int(k[o.Id]), w.Real(k[o.Ile]), w.Int(k[o.IdKategoriaOszczednosciFrom]),
            w.Int(k[o.IdKategoriaOszczednosciTo]), w.Data(k[o.Data]), w.Tekst(k[o.Komentarz]),
            TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoHistoriePrzelewow(false);
}

void TProjektDB::WczytajStanyOszczednosci() {
    // The save adds balance rows straight to the database when money has moved, without creating
    // records for them. They get into this list only by loading the table again, which the save
    // asks for at its end.
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::StanyOszczednosci));
    auto& lista = fKolekcje->StanyOszczednosci();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameStanOszczednosci());
    const auto& o = OpisStanowOszczednosci();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TStanOszczednosci>(w.Int(k[o.Id]), w.Real(k[o.Stan]),
                                                            w.Data(k[o.Data]), TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoStanyOszczednosci(false);
}

void TProjektDB::WczytajZleceniaStale(TTabele tabela) {
    // Any value other than ZleceniaStaleWydatki counts as incomes, both for the list filled and
    // for the flag cleared at the end.
    const bool wydatki = tabela == TTabele::ZleceniaStaleWydatki;
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(tabela));
    auto& lista = wydatki ? fKolekcje->ZleceniaStaleWydatki() : fKolekcje->ZleceniaStalePrzychody();
    lista.clear();
    // The table name given to the reader and the column description are the same for both kinds;
    // the text of the query is the one thing that differs in what is read.
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameZleceniaStale());
    const auto& o = OpisZlecenStalych();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        // Built empty and filled through setters, with no change state passed, so the record keeps
        // the state its default constructor gives it.
        auto zlecenie = std::make_unique<TZlecenieStale>();
        zlecenie->SetId(w.Int(k[o.Id]));
        zlecenie->SetIdKategorii(w.Int(k[o.IdKategorii]));
        zlecenie->SetIdOszczednosci(w.Int(k[o.IdOszczednosci]));
        zlecenie->SetNazwa(w.Tekst(k[o.Nazwa]));
        zlecenie->SetKwota(w.Real(k[o.Kwota]));
        // The limits are those of int8_t and not a list of the enum's constants, so a number
        // without a constant of its own can still arrive here.
        zlecenie->SetCzestotliwosc(
            static_cast<TCzestotliwosc>(w.WZakresie(k[o.Czestotliwosc], INT8_MIN, INT8_MAX)));
        zlecenie->SetTypZleceniaStalego(
            static_cast<int8_t>(w.WZakresie(k[o.TypZleceniaStalego], INT8_MIN, INT8_MAX)));
        zlecenie->SetData(w.Data(k[o.Data]));
        zlecenie->SetAktywne(w.Bool(k[o.Aktywne]));
        lista.push_back(std::move(zlecenie));
    }
    // The two lists have separate flags. Clearing only the one just loaded keeps unsaved changes
    // of the other kind marked.
    if (wydatki)
        fKolekcje->SetZmienionoINiezapisanoZleceniaStaleWydatki(false);
    else
        fKolekcje->SetZmienionoINiezapisanoZleceniaStalePrzychody(false);
}

void TProjektDB::WczytajHistorieZlecenStalych() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HistoriaZlecenStalychWydatki));
    auto& lista = fKolekcje->HistoriaZlecenStalych();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameHistoriaZlecenStalych());
    const auto& o = OpisHistoriiZlecenStalych();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        // The same type serves for an order and for one execution of it. Here the comment, the
        // person and the order's id are filled in, while the name and the active mark stay at
        // their defaults.
        auto wykonanie = std::make_unique<TZlecenieStale>();
        wykonanie->SetId(w.Int(k[o.Id]));
        wykonanie->SetIdKategorii(w.Int(k[o.IdKategorii]));
        // Kept apart from the record's own id set above: several executions can carry the same
        // order id.
        wykonanie->SetIdZleceniaStalego(w.Int(k[o.IdZleceniaStalego]));
        wykonanie->SetIdOszczednosci(w.Int(k[o.IdOszczednosci]));
        wykonanie->SetKwota(w.Real(k[o.Kwota]));
        wykonanie->SetCzestotliwosc(
            static_cast<TCzestotliwosc>(w.WZakresie(k[o.Czestotliwosc], INT8_MIN, INT8_MAX)));
        wykonanie->SetTypZleceniaStalego(
            static_cast<int8_t>(w.WZakresie(k[o.TypZleceniaStalego], INT8_MIN, INT8_MAX)));
        wykonanie->SetData(w.Data(k[o.Data]));
        wykonanie->SetKomentarz(w.Tekst(k[o.Komentarz]));
        wykonanie->SetIdOsoba(w.Int(k[o.IdOsoba]));
        lista.push_back(std::move(wykonanie));
    }
    fKolekcje->SetZmienionoINiezapisanoHistorieZlecenStalych(false);
}

void TProjektDB::WczytajPlany() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Plany));
    auto& lista = fKolekcje->Plany();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNamePlany());
    const auto& o = OpisPlanow();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        // The plan type is checked against the whole range of int8_t, -128 to 127, before it is
        // narrowed; 200 would otherwise turn into -56.
        auto plan = std::make_unique<TPlan>(
            w.Int(k[o.Id]), w.Tekst(k[o.Nazwa]), w.Int(k[o.IdKategorii]), w.Real(k[o.Kwota]),
            w.Data(k[o.Data]), w.Tekst(k[o.Komentarz]), TTypModyfikacji::BezZmian,
            static_cast<int8_t>(w.WZakresie(k[o.TypPlanu], INT8_MIN, INT8_MAX)));
        // These two marks are not constructor arguments, so they have to be set before the plan is
        // moved into the list and the local pointer becomes null.
        plan->SetWykonany(w.Bool(k[o.Wykonany]));
        plan->SetDodanyDoKolekcji(w.Bool(k[o.DodanyDoKolekcji]));
        lista.push_back(std::move(plan));
    }
    fKolekcje->SetZmienionoINiezapisanoPlany(false);
}

void TProjektDB::WczytajOgraniczenia() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Ograniczenia));
    auto& lista = fKolekcje->Ograniczenia();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOgraniczenia());
    const auto& o = OpisOgraniczen();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        // The year is narrowed to 16 unsigned bits, hence the limits 0 and 65535. The id is not
        // among the constructor's arguments.
        auto ograniczenie = std::make_unique<TOgraniczenie>(
            w.Int(k[o.IdKategoriiWydatku]), w.Real(k[o.MaxMiesiac]), w.Real(k[o.MaxRok]),
            static_cast<uint16_t>(w.WZakresie(k[o.RokOgraniczenia], 0, UINT16_MAX)),
            TTypModyfikacji::BezZmian);
        // A later UPDATE or DELETE addresses the row by this id, so a limit left without it could
        // not be matched to its row.
        ograniczenie->SetId(w.Int(k[o.Id]));
        ograniczenie->SetData(w.Data(k[o.Data]));
        lista.push_back(std::move(ograniczenie));
    }
    fKolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
}

void TProjektDB::WczytajLokaty() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Lokaty));
    auto& lista = fKolekcje->Lokaty();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameLokaty());
    const auto& o = OpisLokat();
    const std::vector<int> k = w.Kolumny(o);
    // DateOf drops the time of day, so a deposit starts on a whole day. The length and its unit
    // are separate numbers and mean something only together: 3 may be days or months.
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TLokata>(
            w.Int(k[o.Id]), w.Tekst(k[o.Nazwa]), w.Real(k[o.Kwota]), DateOf(w.Data(k[o.DataRozpoczecia])),
            static_cast<uint16_t>(w.WZakresie(k[o.OkresLokaty], 0, UINT16_MAX)),
            static_cast<TJednostkaOkresu>(w.WZakresie(k[o.JednostkaLokaty], INT8_MIN, INT8_MAX)),
            w.Int(k[o.IdHarmonogramLokaty]), w.Bool(k[o.Aktywna]), TTypModyfikacji::BezZmian));
    // Nothing here refreshes the deposit entry among the savings. It keeps its old sum until the
    // savings are loaded again or SetPokazujLokatyWOszczednosciach is called.
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}

void TProjektDB::WczytajHarmonogramyLokat() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HarmonogramyLokatBankowych));
    auto& lista = fKolekcje->HarmonogramyLokatBankowych();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameHarmonogramyLokat());
    const auto& o = OpisHarmonogramowLokat();
    const std::vector<int> k = w.Kolumny(o);
    for (; !w.Koniec(); w.Nastepny()) {
        auto h = std::make_unique<THarmonogramLokatyBankowej>();
        h->SetId(w.Int(k[o.Id]));
        h->SetNazwaHarmonogramu(w.Tekst(k[o.Nazwa]));
        h->SetBank(w.Tekst(k[o.Bank]));
        // UINT32_MAX is above the largest int32_t, so this value must be read through WZakresie;
        // w.Int would not cover the upper half of the range.
        h->SetOkresDepozytu(static_cast<uint32_t>(w.WZakresie(k[o.OkresDepozytu], 0, UINT32_MAX)));
        h->SetOprocentowanieStaleWCalymOkresieLokaty(w.Bool(k[o.OprocentowanieStaleWCalymOkresieLokaty]));
        h->SetWymaganeKontoOsobisteWTymBanku(w.Bool(k[o.WymaganeKontoOsobisteWTymBanku]));
        h->SetMozliwoscWczesniejszegoZerwaniaLokaty(w.Bool(k[o.MozliwoscWczesniejszegoZerwaniaLokaty]));
        h->SetWarunkiWczesniejszegoZerwaniaLokaty(w.Tekst(k[o.WarunkiWczesniejszegoZerwaniaLokaty]));
        h->SetPozostaleInformacje(w.Tekst(k[o.PozostaleInformacje]));
        h->SetDataDodaniaModyfikacji(w.Data(k[o.DataDodania]));
        h->SetJednostkaDepozytu(
            static_cast<TJednostkaOkresu>(w.WZakresie(k[o.JednostkaDepozytu], INT8_MIN, INT8_MAX)));
        h->SetKapitalizacja(static_cast<TKapitalizacja>(w.WZakresie(k[o.Kapitalizacja], INT8_MIN, INT8_MAX)));
        h->SetOprocentowanieWSkaliRoku(w.Real(k[o.OprocentowanieWSkaliRoku]));
        h->SetKwotaMinimalna(w.Real(k[o.KwotaMinimalna]));
        h->SetKwotaMaksymalna(w.Real(k[o.KwotaMaksymalna]));
        h->SetHarmonogramDodanyPrzezUzytkownika(w.Bool(k[o.HarmonogramDodanyPrzezUzytkownika]));
        // Set after the other setters, so that the record ends up as unchanged whatever they did
        // to its state.
        h->SetZmiany(TTypModyfikacji::BezZmian);
        lista.push_back(std::move(h));
    }
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}
// ---- Deposits shown as savings -----------------------------------------------------

void TProjektDB::SetPokazujLokatyWOszczednosciach(bool wartosc) {
    fPokazujLokatyWOszczednosciach = wartosc;
    // Without collections there is no list to put the entry in, so the setting falls back to false
    // and the request is forgotten, not kept for later.
    if (!fKolekcje) {
        fPokazujLokatyWOszczednosciach = false;
        return;
    }
    auto& oszczednosci = fKolekcje->Oszczednosci();
    // The entry is recognised by its mark and not by id or position. Null elements are skipped.
    const auto wpis = std::find_if(oszczednosci.begin(), oszczednosci.end(),
                                   [](const auto& o) { return o && o->OszczednoscZTabeliLokaty(); });
    // The old entry goes first in either case. This keeps the list at one such entry at most:
    // calling with true twice replaces it, with a fresh sum, instead of adding a second.
    if (wpis != oszczednosci.end())
        oszczednosci.erase(wpis);
    if (!fPokazujLokatyWOszczednosciach)
        return;

    double suma = 0;
    // Counts deposits that are active, not finished and not marked for deletion. With active ones
    // of 1000 and 500 and a finished one of 200 the sum is 1500. When none qualifies the entry is
    // still added, with 0.
    for (const auto& lokata : fKolekcje->Lokaty())
        if (lokata && lokata->Aktywna() && !lokata->Zakonczona() &&
            lokata->Zmiany() != TTypModyfikacji::Usunieto)
            suma += lokata->Kwota();
    auto lokaty = std::make_unique<TOszczednosc>();
    lokaty->SetIdKategoriaOszczednosci(-1000);
    lokaty->SetIle(suma);
    lokaty->SetData(Now());
    // The largest int32_t, so no category weight can exceed it and an ascending sort by weight
    // puts this entry last.
    lokaty->SetWagaIdKatOszczednosci(2147483647);
    // Without this mark the next call would not find the entry and would add another beside it.
    lokaty->SetOszczednoscZTabeliLokaty(true);
    lokaty->SetKomentarz(
        QStringLiteral("<a href=\"https://www.bankier.pl/smart/ranking-lokat\">Ranking lokat bankowych</a>"));
    oszczednosci.push_back(std::move(lokaty));
}
