// Breakdowns by weekday, category, person and savings category.

#include "TAnaliza.h"

#include "AnalizaWspolne.h"

#include <array>
#include <cmath>

using AnalizaWspolne::TWyborMiesiaca;

namespace {

// Larger values first, but values whose difference rounds (half to even) to 0
// count as equal and are ordered by weekday. Returns the sign of the order.
double PorownajDniTygodnia(const std::pair<int32_t, double>& l, const std::pair<int32_t, double>& r) {
    // The right value minus the left one, so a larger left value gives a negative result and goes
    // first: 20 against 15 gives -5. A difference of 0.5 rounds to 0 and counts as equal, while
    // 1.5 rounds to 2.
    const double d = std::nearbyint(r.second - l.second);
    if (d != 0)
        return d;
    // Two different weekdays never give 0 here, so pairs with equal values still have a definite
    // order.
    return l.first - r.first;
}

// Value per weekday of the selected records (1 = Sunday .. 7 = Saturday),
// only weekdays with records, sorted by PorownajDniTygodnia.
template <class Lista, class FWybor, class FWartosc>
TListaParIDWartosc DniTygodnia(const Lista& lista, FWybor wybor, FWartosc wartosc) {
    // Indexed directly by the weekday 1..7; slot 0 stays unused. The flags beside the sums tell a
    // weekday whose amounts add up to 0, which is listed, from one without records, which is not.
    std::array<double, 8> sumy{};
    std::array<bool, 8> jest{};
    for (const auto& r : lista) {
        if (!wybor(*r))
            continue;
        const TDateTime data = r->Data();
        // A value outside the calendar has no weekday.
        if (!IsValidDateTime(data))
            continue;
        const int dzien = DayOfWeek(data);
        if (jest[dzien]) {
            sumy[dzien] += wartosc(*r);
        } else {
            sumy[dzien] = wartosc(*r);
            jest[dzien] = true;
        }
    }
    TListaParIDWartosc wynik;
    // Pairs start in weekday order, which fixes the input of the sort and so makes its result
    // repeatable.
    for (int dzien = 1; dzien <= 7; ++dzien)
        if (jest[dzien])
            wynik.emplace_back(dzien, sumy[dzien]);
    // "Equal within half a unit" is not transitive, so no library sort may be
    // given it; an insertion sort of at most seven pairs is well defined for
    // any comparison and leaves every neighbouring pair in order.
    for (size_t i = 1; i < wynik.size(); ++i) {
        // A copy, because the shifting below overwrites slot i. For Sunday 10.0, Monday 10.4 and
        // Tuesday 10.8 nothing moves: each neighbour is within half a unit, so weekday order
        // holds, although Tuesday compared directly with Sunday would go first.
        const auto para = wynik[i];
        size_t j = i;
        for (; j > 0 && PorownajDniTygodnia(para, wynik[j - 1]) < 0; --j)
            wynik[j] = wynik[j - 1];
        wynik[j] = para;
    }
    return wynik;
}

// Sum of the amounts of the selected records per key; an entry starts at its
// first amount.
template <class Lista, class FWybor, class FKlucz>
TKwotyDlaID SumyDlaID(const Lista& lista, FWybor wybor, FKlucz klucz) {
    TKwotyDlaID wynik;
    for (const auto& r : lista) {
        if (!wybor(*r))
            continue;
        // No id is filtered out: whatever value a record carries gets an entry of its own.
        const int32_t k = klucz(*r);
        const auto it = wynik.find(k);
        if (it == wynik.end())
            wynik.insert(k, r->Ile());
        else
            it.value() += r->Ile();
    }
    return wynik;
}

const auto KazdyRekord = [](const auto&) { return true; };
const auto Kwota = [](const auto& r) { return r.Ile(); };
// Adding 1.0 per record lets DniTygodnia count with the same code that sums amounts, so the counts
// come back as doubles and are ordered by the same rounding rule.
const auto Jeden = [](const auto&) { return 1.0; };
const auto IdKategoriiWydatku = [](const TWydatek& w) { return w.IdKategoriaWydatki(); };
const auto IdOsoby = [](const TWydatek& w) { return w.IdOsoba(); };
const auto IdKategoriiOszczednosci = [](const TWydatek& w) { return w.IdKategoriaOszczednosci(); };

// The year is captured by value, since the returned predicate is used after this function has
// ended.
auto ZRoku(uint16_t rok) {
    return [rok](const auto& r) { return r.Rok() == rok; };
}

// The selector lives inside the predicate and is carried along with it; mutable lets the call work
// on it as a non-const object. It gets false where SumaWMiesiacu passes true to ignore case.
auto ZMiesiaca(const QString& miesiac) {
    return [w = TWyborMiesiaca(miesiac, false)](const auto& r) mutable { return w(r.Data()); };
}

} // namespace

// ---- Weekdays -------------------------------------------------------------------

TListaParIDWartosc TAnaliza::KwotaWydatkowNaDzienTygodnia() const {
    // A missing collection gives an empty list, the same as a collection without records; the id
    // sums further down return nullopt instead. Nothing is sorted in fKolekcje, so the weekday
    // methods can be const.
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), KazdyRekord, Kwota) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::IloscWydatkowNaDzienTygodnia() const {
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), KazdyRekord, Jeden) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::PobierzKwoteWydatkowNaDzienTygodniaWRoku(uint16_t rok) const {
    // The selection runs before the weekday is worked out, so a weekday that has records in other
    // years alone is absent from the result.
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), ZRoku(rok), Kwota) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::PobierzIloscWydatkowNaDzienTygodniaWRoku(uint16_t rok) const {
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), ZRoku(rok), Jeden) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) const {
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), ZMiesiaca(miesiac), Kwota) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) const {
    return fKolekcje ? DniTygodnia(fKolekcje->Wydatki(), ZMiesiaca(miesiac), Jeden) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::KwotaPrzychodowNaDzienTygodnia() const {
    return fKolekcje ? DniTygodnia(fKolekcje->Przychody(), KazdyRekord, Kwota) : TListaParIDWartosc();
}

TListaParIDWartosc TAnaliza::IloscPrzychodowNaDzienTygodnia() const {
    return fKolekcje ? DniTygodnia(fKolekcje->Przychody(), KazdyRekord, Jeden) : TListaParIDWartosc();
}

// ---- Per category, person and savings category ------------------------------------

std::optional<TKwotyDlaID> TAnaliza::WydatkiPoKategoriiWydatkow() {
    // nullopt means there is no collection; a collection with no matching record gives an empty
    // result.
    if (!fKolekcje)
        return std::nullopt;
    // Reorders the expense list held by fKolekcje, which is why the method is not const. The sums
    // themselves do not need the order, apart from the last bits of a double and the order in
    // which keys are first inserted.
    fKolekcje->PosortujWydatkiPoKategoriiWydatkowMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), KazdyRekord, IdKategoriiWydatku);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiPoKategoriiWydatkowWRoku(uint16_t rok) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoKategoriiWydatkowMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), ZRoku(rok), IdKategoriiWydatku);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiPoKategoriiWydatkowWMiesiacu(const QString& miesiac) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoKategoriiWydatkowMalejaco();
    // Sorting covers the full list and the month is picked during the walk, so the selection does
    // not affect the order left behind in the collection.
    return SumyDlaID(fKolekcje->Wydatki(), ZMiesiaca(miesiac), IdKategoriiWydatku);
}

std::optional<TKwotyDlaID> TAnaliza::WydatkiNaOsobe() {
    if (!fKolekcje)
        return std::nullopt;
    // The sort is by date although the grouping is by person: records of one person need not be
    // adjacent, as SumyDlaID looks up the key for each selected record.
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), KazdyRekord, IdOsoby);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiNaOsobeWRoku(uint16_t rok) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), ZRoku(rok), IdOsoby);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiNaOsobeWMiesiacu(const QString& miesiac) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), ZMiesiaca(miesiac), IdOsoby);
}

std::optional<TKwotyDlaID> TAnaliza::WydatkiPoKategoriiOszczednosci() {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    // Walks the expenses and not the savings records: the key is the savings category that an
    // expense carries.
    return SumyDlaID(fKolekcje->Wydatki(), KazdyRekord, IdKategoriiOszczednosci);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiPoKategoriiOszczednosciWRoku(uint16_t rok) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), ZRoku(rok), IdKategoriiOszczednosci);
}

std::optional<TKwotyDlaID> TAnaliza::PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(const QString& miesiac) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyDlaID(fKolekcje->Wydatki(), ZMiesiaca(miesiac), IdKategoriiOszczednosci);
}

std::optional<TKwotyDlaID> TAnaliza::PrzychodyPoKategoriiPrzychodow() {
    if (!fKolekcje)
        return std::nullopt;
    // The income list has its own order, so this call leaves the order of the expenses as it was.
    fKolekcje->PosortujPrzychodyPoKategoriiPrzychodowMalejaco();
    return SumyDlaID(fKolekcje->Przychody(), KazdyRekord,
                     [](const TPrzychod& p) { return p.IdKategoriaPrzychody(); });
}
