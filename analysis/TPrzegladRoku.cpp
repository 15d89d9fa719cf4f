/*
 * Computes the yearly overview of expense categories: spending per month, limits, forecast and
 * suggested limits. Policz gives each category a place, attaches the limits of the year, and then
 * walks the expenses once, adding each to its category and to one of 24 months, those of the year
 * before and of the year itself. From these sums it fills the rows, which are split into those
 * with a limit and the rest. The totals shown to the user are made later from the finished rows,
 * in whole grosze, so they match the figures above them.
 */
#include "TPrzegladRoku.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

namespace {

using TStan = TPozycjaPrzegladu::TStan;

// Finds the month (0..23: the 12 months of the year before, then the 12 of
// the year) of a date by the months' first moments, as its month key would
// name it. A date is decoded only where the comparison cannot be trusted:
// within a millisecond of a month's edge, or before 1900, where day numbers
// run the other way through the fractional part.
class TMiesiaceDwochLat {
public:
    // Stores 25 edges for 24 months, the last being 1 January after the year. They lie half a
    // millisecond before midnight, because a moment that close is rounded into the next day.
    explicit TMiesiaceDwochLat(int rok) : fRok(rok) {
        for (int i = 0; i <= 24; ++i) {
            const int r = rok - 1 + i / 12;
            fGranice[static_cast<size_t>(i)] = DayNumber(r, i % 12 + 1, 1) - 0.5 * OneMillisecond;
        }
        fDokladnie = fGranice[0] < 1;
    }

    int Indeks(TDateTime data) const {
        if (fDokladnie)
            return Dekoduj(data);
        // Written as negated comparisons so that a NaN also ends here. The millisecond of margin
        // leaves dates near the outer edges to the decoding below.
        if (!(data >= fGranice[0] - OneMillisecond) || !(data < fGranice[24] + OneMillisecond))
            return -1;
        // A guess from the average month length, which the two loops then correct. For noon on 1
        // March of a leap first year, 60.5 / 30.437 gives 1; the edge of March is at 60, so the
        // second loop moves on to 2.
        int i = std::clamp(static_cast<int>((data - fGranice[0]) / 30.437), 0, 23);
        while (i > 0 && data < fGranice[static_cast<size_t>(i)])
            --i;
        while (i < 23 && data >= fGranice[static_cast<size_t>(i + 1)])
            ++i;
        const double odDolnej = data - fGranice[static_cast<size_t>(i)];
        const double doGornej = fGranice[static_cast<size_t>(i + 1)] - data;
        if (odDolnej < OneMillisecond || doGornej < OneMillisecond)
            return Dekoduj(data);
        return i;
    }

private:
    int Dekoduj(TDateTime data) const {
        // Checked before decoding, so a value outside the calendar belongs to no month.
        if (!IsValidDateTime(data))
            return -1;
        int r = 0, m = 0, d = 0;
        DecodeDate(data, r, m, d);
        if (r == fRok - 1)
            return m - 1;
        return r == fRok ? 12 + m - 1 : -1;
    }

    int fRok;
    std::array<double, 25> fGranice{};
    bool fDokladnie = false;
};

// Category ids to their place in the overview; a table for the usual small
// ids, a hash beyond it.
class TMiejscaKategorii {
public:
    void Dodaj(int32_t id, int miejsce) {
        // The upper bound keeps one huge id from stretching the table to its size; negative ids go
        // to the hash as well. Gaps are filled with -1, the same answer as for an unknown id.
        if (id >= 0 && id < Limit) {
            if (static_cast<size_t>(id) >= fTablica.size())
                fTablica.resize(static_cast<size_t>(id) + 1, -1);
            fTablica[static_cast<size_t>(id)] = miejsce;
        } else {
            fMapa[id] = miejsce;
        }
    }
    int Znajdz(int32_t id) const {
        if (id >= 0 && static_cast<size_t>(id) < fTablica.size())
            return fTablica[static_cast<size_t>(id)];
        if (fMapa.empty())
            return -1;
        const auto it = fMapa.find(id);
        return it == fMapa.end() ? -1 : it->second;
    }

private:
    static constexpr int32_t Limit = 1 << 20;
    std::vector<int> fTablica;
    std::unordered_map<int32_t, int> fMapa;
};

// Running sums of one category: months 0..11 are the year before, 12..23 the year itself, and
// doTeraz is the part of the year's spending dated up to the given moment.
struct TSumy {
    std::array<double, 24> miesiace{};
    double doTeraz = 0;
};

// In grosze: the month sums as whole grosze, the middle two of an even count
// averaged exactly, a half grosz rounded to even, so that the same months
// give the same median whatever order their amounts were added in.
double Mediana(const std::vector<double>& wartosci) {
    std::vector<int64_t> grosze;
    grosze.reserve(wartosci.size());
    for (const double w : wartosci)
        grosze.push_back(WGroszach(w));
    std::sort(grosze.begin(), grosze.end());
    // The list must not be empty, or the middle pair would be read out of bounds; Sugestie returns
    // before calling in that case.
    const size_t n = grosze.size();
    if (n % 2)
        return static_cast<double>(grosze[n / 2]) / 100;
    const int64_t suma = grosze[n / 2 - 1] + grosze[n / 2];
    // Division drops the half, and an odd result is then moved away from zero to the even
    // neighbour: 101 and 102 sum to 203, halve to 101 and become 102, while 102 and 103 sum to 205
    // and stay at 102.
    int64_t polowa = suma / 2;
    if (suma % 2 != 0 && polowa % 2 != 0)
        polowa += suma > 0 ? 1 : -1;
    return static_cast<double>(polowa) / 100;
}

// The suggestions from the months before the reference month (index into the
// two years' months), newest first, none before the ledger's first month.
void Sugestie(TPozycjaPrzegladu& p, const TSumy& sumy, int odniesienie, int pierwszyMiesiac) {
    std::vector<double> historia;
    // Takes at most 12 months, and months without spending enter as 0. With the reference at index
    // 15, April of the year, it collects 14 down to 3.
    for (int i = odniesienie - 1; i >= 0 && i >= pierwszyMiesiac && historia.size() < 12; --i)
        historia.push_back(sumy.miesiace[static_cast<size_t>(i)]);
    p.MiesiaceHistorii = static_cast<int>(historia.size());
    if (historia.empty())
        return;
    auto srednia = [&](size_t ile) {
        // A short history is averaged over what there is: with two months all three averages are
        // the same.
        const size_t n = std::min(ile, historia.size());
        double suma = 0;
        for (size_t i = 0; i < n; ++i)
            suma += historia[i];
        return Zaokraglij(suma / static_cast<double>(n), -2);
    };
    p.Srednia3 = srednia(3);
    p.Srednia6 = srednia(6);
    p.Srednia12 = srednia(12);
    p.Mediana12 = Zaokraglij(Mediana(historia), -2);
}

bool PrzedOpisem(const TPozycjaPrzegladu& a, const TPozycjaPrzegladu& b) {
    const int porownanie = PorownajTekstyBezWielkosciLiter(a.Opis, b.Opis);
    // The id settles equal names, since std::sort does not keep the order of equal elements.
    return porownanie != 0 ? porownanie < 0 : a.IdKategorii < b.IdKategorii;
}

} // namespace

std::pair<int, int> TPrzegladRoku::MiesiacOdniesienia(uint16_t rok, TDateTime teraz) {
    int r = 0, m = 0, d = 0;
    DecodeDate(teraz, r, m, d);
    // For a past year the reference is its own January, so the suggestions rest on the year before
    // it. Otherwise it is the current month: in April 2025 the history for 2025 ends with March.
    return r > rok ? std::pair<int, int>{rok, 1} : std::pair<int, int>{r, m};
}

QString TPrzegladRoku::OkresHistorii(const TPozycjaPrzegladu& pozycja, uint16_t rok, TDateTime teraz) {
    if (pozycja.MiesiaceHistorii <= 0)
        return {};
    const auto [r, m] = MiesiacOdniesienia(rok, teraz);
    // A single month count makes year borders plain arithmetic. For April 2025 it is 2025 * 12 + 2
    // = 24302, where the remainder 2 is March; twelve months back starts at 24291, April 2024. The
    // year and moment must be those given to Policz, or the period will not match its suggestions.
    const int ostatni = r * 12 + m - 2; // months counted from year 0
    const int pierwszy = ostatni - pozycja.MiesiaceHistorii + 1;
    const auto nazwa = [](int miesiac) {
        return DomyslneFormatowanie().LongMonthNames[static_cast<size_t>(miesiac % 12)];
    };
    if (pierwszy == ostatni)
        return QStringLiteral("%1 %2").arg(nazwa(ostatni)).arg(ostatni / 12);
    if (pierwszy / 12 == ostatni / 12)
        return QStringLiteral("%1–%2 %3").arg(nazwa(pierwszy), nazwa(ostatni)).arg(ostatni / 12);
    return QStringLiteral("%1 %2–%3 %4")
        .arg(nazwa(pierwszy))
        .arg(pierwszy / 12)
        .arg(nazwa(ostatni))
        .arg(ostatni / 12);
}

double TPozycjaPrzegladu::PlanRoczny() const {
    // A yearly limit takes precedence over twelve times the monthly one; 0 means there is no plan.
    if (LimitRoczny > 0)
        return LimitRoczny;
    return LimitMiesieczny > 0 ? 12 * LimitMiesieczny : 0;
}

TPozycjaPrzegladu::TStan TPozycjaPrzegladu::Stan(double wartosc, double limit) {
    // Comes first because the percentage below divides by the limit.
    if (limit <= 0)
        return TStan::Brak;
    // In grosze: a sum of many amounts is rarely what it says in binary.
    if (WGroszach(wartosc) > WGroszach(limit))
        return TStan::Ponad;
    // Exactly 1000 of 1000 is near the limit, while 1000.01 is over it although it also shows as
    // 100 %. 895 of 1000 is 89.5 %, rounds to 90 and is already near.
    return ProcentWidoczny(wartosc, limit) >= 90 ? TStan::Blisko : TStan::Brak;
}

double TPozycjaPrzegladu::ProcentWidoczny(double wartosc, double limit) {
    // Rounds as the shown figure is printed (ties to even, on the binary
    // value), so the mark and the number never tell two stories.
    return Zaokraglij(100 * wartosc / limit, 0);
}

std::optional<double> TPozycjaPrzegladu::Udzial() const {
    if (Plan <= 0)
        return std::nullopt;
    return WydanoWgPlanu / Plan;
}

TPozycjaPrzegladu::TStan TPozycjaPrzegladu::StanUdzialu() const {
    return Stan(WydanoWgPlanu, Plan);
}

TPozycjaPrzegladu::TStan TPozycjaPrzegladu::StanBiezacegoMiesiaca() const {
    // Empty outside the current year, which gives no mark; a category without a monthly limit gets
    // none either, through Stan.
    return WydanoWBiezacymMiesiacu ? Stan(*WydanoWBiezacymMiesiacu, LimitMiesieczny) : TStan::Brak;
}

TPozycjaPrzegladu::TStan TPozycjaPrzegladu::StanPrognozy() const {
    return Prognoza ? Stan(*Prognoza, PlanRoczny()) : TStan::Brak;
}

std::vector<uint16_t> TPrzegladRoku::Lata(const TKolekcjeDanych& kolekcje, TDateTime teraz) {
    // The current year is in the list even with no records, and the set keeps the years unique and
    // ascending.
    std::set<uint16_t> lata{static_cast<uint16_t>(YearOf(teraz))};
    // Expenses mostly come in date order: a date well inside the year of the
    // one before needs no decoding (the margin keeps dates that round across
    // midnight of New Year's Eve out of the shortcut).
    double od = 1, doDaty = 0;
    for (const auto& wydatek : kolekcje.Wydatki()) {
        const TDateTime data = wydatek->Data();
        // The window starts empty, from 1 to 0, so the first valid date is decoded and opens it.
        if (data > od && data < doDaty)
            continue;
        if (!IsValidDateTime(data))
            continue;
        const int rok = YearOf(data);
        if (rok > 0 && rok <= 65535)
            lata.insert(static_cast<uint16_t>(rok));
        // Other dates leave the window as it was, because the simple comparison does not hold
        // before day 1 and the year after 9999 has no valid dates.
        if (data >= 1 && rok < 9999) {
            od = DayNumber(rok, 1, 1) + OneMillisecond;
            doDaty = DayNumber(rok + 1, 1, 1) - OneMillisecond;
        }
    }
    // A year that has a limit but no expenses can then still be chosen; deleted limits do not
    // count.
    for (const auto& ograniczenie : kolekcje.Ograniczenia())
        if (ograniczenie->Zmiany() != TTypModyfikacji::Usunieto)
            lata.insert(ograniczenie->RokOgraniczenia());
    return {lata.begin(), lata.end()};
}

const TPozycjaPrzegladu* TPrzegladRoku::Znajdz(int32_t idKategorii) const {
    for (const QVector<TPozycjaPrzegladu>* lista : {&fZOgraniczeniem, &fPozostale})
        for (const TPozycjaPrzegladu& p : *lista)
            if (p.IdKategorii == idKategorii)
                return &p;
    // Also the answer for a category that Policz left out. A found pointer leads into the lists of
    // this overview and is valid as long as they are.
    return nullptr;
}

TPrzegladRoku TPrzegladRoku::Policz(const TKolekcjeDanych& kolekcje, const TUstawienia& ustawienia) {
    TPrzegladRoku przeglad;
    przeglad.fRok = ustawienia.Rok;
    int rokTeraz = 0, miesiacTeraz = 0, dzienTeraz = 0;
    DecodeDate(ustawienia.Teraz, rokTeraz, miesiacTeraz, dzienTeraz);
    przeglad.fBiezacyRok = rokTeraz == ustawienia.Rok;
    przeglad.fBiezacyMiesiac = przeglad.fBiezacyRok ? miesiacTeraz : 0;

    // The categories, each with its place; deleted ones never, hidden ones on request.
    std::vector<TPozycjaPrzegladu> pozycje;
    TMiejscaKategorii miejsca;
    for (const auto& kategoria : kolekcje.KategorieWydatki()) {
        if (kategoria->Zmiany() == TTypModyfikacji::Usunieto ||
            (kategoria->Usuniety() && !ustawienia.PokazujUkryte))
            continue;
        // For a repeated id the first category wins, so one id never has two rows.
        if (miejsca.Znajdz(kategoria->Id()) >= 0)
            continue;
        TPozycjaPrzegladu p;
        p.IdKategorii = kategoria->Id();
        p.Opis = kategoria->Opis();
        p.Ukryta = kategoria->Usuniety();
        // The place is the index the row is about to get, so it must be taken before push_back.
        miejsca.Dodaj(p.IdKategorii, static_cast<int>(pozycje.size()));
        pozycje.push_back(std::move(p));
    }
    for (const auto& ograniczenie : kolekcje.Ograniczenia()) {
        if (ograniczenie->RokOgraniczenia() != ustawienia.Rok ||
            ograniczenie->Zmiany() == TTypModyfikacji::Usunieto)
            continue;
        const int miejsce = miejsca.Znajdz(ograniczenie->IdKategoriiWydatku());
        if (miejsce < 0)
            continue;
        TPozycjaPrzegladu& p = pozycje[static_cast<size_t>(miejsce)];
        // A later record for the same category and year replaces the limits of an earlier one.
        p.LimitMiesieczny = ograniczenie->MaxMiesiac();
        p.LimitRoczny = ograniczenie->MaxRok();
        // A record with both limits at 0 counts as no limit at all.
        p.MaOgraniczenie = p.LimitMiesieczny != 0 || p.LimitRoczny != 0;
    }

    // The one pass over the expenses.
    const TMiesiaceDwochLat miesiace(ustawienia.Rok);
    std::vector<TSumy> sumy(pozycje.size());
    TDateTime najstarsza = std::numeric_limits<double>::infinity();
    for (const auto& wydatek : kolekcje.Wydatki()) {
        const TDateTime data = wydatek->Data();
        // Done before the month and category tests, so the start of the ledger is set by any
        // expense with a valid date, even one outside both years or in a category not listed.
        if (data < najstarsza && IsValidDateTime(data))
            najstarsza = data;
        const int miesiac = miesiace.Indeks(data);
        if (miesiac < 0)
            continue;
        const int miejsce = miejsca.Znajdz(wydatek->IdKategoriaWydatki());
        if (miejsce < 0)
            continue;
        TSumy& s = sumy[static_cast<size_t>(miejsce)];
        s.miesiace[static_cast<size_t>(miesiac)] += wydatek->Ile();
        // Expenses dated after the given moment count in the year's spending but stay out of the
        // forecast.
        if (miesiac >= 12 && data <= ustawienia.Teraz)
            s.doTeraz += wydatek->Ile();
    }

    // The ledger's first month on the same scale as the two years' months.
    int pierwszyMiesiac = 24;
    if (std::isfinite(najstarsza)) {
        int r = 0, m = 0, d = 0;
        DecodeDate(najstarsza, r, m, d);
        // With 2025 as the year, a ledger starting in June 2024 gives 5, so January to May are not
        // taken for months without spending. Older ledgers give 0, and 24 means there is no
        // history.
        pierwszyMiesiac = std::clamp((r - (ustawienia.Rok - 1)) * 12 + (m - 1), 0, 24);
    }
    // A month not over yet never counts.
    const auto [rokOdniesienia, miesiacOdniesienia] = MiesiacOdniesienia(ustawienia.Rok, ustawienia.Teraz);
    const int odniesienie =
        std::max(0, (rokOdniesienia - (ustawienia.Rok - 1)) * 12 + miesiacOdniesienia - 1);
    // Counted from 1, so the forecast has no division by zero even on 1 January.
    const int dzienRoku = przeglad.fBiezacyRok
                              ? DayNumber(rokTeraz, miesiacTeraz, dzienTeraz) - DayNumber(rokTeraz, 1, 1) + 1
                              : 0;
    const int dniWRoku = DayNumber(ustawienia.Rok + 1, 1, 1) - DayNumber(ustawienia.Rok, 1, 1);

    TPozycjaPrzegladu& razem = przeglad.fRazem;
    razem.Opis = QStringLiteral("Razem");
    for (size_t i = 0; i < pozycje.size(); ++i) {
        TPozycjaPrzegladu& p = pozycje[i];
        const TSumy& s = sumy[i];
        for (size_t m = 0; m < 12; ++m) {
            p.MiesiacePoprzedniegoRoku[m] = s.miesiace[m];
            p.Miesiace[m] = s.miesiace[12 + m];
            p.WydanoWRoku += p.Miesiace[m];
            if (p.LimitMiesieczny > 0 && p.Miesiace[m] > p.LimitMiesieczny)
                p.MiesiacePonadLimit.append(static_cast<int>(m) + 1);
        }
        // Skipped before the totals; spending in the year before does not keep such a row.
        if (!p.MaOgraniczenie && p.WydanoWRoku == 0)
            continue;
        p.WydanoDoTeraz = s.doTeraz;
        p.Plan = p.PlanRoczny();
        // The same as the year's spending for a single row; in totals it covers just the rows with
        // a plan.
        p.WydanoWgPlanu = p.WydanoWRoku;
        if (przeglad.fBiezacyRok) {
            p.WydanoWBiezacymMiesiacu = p.Miesiace[static_cast<size_t>(miesiacTeraz - 1)];
            // Stretches the spending so far evenly over the year: 1000 by day 73 of 365 gives
            // 5000.
            p.Prognoza = p.WydanoDoTeraz * dniWRoku / dzienRoku;
        }
        Sugestie(p, s, odniesienie, pierwszyMiesiac);

        razem.LimitMiesieczny += p.LimitMiesieczny;
        razem.LimitRoczny += p.LimitRoczny;
        razem.WydanoWRoku += p.WydanoWRoku;
        razem.WydanoDoTeraz += p.WydanoDoTeraz;
        for (size_t m = 0; m < 12; ++m) {
            razem.Miesiace[m] += p.Miesiace[m];
            razem.MiesiacePoprzedniegoRoku[m] += p.MiesiacePoprzedniegoRoku[m];
        }
        // Spending without a plan is kept out of both figures, or it would inflate the share of
        // the plan used.
        if (p.Plan > 0) {
            razem.Plan += p.Plan;
            razem.WydanoWgPlanu += p.WydanoWRoku;
        }
        if (przeglad.fBiezacyRok) {
            razem.WydanoWBiezacymMiesiacu =
                razem.WydanoWBiezacymMiesiacu.value_or(0) + *p.WydanoWBiezacymMiesiacu;
            razem.Prognoza = razem.Prognoza.value_or(0) + *p.Prognoza;
        }
        (p.MaOgraniczenie ? przeglad.fZOgraniczeniem : przeglad.fPozostale).append(std::move(p));
    }
    std::sort(przeglad.fZOgraniczeniem.begin(), przeglad.fZOgraniczeniem.end(), PrzedOpisem);
    std::sort(przeglad.fPozostale.begin(), przeglad.fPozostale.end(), PrzedOpisem);
    return przeglad;
}

namespace {

// A total in whole grosze: it equals the sum of the figures shown above it,
// whatever their order.
class TSumaGroszy {
public:
    // Each amount becomes whole grosze before it is added: 10.004 twice gives 20.00, as the two
    // rows show, and not the 20.01 of the raw sum.
    void Dodaj(double kwota) { fGrosze += WGroszach(kwota); }
    double Kwota() const { return static_cast<double>(fGrosze) / 100.0; }

private:
    int64_t fGrosze = 0;
};

// Sums the finished rows of the given lists. Without zLimitami the limits, the plan and the
// spending against it stay 0, so the resulting row gets no mark from them.
TPozycjaPrzegladu Zsumuj(const QString& opis, std::initializer_list<const QVector<TPozycjaPrzegladu>*> listy,
                         bool biezacyRok, bool zLimitami) {
    TSumaGroszy limitMiesieczny, limitRoczny, wydano, doTeraz, plan, wgPlanu, biezacy;
    std::array<TSumaGroszy, 12> miesiace, poprzednie;
    double prognoza = 0;
    bool maOgraniczenie = false;
    for (const QVector<TPozycjaPrzegladu>* lista : listy)
        for (const TPozycjaPrzegladu& p : *lista) {
            wydano.Dodaj(p.WydanoWRoku);
            doTeraz.Dodaj(p.WydanoDoTeraz);
            for (size_t m = 0; m < 12; ++m) {
                miesiace[m].Dodaj(p.Miesiace[m]);
                poprzednie[m].Dodaj(p.MiesiacePoprzedniegoRoku[m]);
            }
            if (biezacyRok) {
                biezacy.Dodaj(p.WydanoWBiezacymMiesiacu.value_or(0));
                // The forecast is an estimate and is added as a double, without going through
                // whole grosze.
                prognoza += p.Prognoza.value_or(0);
            }
            if (!zLimitami)
                continue;
            maOgraniczenie = maOgraniczenie || p.MaOgraniczenie;
            limitMiesieczny.Dodaj(p.LimitMiesieczny);
            limitRoczny.Dodaj(p.LimitRoczny);
            if (p.Plan > 0) {
                plan.Dodaj(p.Plan);
                wgPlanu.Dodaj(p.WydanoWRoku);
            }
        }
    TPozycjaPrzegladu razem;
    razem.Opis = opis;
    razem.MaOgraniczenie = maOgraniczenie;
    razem.LimitMiesieczny = limitMiesieczny.Kwota();
    razem.LimitRoczny = limitRoczny.Kwota();
    razem.WydanoWRoku = wydano.Kwota();
    razem.WydanoDoTeraz = doTeraz.Kwota();
    razem.Plan = plan.Kwota();
    razem.WydanoWgPlanu = wgPlanu.Kwota();
    for (size_t m = 0; m < 12; ++m) {
        razem.Miesiace[m] = miesiace[m].Kwota();
        razem.MiesiacePoprzedniegoRoku[m] = poprzednie[m].Kwota();
    }
    // Set even when the lists are empty, as 0; outside the current year both values stay absent.
    if (biezacyRok) {
        razem.WydanoWBiezacymMiesiacu = biezacy.Kwota();
        razem.Prognoza = prognoza;
    }
    return razem;
}

} // namespace

QString TPrzegladRoku::OpisRazemZOgraniczeniem() {
    return QStringLiteral("Razem (kategorie z limitem)");
}

QString TPrzegladRoku::OpisRazemPokazanych() {
    return QStringLiteral("Razem (wszystkie pokazane)");
}

TPozycjaPrzegladu TPrzegladRoku::RazemZOgraniczeniem() const {
    return Zsumuj(OpisRazemZOgraniczeniem(), {&fZOgraniczeniem}, fBiezacyRok, true);
}

TPozycjaPrzegladu TPrzegladRoku::RazemPokazanych(bool zPozostalymi) const {
    // Both variants leave the limits out; the flag decides whether categories without a limit are
    // counted too.
    if (zPozostalymi)
        return Zsumuj(OpisRazemPokazanych(), {&fZOgraniczeniem, &fPozostale}, fBiezacyRok, false);
    return Zsumuj(OpisRazemPokazanych(), {&fZOgraniczeniem}, fBiezacyRok, false);
}

QVector<TPozycjaPrzegladu> TPrzegladRoku::Podsumowania(bool zPozostalymi) const {
    QVector<TPozycjaPrzegladu> wiersze{RazemZOgraniczeniem()};
    // Added just when there are rows without a limit, as otherwise it would repeat the spending of
    // the first total.
    if (zPozostalymi && !fPozostale.isEmpty())
        wiersze.append(RazemPokazanych(true));
    return wiersze;
}
