#include "TProjektDB.h"

#include "TCzytnikWierszySQLite.h"
#include "TKolekcjeDanych.h"

#include <algorithm>

// One reader per table besides the expenses and incomes: each streams its
// query's rows straight into records, columns looked up once per query.

void TProjektDB::WczytajOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Oszczednosci));
    auto& lista = fKolekcje->Oszczednosci();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOszczednosci());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriaOszczednosci"),
              kIle = w.Kolumna("Ile"), kData = w.Kolumna("Data"), kKomentarz = w.Kolumna("Komentarz"),
              kTyp = w.Kolumna("TypOszczednosci");
    for (; !w.Koniec(); w.Nastepny()) {
        const int32_t kategoria = w.Int(kKategoria);
        auto oszczednosc = std::make_unique<TOszczednosc>(
            w.Int(kId), kategoria, w.Real(kIle), w.Data(kData), w.Tekst(kKomentarz),
            static_cast<uint8_t>(w.WZakresie(kTyp, 0, UINT8_MAX)), TTypModyfikacji::BezZmian);
        oszczednosc->SetWagaIdKatOszczednosci(
            fKolekcje->PobierzWageKategoriiPoID(kategoria, TTabele::Kategorie_Oszczednosci));
        lista.push_back(std::move(oszczednosc));
    }
    SetPokazujLokatyWOszczednosciach(fPokazujLokatyWOszczednosciach);
    fKolekcje->SetZmienionoINiezapisanoOszczednosci(false);
}

void TProjektDB::WczytajOsoby() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Osoby));
    auto& lista = fKolekcje->Osoby();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOsoby());
    const int kId = w.Kolumna("Id"), kImie = w.Kolumna("Imie"), kNazwisko = w.Kolumna("Nazwisko"),
              kPseudonim = w.Kolumna("Pseudonim"), kAdres = w.Kolumna("Adres"),
              kTelefon = w.Kolumna("Telefon"), kWaga = w.Kolumna("Waga"), kUsuniety = w.Kolumna("Usuniety");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TOsoba>(
            w.Int(kId), w.Tekst(kImie), w.Tekst(kNazwisko), w.Tekst(kPseudonim), w.Tekst(kAdres),
            w.Tekst(kTelefon), w.Bool(kUsuniety), TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoOsoby(false);
}

void TProjektDB::WczytajKategorieWydatkow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Wydatki));
    auto& lista = fKolekcje->KategorieWydatki();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategorieWydatkow());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kWaga = w.Kolumna("Waga");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaWydatki>(w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety),
                                                            TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategorieWydatki(false);
}

void TProjektDB::WczytajKategoriePrzychodow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Przychody));
    auto& lista = fKolekcje->KategoriePrzychody();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategoriePrzychodow());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kWaga = w.Kolumna("Waga");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaPrzychody>(w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety),
                                                              TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategoriePrzychody(false);
}

void TProjektDB::WczytajKategorieOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Oszczednosci));
    auto& lista = fKolekcje->KategorieOszczednosci();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameKategorieOszczednosci());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kMoznaZaplacic = w.Kolumna("MoznaZaplacic"), kDlug = w.Kolumna("Dlug"),
              kWaga = w.Kolumna("Waga");
    auto& zyski = fKolekcje->ZyskiZLokatDoDodaniaJakoPrzychod();
    for (; !w.Koniec(); w.Nastepny()) {
        auto kategoria = std::make_unique<TKategoriaOszczednosci>(
            w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety), w.Bool(kMoznaZaplacic), w.Bool(kDlug),
            TTypModyfikacji::BezZmian, w.Waga(kWaga));
        if (!zyski.contains(kategoria->Id()))
            zyski.insert(kategoria->Id(), 0.0);
        lista.push_back(std::move(kategoria));
    }
    fKolekcje->SetZmienionoINiezapisanoKategorieOszczednosci(false);
}

void TProjektDB::WczytajHistoriePrzelewow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HistoriaPrzelewow));
    auto& lista = fKolekcje->HistoriaPrzelewow();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameHistoriaPrzelewowOszczednosci());
    const int kId = w.Kolumna("Id"), kIle = w.Kolumna("Ile"), kZ = w.Kolumna("IdKategoriaOszczednosciFrom"),
              kNa = w.Kolumna("IdKategoriaOszczednosciTo"), kData = w.Kolumna("Data"),
              kKomentarz = w.Kolumna("Komentarz");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<THistoriaPrzelewu>(w.Int(kId), w.Real(kIle), w.Int(kZ), w.Int(kNa),
                                                            w.Data(kData), w.Tekst(kKomentarz),
                                                            TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoHistoriePrzelewow(false);
}

void TProjektDB::WczytajStanyOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::StanyOszczednosci));
    auto& lista = fKolekcje->StanyOszczednosci();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameStanOszczednosci());
    const int kId = w.Kolumna("Id"), kStan = w.Kolumna("Stan"), kData = w.Kolumna("Data");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TStanOszczednosci>(w.Int(kId), w.Real(kStan), w.Data(kData),
                                                            TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoStanyOszczednosci(false);
}

void TProjektDB::WczytajZleceniaStale(TTabele tabela) {
    const bool wydatki = tabela == TTabele::ZleceniaStaleWydatki;
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(tabela));
    auto& lista = wydatki ? fKolekcje->ZleceniaStaleWydatki() : fKolekcje->ZleceniaStalePrzychody();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameZleceniaStale());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategorii"),
              kOszczednosc = w.Kolumna("IdOszczednosci"), kNazwa = w.Kolumna("Nazwa"),
              kKwota = w.Kolumna("Kwota"), kCzestotliwosc = w.Kolumna("Czestotliwosc"),
              kTyp = w.Kolumna("TypZleceniaStalego"), kData = w.Kolumna("Data"),
              kAktywne = w.Kolumna("Aktywne");
    for (; !w.Koniec(); w.Nastepny()) {
        auto zlecenie = std::make_unique<TZlecenieStale>();
        zlecenie->SetId(w.Int(kId));
        zlecenie->SetIdKategorii(w.Int(kKategoria));
        zlecenie->SetIdOszczednosci(w.Int(kOszczednosc));
        zlecenie->SetNazwa(w.Tekst(kNazwa));
        zlecenie->SetKwota(w.Real(kKwota));
        zlecenie->SetCzestotliwosc(
            static_cast<TCzestotliwosc>(w.WZakresie(kCzestotliwosc, INT8_MIN, INT8_MAX)));
        zlecenie->SetTypZleceniaStalego(static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        zlecenie->SetData(w.Data(kData));
        zlecenie->SetAktywne(w.Bool(kAktywne));
        lista.push_back(std::move(zlecenie));
    }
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
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategorii"),
              kZlecenie = w.Kolumna("IdZleceniaStalego"), kOszczednosc = w.Kolumna("IdOszczednosci"),
              kKwota = w.Kolumna("Kwota"), kCzestotliwosc = w.Kolumna("Czestotliwosc"),
              kTyp = w.Kolumna("TypZleceniaStalego"), kData = w.Kolumna("Data"),
              kKomentarz = w.Kolumna("Komentarz"), kOsoba = w.Kolumna("IdOsoba");
    for (; !w.Koniec(); w.Nastepny()) {
        auto wykonanie = std::make_unique<TZlecenieStale>();
        wykonanie->SetId(w.Int(kId));
        wykonanie->SetIdKategorii(w.Int(kKategoria));
        wykonanie->SetIdZleceniaStalego(w.Int(kZlecenie));
        wykonanie->SetIdOszczednosci(w.Int(kOszczednosc));
        wykonanie->SetKwota(w.Real(kKwota));
        wykonanie->SetCzestotliwosc(
            static_cast<TCzestotliwosc>(w.WZakresie(kCzestotliwosc, INT8_MIN, INT8_MAX)));
        wykonanie->SetTypZleceniaStalego(static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        wykonanie->SetData(w.Data(kData));
        wykonanie->SetKomentarz(w.Tekst(kKomentarz));
        wykonanie->SetIdOsoba(w.Int(kOsoba));
        lista.push_back(std::move(wykonanie));
    }
    fKolekcje->SetZmienionoINiezapisanoHistorieZlecenStalych(false);
}

void TProjektDB::WczytajPlany() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Plany));
    auto& lista = fKolekcje->Plany();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNamePlany());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kKwota = w.Kolumna("Kwota"),
              kKategoria = w.Kolumna("IdKategorii"), kWykonany = w.Kolumna("Wykonany"),
              kDodany = w.Kolumna("DodanyDoKolekcji"), kTyp = w.Kolumna("TypPlanu"),
              kData = w.Kolumna("Data"), kKomentarz = w.Kolumna("Komentarz");
    for (; !w.Koniec(); w.Nastepny()) {
        auto plan = std::make_unique<TPlan>(w.Int(kId), w.Tekst(kNazwa), w.Int(kKategoria), w.Real(kKwota),
                                            w.Data(kData), w.Tekst(kKomentarz), TTypModyfikacji::BezZmian,
                                            static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        plan->SetWykonany(w.Bool(kWykonany));
        plan->SetDodanyDoKolekcji(w.Bool(kDodany));
        lista.push_back(std::move(plan));
    }
    fKolekcje->SetZmienionoINiezapisanoPlany(false);
}

void TProjektDB::WczytajOgraniczenia() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Ograniczenia));
    auto& lista = fKolekcje->Ograniczenia();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameOgraniczenia());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriiWydatku"),
              kMiesiac = w.Kolumna("MaxMiesiac"), kRok = w.Kolumna("MaxRok"), kData = w.Kolumna("Data"),
              kRokOgraniczenia = w.Kolumna("RokOgraniczenia");
    for (; !w.Koniec(); w.Nastepny()) {
        auto ograniczenie = std::make_unique<TOgraniczenie>(
            w.Int(kKategoria), w.Real(kMiesiac), w.Real(kRok),
            static_cast<uint16_t>(w.WZakresie(kRokOgraniczenia, 0, UINT16_MAX)), TTypModyfikacji::BezZmian);
        ograniczenie->SetId(w.Int(kId));
        ograniczenie->SetData(w.Data(kData));
        lista.push_back(std::move(ograniczenie));
    }
    fKolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
}

void TProjektDB::WczytajLokaty() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Lokaty));
    auto& lista = fKolekcje->Lokaty();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameLokaty());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kKwota = w.Kolumna("Kwota"),
              kStart = w.Kolumna("DataRozpoczecia"), kOkres = w.Kolumna("OkresLokaty"),
              kJednostka = w.Kolumna("JednostkaLokaty"), kHarmonogram = w.Kolumna("IdHarmonogramLokaty"),
              kAktywna = w.Kolumna("Aktywna");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TLokata>(
            w.Int(kId), w.Tekst(kNazwa), w.Real(kKwota), DateOf(w.Data(kStart)),
            static_cast<uint16_t>(w.WZakresie(kOkres, 0, UINT16_MAX)),
            static_cast<TJednostkaOkresu>(w.WZakresie(kJednostka, INT8_MIN, INT8_MAX)), w.Int(kHarmonogram),
            w.Bool(kAktywna), TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}

void TProjektDB::WczytajHarmonogramyLokat() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HarmonogramyLokatBankowych));
    auto& lista = fKolekcje->HarmonogramyLokatBankowych();
    lista.clear();
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameHarmonogramyLokat());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kBank = w.Kolumna("Bank"),
              kOkres = w.Kolumna("OkresDepozytu"),
              kStale = w.Kolumna("OprocentowanieStaleWCalymOkresieLokaty"),
              kKonto = w.Kolumna("WymaganeKontoOsobisteWTymBanku"),
              kZerwanie = w.Kolumna("MozliwoscWczesniejszegoZerwaniaLokaty"),
              kWarunki = w.Kolumna("WarunkiWczesniejszegoZerwaniaLokaty"),
              kInformacje = w.Kolumna("PozostaleInformacje"), kData = w.Kolumna("DataDodania"),
              kJednostka = w.Kolumna("JednostkaDepozytu"), kKapitalizacja = w.Kolumna("Kapitalizacja"),
              kOprocentowanie = w.Kolumna("OprocentowanieWSkaliRoku"), kMin = w.Kolumna("KwotaMinimalna"),
              kMax = w.Kolumna("KwotaMaksymalna"),
              kUzytkownika = w.Kolumna("HarmonogramDodanyPrzezUzytkownika");
    for (; !w.Koniec(); w.Nastepny()) {
        auto h = std::make_unique<THarmonogramLokatyBankowej>();
        h->SetId(w.Int(kId));
        h->SetNazwaHarmonogramu(w.Tekst(kNazwa));
        h->SetBank(w.Tekst(kBank));
        h->SetOkresDepozytu(static_cast<uint32_t>(w.WZakresie(kOkres, 0, UINT32_MAX)));
        h->SetOprocentowanieStaleWCalymOkresieLokaty(w.Bool(kStale));
        h->SetWymaganeKontoOsobisteWTymBanku(w.Bool(kKonto));
        h->SetMozliwoscWczesniejszegoZerwaniaLokaty(w.Bool(kZerwanie));
        h->SetWarunkiWczesniejszegoZerwaniaLokaty(w.Tekst(kWarunki));
        h->SetPozostaleInformacje(w.Tekst(kInformacje));
        h->SetDataDodaniaModyfikacji(w.Data(kData));
        h->SetJednostkaDepozytu(static_cast<TJednostkaOkresu>(w.WZakresie(kJednostka, INT8_MIN, INT8_MAX)));
        h->SetKapitalizacja(static_cast<TKapitalizacja>(w.WZakresie(kKapitalizacja, INT8_MIN, INT8_MAX)));
        h->SetOprocentowanieWSkaliRoku(w.Real(kOprocentowanie));
        h->SetKwotaMinimalna(w.Real(kMin));
        h->SetKwotaMaksymalna(w.Real(kMax));
        h->SetHarmonogramDodanyPrzezUzytkownika(w.Bool(kUzytkownika));
        h->SetZmiany(TTypModyfikacji::BezZmian);
        lista.push_back(std::move(h));
    }
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}
// ---- Deposits shown as savings -----------------------------------------------------

void TProjektDB::SetPokazujLokatyWOszczednosciach(bool wartosc) {
    fPokazujLokatyWOszczednosciach = wartosc;
    if (!fKolekcje) {
        fPokazujLokatyWOszczednosciach = false;
        return;
    }
    auto& oszczednosci = fKolekcje->Oszczednosci();
    const auto wpis = std::find_if(oszczednosci.begin(), oszczednosci.end(),
                                   [](const auto& o) { return o && o->OszczednoscZTabeliLokaty(); });
    if (wpis != oszczednosci.end())
        oszczednosci.erase(wpis);
    if (!fPokazujLokatyWOszczednosciach)
        return;

    double suma = 0;
    for (const auto& lokata : fKolekcje->Lokaty())
        if (lokata && lokata->Aktywna() && !lokata->Zakonczona() &&
            lokata->Zmiany() != TTypModyfikacji::Usunieto)
            suma += lokata->Kwota();
    auto lokaty = std::make_unique<TOszczednosc>();
    lokaty->SetIdKategoriaOszczednosci(-1000);
    lokaty->SetIle(suma);
    lokaty->SetData(Now());
    lokaty->SetWagaIdKatOszczednosci(2147483647);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    lokaty->SetKomentarz(
        QStringLiteral("<a href=\"https://www.bankier.pl/smart/ranking-lokat\">Ranking lokat bankowych</a>"));
    oszczednosci.push_back(std::move(lokaty));
}
