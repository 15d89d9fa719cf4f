// Most-used categories, used category ids and the calculators.

#include "TAnaliza.h"

#include "AnalizaWspolne.h"

#include <algorithm>
#include <cmath>

using AnalizaWspolne::TUnikalneID;
using AnalizaWspolne::TWyborMiesiaca;

namespace {

// Number of uses per id, ids in order of first use.
class TLicznikUzyc {
public:
    // fPozycje remembers where an id's pair sits in fPary. Pairs are appended and not moved while
    // counting, so an index stays right as the vector grows. Ids 7, 3, 7 give the pairs (7, 2) and
    // (3, 1).
    void Dodaj(int32_t id) {
        const auto it = fPozycje.constFind(id);
        if (it == fPozycje.constEnd()) {
            fPozycje.insert(id, fPary.size());
            fPary.emplace_back(id, 1.0);
        } else {
            fPary[it.value()].second += 1;
        }
    }
    // The reference is mutable so that a caller can move the pairs out. Once that is done the
    // counter must not be fed again, because fPozycje would still point at pairs that have left.
    TListaParIDWartosc& Pary() { return fPary; }

private:
    QHash<int32_t, size_t> fPozycje;
    TListaParIDWartosc fPary;
};

// Most uses first; equal uses by description ignoring case, Z to A.
TListaParIDWartosc Uszereguj(TListaParIDWartosc pary, const TKolekcjeDanych& kolekcje, TTabele tabelaOpisow) {
    // The description travels with its pair, so it is looked up once per id and not again in every
    // comparison of the sort.
    struct Wpis {
        std::pair<int32_t, double> para;
        QString opis;
    };
    std::vector<Wpis> wpisy;
    wpisy.reserve(pary.size());
    for (const auto& p : pary)
        wpisy.push_back(Wpis{p, kolekcje.PobierzOpisKategoriiPoID(p.first, tabelaOpisow)});
    // Pairs equal in both count and description keep their order of first use, because the sort is
    // stable.
    std::stable_sort(wpisy.begin(), wpisy.end(), [](const Wpis& l, const Wpis& r) {
        // The difference is right minus left, so a negative value puts the left entry first:
        // counts 5 and 3 give -2, and 5 leads.
        const double d = std::nearbyint(r.para.second - l.para.second);
        if (d != 0)
            return d < 0;
        // The arguments are swapped on purpose: the right description comparing lower puts the
        // left one first, which yields Z to A.
        return PorownajTekstyBezWielkosciLiter(r.opis, l.opis) < 0;
    });
    for (size_t i = 0; i < wpisy.size(); ++i)
        pary[i] = wpisy[i].para;
    return pary;
}

// The ids are taken by reference, so calls for several lists add to one result without repeats.
// The selector is taken by value and may change its own state while the list is walked in order.
template <class Lista, class FWybor, class FId>
void DodajID(TUnikalneID& ids, const Lista& lista, FWybor wybor, FId id) {
    for (const auto& r : lista)
        if (wybor(*r))
            ids.Dodaj(id(*r));
}

const auto KazdyRekord = [](const auto&) { return true; };
const auto IdKategoriiWydatku = [](const TWydatek& w) { return w.IdKategoriaWydatki(); };
const auto IdKategoriiPrzychodu = [](const TPrzychod& p) { return p.IdKategoriaPrzychody(); };
// Generic, unlike the two above, because both expenses and incomes carry a savings category.
const auto IdKategoriiOszczednosci = [](const auto& r) { return r.IdKategoriaOszczednosci(); };

auto ZRoku(uint16_t rok) {
    return [rok](const auto& r) { return r.Rok() == rok; };
}

// Exact month key; one matcher per list walked.
auto ZMiesiaca(const QString& miesiac) {
    // The matcher remembers its answer per month, so calling it changes it and the lambda has to
    // be mutable. It holds its own copy of the month text.
    return [w = TWyborMiesiaca(miesiac, false)](const auto& r) mutable { return w(r.Data()); };
}

} // namespace

// ---- Most-used categories -----------------------------------------------------

TListaParIDWartosc TAnaliza::NajczesciejUzywaneKategorieWydatkow() const {
    if (!fKolekcje || fKolekcje->Wydatki().empty())
        return TListaParIDWartosc();
    TLicznikUzyc licznik;
    for (const auto& w : fKolekcje->Wydatki())
        licznik.Dodaj(w->IdKategoriaWydatki());
    return Uszereguj(std::move(licznik.Pary()), *fKolekcje, TTabele::Kategorie_Wydatki);
}

TListaParIDWartosc TAnaliza::NajczesciejUzywaneKategoriePrzychodow() const {
    if (!fKolekcje || fKolekcje->Przychody().empty())
        return TListaParIDWartosc();
    TLicznikUzyc licznik;
    for (const auto& p : fKolekcje->Przychody())
        licznik.Dodaj(p->IdKategoriaPrzychody());
    return Uszereguj(std::move(licznik.Pary()), *fKolekcje, TTabele::Kategorie_Przychody);
}

TListaParIDWartosc TAnaliza::NajczesciejUzywaneKategorieOszczednosci() const {
    // Only the incomes decide whether there is a ranking: with none, the expenses are not counted
    // at all.
    if (!fKolekcje || fKolekcje->Przychody().empty())
        return TListaParIDWartosc();
    TLicznikUzyc licznik;
    for (const auto& p : fKolekcje->Przychody())
        licznik.Dodaj(p->IdKategoriaOszczednosci());
    for (const auto& w : fKolekcje->Wydatki())
        licznik.Dodaj(w->IdKategoriaOszczednosci());
    return Uszereguj(std::move(licznik.Pary()), *fKolekcje, TTabele::Kategorie_Oszczednosci);
}

// ---- Used category ids ----------------------------------------------------------

std::vector<int32_t> TAnaliza::UzyteIDWydatkow() const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Wydatki(), KazdyRekord, IdKategoriiWydatku);
    // Wynik can only be called on an expiring object, hence the move; it hands over the list
    // without copying it. Without a container the list is empty.
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::UzyteIDPrzychodow() const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Przychody(), KazdyRekord, IdKategoriiPrzychodu);
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::UzyteIDOszczednosci() const {
    TUnikalneID ids;
    if (fKolekcje) {
        // The order of the two walks shows in the result: expenses with ids 4, 2 and incomes with
        // 2, 9 give 4, 2, 9.
        DodajID(ids, fKolekcje->Wydatki(), KazdyRekord, IdKategoriiOszczednosci);
        DodajID(ids, fKolekcje->Przychody(), KazdyRekord, IdKategoriiOszczednosci);
    }
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDWydatkowWRoku(uint16_t rok) const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Wydatki(), ZRoku(rok), IdKategoriiWydatku);
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDPrzychodowWRoku(uint16_t rok) const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Przychody(), ZRoku(rok), IdKategoriiPrzychodu);
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDOszczednosciWRoku(uint16_t rok) const {
    TUnikalneID ids;
    if (fKolekcje) {
        DodajID(ids, fKolekcje->Wydatki(), ZRoku(rok), IdKategoriiOszczednosci);
        DodajID(ids, fKolekcje->Przychody(), ZRoku(rok), IdKategoriiOszczednosci);
    }
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDWydatkowWMiesiacu(const QString& miesiac) const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Wydatki(), ZMiesiaca(miesiac), IdKategoriiWydatku);
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDPrzychodowWMiesiacu(const QString& miesiac) const {
    TUnikalneID ids;
    if (fKolekcje)
        DodajID(ids, fKolekcje->Przychody(), ZMiesiaca(miesiac), IdKategoriiPrzychodu);
    return std::move(ids).Wynik();
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDOszczednosciWMiesiacu(const QString& miesiac) const {
    TUnikalneID ids;
    if (fKolekcje) {
        DodajID(ids, fKolekcje->Wydatki(), ZMiesiaca(miesiac), IdKategoriiOszczednosci);
        DodajID(ids, fKolekcje->Przychody(), ZMiesiaca(miesiac), IdKategoriiOszczednosci);
    }
    return std::move(ids).Wynik();
}

// ---- Calculators ------------------------------------------------------------------

double TAnaliza::PoliczKwoteRegularnegoOszczedzania(double kwota, double procent, int liczbaMiesiecy) const {
    if (kwota <= 0 || liczbaMiesiecy <= 0)
        return 0;
    // Month j needs only the payments so far (kwota * j) and the sum of the
    // net interest so far, which a running total gives exactly as summing the
    // list from its start would. So no list of liczbaMiesiecy elements is
    // kept, however large the count.
    double sumaOdsetek = 0;
    double stan = 0;
    for (int j = 1; j <= liczbaMiesiecy; ++j) {
        // Each payment already earns interest in the month it is made. With kwota 100 and procent
        // 12, month 1 has interest 1, net 0.81, balance 100.81; month 2 works on 200.81, nets
        // 1.626561 and ends at 202.436561.
        const double wplaty = kwota * static_cast<double>(j);
        const double s = sumaOdsetek + wplaty;
        double m = s * procent / 100;
        m = m / 12;
        const double o = m - 0.19 * m;
        sumaOdsetek += o;
        stan = sumaOdsetek + wplaty;
    }
    return stan;
}

TListaParRokKwota TAnaliza::PoliczInflacje(double kwota, double procent, int liczbaLat) const {
    const double y = YearOf(Teraz());
    TListaParRokKwota wynik;
    // These three checks are independent, so several zero arguments add several pairs. A negative
    // procent or liczbaLat adds none, and the list can then be empty.
    if (kwota == 0)
        wynik.emplace_back(y, 0);
    if (liczbaLat == 0)
        wynik.emplace_back(0, 0);
    if (procent == 0)
        wynik.emplace_back(y, kwota);
    if (kwota == 0 || liczbaLat <= 0 || procent <= 0)
        return wynik;
    wynik.reserve(static_cast<size_t>(liczbaLat) + 1);
    wynik.emplace_back(y, kwota);
    double odsetki = kwota * procent / 100;
    double suma = kwota + odsetki;
    // suma is what goods costing kwota now will cost later, so kwota / suma is the share still
    // affordable. For 1000 at 10 percent, suma is 1100 and then 1210, giving about 909.09 and
    // 826.45. Only the stored value is rounded; suma carries on unrounded.
    wynik.emplace_back(y + 1, Zaokraglij(kwota / suma * kwota, -2));
    for (int i = 2; i <= liczbaLat; ++i) {
        odsetki = suma * procent / 100;
        suma = suma + odsetki;
        wynik.emplace_back(y + i, Zaokraglij(kwota / suma * kwota, -2));
    }
    return wynik;
}

QList<double> TAnaliza::KonwertujListeNazwMiesiecyNaListeDoubli(const QStringList* listaNazw) const {
    QList<double> wynik;
    if (!listaNazw)
        return wynik;
    wynik.reserve(listaNazw->size());
    // One date per name, in the same order. A name that throws ends the call, so no partial list
    // is returned.
    for (const QString& nazwa : *listaNazw)
        wynik.append(KonwertujNazweMiesiacaNaDate(nazwa));
    return wynik;
}

bool TAnaliza::SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(TDateTime dataPierwszegoUruchomienia) const {
    const TDateTime teraz = Teraz();
    const int rok = YearOf(teraz);
    // Dividing by 2.0 keeps the half day: the threshold is 182.5 in an ordinary year and 183 in a
    // leap year. As the comparison is strict, 183 days pass in the former and 184 are needed in
    // the latter. The current year decides, not that of the first run.
    const double polowaRoku = (DaysInMonth(rok, 2) == 29 ? 366 : 365) / 2.0;
    const double dni = static_cast<double>(DaysBetween(teraz, dataPierwszegoUruchomienia));
    return dni > polowaRoku && (WydatkiIlosc() > 500 || PrzychodyIlosc() > 500);
}
