// Date, month and year queries.
//
// The month and year queries run over lists of up to a million records, so
// they work on the integer year * 12 + month of each record and make the
// month key text only once per distinct month. Records of one month share one
// key, and keys of different months differ, so the results are those of a
// walk that compares the texts of every record.

#include "DlaKazdejDaty.h"
#include "SortowanieRekordow.h"
#include "TKolekcjeDanych.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int BrakMiesiaca = -1;

// year * 12 + month - 1 of a date, or BrakMiesiaca when the date has no month
// key.
int NumerMiesiaca(TDateTime data) {
    if (!IsValidDateTime(data))
        return BrakMiesiaca;
    int y = 0, m = 0, d = 0;
    DecodeDate(data, y, m, d);
    return y * 12 + m - 1;
}

// Calendar fields of dates walked mostly in date order. Decoding a date costs
// more than the walk itself, so the last month's span is kept: a date more than
// a second inside it belongs to it whatever rounding the decoding applies.
class TKalendarz {
public:
    // Month number as NumerMiesiaca gives it.
    int Miesiac(TDateTime data) {
        if (data > fOd && data < fDo)
            return fNumer;
        fNumer = NumerMiesiaca(data);
        fOd = fDo = 0;
        if (fNumer != BrakMiesiaca) {
            const int y = fNumer / 12, m = fNumer % 12 + 1;
            const double poczatek = DayNumber(y, m, 1);
            // Day numbers below 1 count the time of day the other way round;
            // those rare dates are always decoded.
            if (poczatek >= 1) {
                fOd = poczatek + OneSecond;
                fDo = (m == 12 ? DayNumber(y + 1, 1, 1) : DayNumber(y, m + 1, 1)) - OneSecond;
            }
        }
        return fNumer;
    }

private:
    int fNumer = BrakMiesiaca;
    double fOd = 0;
    double fDo = 0;
};

// Collects month keys in the order offered, each once, skipping the empty key.
class TZbieraczMiesiecy {
public:
    void Dodaj(TDateTime data, int numer) {
        if (numer == BrakMiesiaca || numer == fOstatni)
            return;
        fOstatni = numer;
        const size_t indeks = static_cast<size_t>(numer);
        if (indeks >= fWidziane.size())
            fWidziane.resize(indeks + 1, false);
        if (fWidziane[indeks])
            return;
        fWidziane[indeks] = true;
        DodajUnikalnyTekstDoListy(PobierzNazweMiesiaca(data), &fWynik);
    }
    QStringList& Wynik() { return fWynik; }

private:
    QStringList fWynik;
    std::vector<bool> fWidziane;
    int fOstatni = BrakMiesiaca;
};

// A record's Rok is the year of its date and its Miesiac the key of the
// date's month; a date without a key offers nothing.
template <class T> QStringList MiesiaceListy(const TListaRekordow<T>& lista, uint16_t rok) {
    TKalendarz kalendarz;
    TZbieraczMiesiecy zbieracz;
    DlaKazdejDaty(lista, [&](const T&, TDateTime data) {
        const int numer = kalendarz.Miesiac(data);
        if (numer != BrakMiesiaca && (rok == 0 || static_cast<uint16_t>(numer / 12) == rok))
            zbieracz.Dodaj(data, numer);
    });
    return std::move(zbieracz.Wynik());
}

// The record's Rok; false for a date that is not a number at all, which has
// no year.
template <class T> bool RokRekordu(TKalendarz& kalendarz, const T& r, TDateTime data, uint16_t& rok) {
    if (!std::isfinite(data))
        return false;
    const int numer = kalendarz.Miesiac(data);
    rok = numer != BrakMiesiaca ? static_cast<uint16_t>(numer / 12) : r.Rok();
    return true;
}

template <class T>
void DodajLata(const TListaRekordow<T>& lista, std::vector<bool>& widziane, std::vector<uint16_t>& lata) {
    TKalendarz kalendarz;
    uint16_t rok = 0;
    DlaKazdejDaty(lista, [&](const T& r, TDateTime data) {
        if (RokRekordu(kalendarz, r, data, rok) && !widziane[rok]) {
            widziane[rok] = true;
            lata.push_back(rok);
        }
    });
}

// Month keys of ascending dates, each once; a date without a key gives the
// empty text, which is kept once too.
QStringList MiesiaceDat(std::vector<TDateTime>& daty) {
    std::sort(daty.begin(), daty.end(), SortowanieRekordow::MniejszaLiczba);
    QStringList wynik;
    TKalendarz kalendarz;
    std::vector<bool> widziane;
    bool pustyDodany = false;
    for (TDateTime data : daty) {
        const int numer = kalendarz.Miesiac(data);
        if (numer == BrakMiesiaca) {
            if (!pustyDodany && !wynik.contains(QString(), Qt::CaseInsensitive))
                wynik.append(QString());
            pustyDodany = true;
            continue;
        }
        const size_t indeks = static_cast<size_t>(numer);
        if (indeks >= widziane.size())
            widziane.resize(indeks + 1, false);
        if (widziane[indeks])
            continue;
        widziane[indeks] = true;
        const QString klucz = PobierzNazweMiesiaca(data);
        if (!wynik.contains(klucz, Qt::CaseInsensitive))
            wynik.append(klucz);
    }
    return wynik;
}

template <class T> double Suma(const TListaRekordow<T>& lista) {
    double suma = 0;
    for (const auto& r : lista)
        suma += r->Ile();
    return suma;
}

// The largest amount among the records that pass, but never below 0; walked
// from the last record to the first.
template <class T, class FFiltr> double Najwieksza(const TListaRekordow<T>& lista, FFiltr filtr) {
    double wynik = 0;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (filtr(**it) && (*it)->Ile() > wynik)
            wynik = (*it)->Ile();
    return wynik;
}

template <class T> double Najmniejsza(const TListaRekordow<T>& lista, double start) {
    double wynik = start;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if ((*it)->Ile() < wynik)
            wynik = (*it)->Ile();
    return wynik;
}

// Compares a record's month key with a text exactly; the key is made once per
// distinct month in a row.
class TPorownanieMiesiaca {
public:
    explicit TPorownanieMiesiaca(const QString& miesiac) : fMiesiac(miesiac) {}
    bool operator()(TDateTime data) {
        const int numer = fKalendarz.Miesiac(data);
        if (numer == BrakMiesiaca)
            return fMiesiac.isEmpty();
        if (numer != fNumer) {
            fNumer = numer;
            fZgodny = PobierzNazweMiesiaca(data) == fMiesiac;
        }
        return fZgodny;
    }

private:
    QString fMiesiac;
    TKalendarz fKalendarz;
    int fNumer = BrakMiesiaca;
    bool fZgodny = false;
};

template <class T> bool ZostalZmieniony(const TListaRekordow<T>& lista, int32_t id) {
    for (const auto& r : lista)
        if (r->Id() == id) {
            const TTypModyfikacji z = r->Zmiany();
            return z == TTypModyfikacji::Zmieniono || z == TTypModyfikacji::Dodano;
        }
    return false;
}

} // namespace

std::vector<uint16_t> TKolekcjeDanych::PobierzLataZKolekcji(TTabele tabela) {
    std::vector<uint16_t> lata;
    std::vector<bool> widziane(65536, false);
    switch (tabela) {
    case TTabele::Wydatki:
        PosortujWydatkiPoDacieMalejaco();
        DodajLata(fWydatki, widziane, lata);
        break;
    case TTabele::Przychody:
        PosortujPrzychodyPoDacieMalejaco();
        DodajLata(fPrzychody, widziane, lata);
        break;
    case TTabele::Oszczednosci:
        PosortujOszczednosciPoDacieMalejaco();
        DodajLata(fOszczednosci, widziane, lata);
        break;
    case TTabele::Plany:
        PosortujPlanyPoDacieMalejaco();
        DodajLata(fPlany, widziane, lata);
        break;
    case TTabele::Ograniczenia:
        for (const auto& o : fOgraniczenia) {
            const uint16_t rok = o->RokOgraniczenia();
            if (o->MaxRok() != 0 && o->MaxMiesiac() != 0 && !widziane[rok]) {
                widziane[rok] = true;
                lata.push_back(rok);
            }
        }
        break;
    default:
        break;
    }
    std::sort(lata.begin(), lata.end());
    return lata;
}

QStringList TKolekcjeDanych::PobierzNazwyMiesiecyZKolekcji(TTabele tabela, uint16_t rok) {
    switch (tabela) {
    case TTabele::Wydatki:
        PosortujWydatkiPoDacieMalejaco();
        return MiesiaceListy(fWydatki, rok);
    case TTabele::Przychody:
        PosortujPrzychodyPoDacieMalejaco();
        return MiesiaceListy(fPrzychody, rok);
    case TTabele::Oszczednosci:
        PosortujOszczednosciPoDacieMalejaco();
        return MiesiaceListy(fOszczednosci, rok);
    case TTabele::Plany:
        PosortujPlanyPoDacieMalejaco();
        return MiesiaceListy(fPlany, rok);
    default:
        return QStringList();
    }
}

QStringList TKolekcjeDanych::PobierzWspolnaListeMiesiecyPrzychodowIWydatkow() {
    std::vector<TDateTime> daty;
    daty.reserve(fWydatki.size() + fPrzychody.size());
    PosortujWydatkiPoDacieRosnaco();
    for (const auto& w : fWydatki)
        daty.push_back(w->Data());
    PosortujPrzychodyPoDacieRosnaco();
    for (const auto& p : fPrzychody)
        daty.push_back(p->Data());
    return MiesiaceDat(daty);
}

QStringList TKolekcjeDanych::PobierzWspolnaListeDatDlaWydatkowIPlanow() const {
    std::vector<TDateTime> daty;
    for (const auto& w : fWydatki)
        if (w->Zmiany() != TTypModyfikacji::Usunieto)
            daty.push_back(w->Data());
    for (const auto& p : fPlany)
        if (p->Zmiany() != TTypModyfikacji::Usunieto && p->TypPlanu() == 0)
            daty.push_back(p->Data());
    return MiesiaceDat(daty);
}

QStringList TKolekcjeDanych::PobierzWspolnaListeDatDlaPrzychodowIPlanow() const {
    std::vector<TDateTime> daty;
    for (const auto& p : fPrzychody)
        if (p->Zmiany() != TTypModyfikacji::Usunieto)
            daty.push_back(p->Data());
    for (const auto& p : fPlany)
        if (p->Zmiany() != TTypModyfikacji::Usunieto && p->TypPlanu() == 1)
            daty.push_back(p->Data());
    return MiesiaceDat(daty);
}

TDateTime TKolekcjeDanych::PobierzMaxDateWydatkowWRoku(uint16_t rok) {
    PosortujWydatkiPoDacieRosnaco();
    // Dates within a millisecond share a place in the sort, so the latest is
    // found by value rather than taken from the front.
    TKalendarz kalendarz;
    bool jest = false;
    TDateTime najpozniejsza = 0;
    uint16_t rokWydatku = 0;
    for (const auto& w : fWydatki)
        if (RokRekordu(kalendarz, *w, w->Data(), rokWydatku) && rokWydatku == rok &&
            (!jest || w->Data() > najpozniejsza)) {
            najpozniejsza = w->Data();
            jest = true;
        }
    if (jest)
        return najpozniejsza;
    return EncodeDateTime(rok, 1, 1, 0, 0, 1, 0);
}

double TKolekcjeDanych::ObliczLacznaSumeWKolekcjiDanych(TTabele tabela) const {
    switch (tabela) {
    case TTabele::Wydatki:
        return Suma(fWydatki);
    case TTabele::Przychody:
        return Suma(fPrzychody);
    case TTabele::Oszczednosci:
        return Suma(fOszczednosci);
    default:
        return 0;
    }
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcji(TTabele tabela) const {
    const auto kazdy = [](const auto&) { return true; };
    switch (tabela) {
    case TTabele::Wydatki:
        return Najwieksza(fWydatki, kazdy);
    case TTabele::Przychody:
        return Najwieksza(fPrzychody, kazdy);
    case TTabele::Oszczednosci:
        return Najwieksza(fOszczednosci, kazdy);
    default:
        return 0;
    }
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele tabela, uint16_t rok) const {
    TKalendarz kalendarz;
    const auto zRoku = [rok, &kalendarz](const auto& r) {
        uint16_t rokRekordu = 0;
        return RokRekordu(kalendarz, r, r.Data(), rokRekordu) && rokRekordu == rok;
    };
    switch (tabela) {
    case TTabele::Wydatki:
        return Najwieksza(fWydatki, zRoku);
    case TTabele::Przychody:
        return Najwieksza(fPrzychody, zRoku);
    case TTabele::Oszczednosci:
        return Najwieksza(fOszczednosci, zRoku);
    default:
        return 0;
    }
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele tabela,
                                                                   const QString& miesiac) const {
    TPorownanieMiesiaca zgodny(miesiac);
    const auto zMiesiaca = [&zgodny](const auto& r) { return zgodny(r.Data()); };
    switch (tabela) {
    case TTabele::Wydatki:
        return Najwieksza(fWydatki, zMiesiaca);
    case TTabele::Przychody:
        return Najwieksza(fPrzychody, zMiesiaca);
    case TTabele::Oszczednosci:
        return Najwieksza(fOszczednosci, zMiesiaca);
    default:
        return 0;
    }
}

double TKolekcjeDanych::PobierzNajmniejszaWartoscZKolekcji(TTabele tabela) const {
    const double start = PobierzNajwiekszaWartoscZKolekcji(tabela);
    switch (tabela) {
    case TTabele::Wydatki:
        return Najmniejsza(fWydatki, start);
    case TTabele::Przychody:
        return Najmniejsza(fPrzychody, start);
    case TTabele::Oszczednosci:
        return Najmniejsza(fOszczednosci, start);
    default:
        return 0;
    }
}

bool TKolekcjeDanych::SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(int32_t idPozycji, TTabele kolekcja) const {
    switch (kolekcja) {
    case TTabele::Wydatki:
        return ZostalZmieniony(fWydatki, idPozycji);
    case TTabele::Przychody:
        return ZostalZmieniony(fPrzychody, idPozycji);
    case TTabele::Oszczednosci:
        return ZostalZmieniony(fOszczednosci, idPozycji);
    case TTabele::Osoby:
        return ZostalZmieniony(fOsoby, idPozycji);
    case TTabele::Kategorie_Wydatki:
        return ZostalZmieniony(fKategorieWydatki, idPozycji);
    case TTabele::Kategorie_Przychody:
        return ZostalZmieniony(fKategoriePrzychody, idPozycji);
    case TTabele::Kategorie_Oszczednosci:
        return ZostalZmieniony(fKategorieOszczednosci, idPozycji);
    case TTabele::HistoriaPrzelewow:
        return ZostalZmieniony(fHistoriaPrzelewowOszczednosci, idPozycji);
    case TTabele::ZleceniaStaleWydatki:
        return ZostalZmieniony(fZleceniaStaleWydatki, idPozycji);
    case TTabele::ZleceniaStalePrzychody:
        return ZostalZmieniony(fZleceniaStalePrzychody, idPozycji);
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return ZostalZmieniony(fHistoriaZlecenStalych, idPozycji);
    default:
        return false;
    }
}
