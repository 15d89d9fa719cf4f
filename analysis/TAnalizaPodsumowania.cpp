// Counts, totals, first and last dates, monthly sums and daily averages.

#include "TAnaliza.h"

#include "AnalizaWspolne.h"

#include <cmath>

using AnalizaWspolne::TWyborMiesiaca;

namespace {

// Adds the amounts as stored and leaves out no record; an empty list gives 0. The sum is a plain
// double, so the order of the list can change its last bits.
template <class Lista> double Suma(const Lista& lista) {
    double suma = 0;
    for (const auto& r : lista)
        suma += r->Ile();
    return suma;
}

// Sum of the amounts whose month key equals the text ignoring case.
template <class Lista> double SumaWMiesiacu(const Lista& lista, const QString& miesiac) {
    // One selector is built for the whole walk, so the month text is handed over once and the loop
    // passes it just the dates.
    TWyborMiesiaca wybor(miesiac, true);
    double suma = 0;
    for (const auto& r : lista)
        if (wybor(r->Data()))
            suma += r->Ile();
    return suma;
}

// Walks the months of both lists oldest first; every month with records in
// `sumy` closes one step: its length in days is added to the running count,
// which becomes the key of that month's average per day.
TSrednieNaDzien SrednieNaDzien(const std::optional<TKwotyWMiesiacach>& sumy, const QStringList& miesiace) {
    TSrednieNaDzien wynik;
    // Without sums or months the result is wholly empty: even the starting point 0 -> 0 is left
    // out.
    if (miesiace.isEmpty() || !sumy)
        return wynik;
    uint32_t n = 0;
    for (const QString& klucz : miesiace) {
        // A month of the common list with no entry in the sums is passed over and adds no days, so
        // the running count covers just the months that have records. With January 310 and March
        // 620 and nothing for February, the result is 0 -> 0, 31 -> 10, 62 -> 20.
        const auto it = sumy->constFind(klucz);
        if (it == sumy->constEnd())
            continue;
        // The key is turned back into a date because the length of a month depends on its year:
        // February has 28 or 29 days.
        const TDateTime poczatek = KonwertujNazweMiesiacaNaDate(klucz);
        int dni = DaysInMonth(YearOf(poczatek), MonthOf(poczatek));
        // Keeps the division below from dividing by zero; such a month then counts as one day.
        if (dni == 0)
            dni = 1;
        const double srednia = it.value() / dni;
        // The count is 0 just before the first month with records, as every month adds at least
        // one day. The origin is therefore inserted once, and later keys rise strictly, so no
        // average replaces another.
        if (n == 0)
            wynik.insert(0, 0);
        n += static_cast<uint32_t>(dni);
        wynik.insert(n, srednia);
    }
    return wynik;
}

// Plans of a type that no caller asks for are still part of PlanyIlosc, so the counts per type
// need not add up to it.
int IloscPlanowTypu(const TListaRekordow<TPlan>& plany, int8_t typ) {
    int n = 0;
    for (const auto& p : plany)
        if (p->TypPlanu() == typ)
            ++n;
    return n;
}

} // namespace

// ---- Counts and totals ------------------------------------------------------

int TAnaliza::WydatkiIlosc() const {
    // A missing collection counts as an empty one here and in the other counts and totals, so
    // callers need no check of their own.
    return fKolekcje ? static_cast<int>(fKolekcje->Wydatki().size()) : 0;
}
int TAnaliza::PrzychodyIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->Przychody().size()) : 0;
}
int TAnaliza::OszczednosciIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->Oszczednosci().size()) : 0;
}
int TAnaliza::LacznaIlosc() const {
    return WydatkiIlosc() + OszczednosciIlosc() + PrzychodyIlosc();
}
int TAnaliza::KategorieWydatkiIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->KategorieWydatki().size()) : 0;
}
int TAnaliza::KategoriePrzychodyIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->KategoriePrzychody().size()) : 0;
}
int TAnaliza::KategorieOszczednosciIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->KategorieOszczednosci().size()) : 0;
}
int TAnaliza::LacznaIloscKategorii() const {
    return KategorieWydatkiIlosc() + KategorieOszczednosciIlosc() + KategoriePrzychodyIlosc();
}
int TAnaliza::OsobyIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->Osoby().size()) : 0;
}
int TAnaliza::PlanyIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->Plany().size()) : 0;
}
int TAnaliza::PlanyWydatkiIlosc() const {
    // Type 0 selects the expense plans and type 1, in the next method, the income plans.
    return fKolekcje ? IloscPlanowTypu(fKolekcje->Plany(), 0) : 0;
}
int TAnaliza::PlanyPrzychodyIlosc() const {
    return fKolekcje ? IloscPlanowTypu(fKolekcje->Plany(), 1) : 0;
}
int TAnaliza::ZleceniaStaleWydatkiIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->ZleceniaStaleWydatki().size()) : 0;
}
int TAnaliza::ZleceniaStalePrzychodyIlosc() const {
    return fKolekcje ? static_cast<int>(fKolekcje->ZleceniaStalePrzychody().size()) : 0;
}
int TAnaliza::ZleceniaStaleIlosc() const {
    return ZleceniaStaleWydatkiIlosc() + ZleceniaStalePrzychodyIlosc();
}

double TAnaliza::WydatkiKwotaLaczna() const {
    return fKolekcje ? Suma(fKolekcje->Wydatki()) : 0;
}
double TAnaliza::PrzychodyKwotaLaczna() const {
    return fKolekcje ? Suma(fKolekcje->Przychody()) : 0;
}
double TAnaliza::OszczednosciKwotaLaczna() const {
    return fKolekcje ? Suma(fKolekcje->Oszczednosci()) : 0;
}
// The three totals are added with the signs they are stored with; income is not set against
// expenses, so this is a sum of amounts and not a balance.
double TAnaliza::LacznaKwota() const {
    double suma = OszczednosciKwotaLaczna() + WydatkiKwotaLaczna();
    suma += PrzychodyKwotaLaczna();
    return suma;
}

// ---- Dates and spans --------------------------------------------------------

TDateTime TAnaliza::PierwszyWydatekData() {
    // Not const, because it reorders the expense list inside fKolekcje, which other methods walk
    // too. The sort must come before front() is read; without a collection or records the current
    // moment stands in.
    if (!fKolekcje)
        return Teraz();
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    const auto& lista = fKolekcje->Wydatki();
    return lista.empty() ? Teraz() : lista.front()->Data();
}

// Takes the other end of the same sorted list, but the result is not earlier than the current
// moment: a last element dated yesterday gives now, one dated next week gives its own date.
TDateTime TAnaliza::OstatniWydatekData() {
    if (!fKolekcje)
        return Teraz();
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    const auto& lista = fKolekcje->Wydatki();
    // Read once, so that the moment compared and the moment returned are the same.
    const TDateTime teraz = Teraz();
    if (lista.empty())
        return teraz;
    const TDateTime data = lista.back()->Data();
    return CompareDateTime(data, teraz) < 0 ? teraz : data;
}

TDateTime TAnaliza::PierwszyPrzychodData() {
    if (!fKolekcje)
        return Teraz();
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    const auto& lista = fKolekcje->Przychody();
    return lista.empty() ? Teraz() : lista.front()->Data();
}

TDateTime TAnaliza::OstatniPrzychodData() {
    if (!fKolekcje)
        return Teraz();
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    const auto& lista = fKolekcje->Przychody();
    const TDateTime teraz = Teraz();
    if (lista.empty())
        return teraz;
    const TDateTime data = lista.back()->Data();
    return CompareDateTime(data, teraz) < 0 ? teraz : data;
}

// The difference of two dates is in days with the time of day as the fraction. The absolute value
// makes the result independent of which end is later. Both calls sort the shared expense list.
double TAnaliza::IloscDniZapisanychWydatkow() {
    const TDateTime ostatni = OstatniWydatekData();
    const TDateTime pierwszy = PierwszyWydatekData();
    return std::fabs(ostatni - pierwszy);
}
double TAnaliza::IloscTygodniZapisanychWydatkow() {
    return IloscDniZapisanychWydatkow() / 7;
}
double TAnaliza::IloscMiesiecyZapisanychWydatkow() {
    // 30.4375 is 365.25 / 12, so the months and the years below agree: 365.25 days give 12 months
    // and 1 year.
    return IloscDniZapisanychWydatkow() / 30.4375;
}
double TAnaliza::IloscLatZapisanychWydatkow() {
    return IloscDniZapisanychWydatkow() / 365.25;
}

double TAnaliza::IloscDniZapisanychPrzychodow() {
    const TDateTime ostatni = OstatniPrzychodData();
    const TDateTime pierwszy = PierwszyPrzychodData();
    return std::fabs(ostatni - pierwszy);
}
double TAnaliza::IloscTygodniZapisanychPrzychodow() {
    return IloscDniZapisanychPrzychodow() / 7;
}
double TAnaliza::IloscMiesiecyZapisanychPrzychodow() {
    return IloscDniZapisanychPrzychodow() / 30.4375;
}
double TAnaliza::IloscLatZapisanychPrzychodow() {
    return IloscDniZapisanychPrzychodow() / 365.25;
}

QString TAnaliza::WydatkiPrzedzialDatStr() {
    const TFormatSettings& f = UstawieniaFormatowania;
    // Both ends come from the methods above, so the text has their fallbacks too: with no expenses
    // it runs from now to now.
    const TDateTime od = PierwszyWydatekData();
    const TDateTime doDaty = OstatniWydatekData();
    return FormatujDate(f.ShortDateFormat, od, f) + QLatin1Char(' ') +
           FormatujDate(f.ShortTimeFormat, od, f) + QStringLiteral(" do ") +
           FormatujDate(f.ShortDateFormat, doDaty, f) + QLatin1Char(' ') +
           FormatujDate(f.ShortTimeFormat, doDaty, f);
}

// ---- Months -------------------------------------------------------------------

double TAnaliza::WydatkiWTymMiesiacu() const {
    // The month is chosen by its key, made from the current moment, so records dated later in this
    // month are counted as well.
    return fKolekcje ? SumaWMiesiacu(fKolekcje->Wydatki(), PobierzNazweMiesiaca(Teraz())) : 0;
}

double TAnaliza::PrzychodyWTymMiesiacu() const {
    return fKolekcje ? SumaWMiesiacu(fKolekcje->Przychody(), PobierzNazweMiesiaca(Teraz())) : 0;
}

double TAnaliza::PrzychodyWMinionymMiesiacu() const {
    if (!fKolekcje)
        return 0;
    // Steps back by a calendar month and not by a number of days, so a day in January leads to
    // December of the year before.
    return SumaWMiesiacu(fKolekcje->Przychody(), PobierzNazweMiesiaca(IncMonth(Teraz(), -1)));
}

std::optional<TKwotyWMiesiacach> TAnaliza::WydatkiWMiesiacu() {
    // No collection gives nullopt, which callers can tell from the result for a collection without
    // expenses. The sort below changes the order of the shared list.
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieRosnaco();
    return AnalizaWspolne::SumyPoKluczachMiesiecy(fKolekcje->Wydatki(), [](const TWydatek&) { return true; });
}

std::optional<TKwotyWMiesiacach> TAnaliza::PrzychodyWMiesiacu() {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    return AnalizaWspolne::SumyPoKluczachMiesiecy(fKolekcje->Przychody(),
                                                  [](const TPrzychod&) { return true; });
}

std::optional<TSrednieNaDzien> TAnaliza::SrednieWydatkiNaDzien() {
    if (!fKolekcje || fKolekcje->Wydatki().empty())
        return std::nullopt;
    const std::optional<TKwotyWMiesiacach> sumy = WydatkiWMiesiacu();
    // The list joins the months of income and of expenses; SrednieNaDzien drops those without
    // expenses, so a month with income alone does not lengthen the day count.
    const QStringList miesiace = fKolekcje->PobierzWspolnaListeMiesiecyPrzychodowIWydatkow();
    return SrednieNaDzien(sumy, miesiace);
}

std::optional<TSrednieNaDzien> TAnaliza::SredniePrzychodyNaDzien() {
    if (!fKolekcje || fKolekcje->Przychody().empty())
        return std::nullopt;
    const std::optional<TKwotyWMiesiacach> sumy = PrzychodyWMiesiacu();
    // Here it is the months with expenses alone that drop out. The same month can therefore have a
    // different day key in this result than in the one for expenses.
    const QStringList miesiace = fKolekcje->PobierzWspolnaListeMiesiecyPrzychodowIWydatkow();
    return SrednieNaDzien(sumy, miesiace);
}
