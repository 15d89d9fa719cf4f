#pragma once

#include "TDateTime.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TKolekcjeDanych;

// One expense category in the year overview, with every figure the overview
// shows. The figures, as the overview defines them (Y is the chosen year,
// "now" the moment of the computation):
//
// - Month sums: the category's expenses dated in the month, a date counted
//   in the month its month key names (to the millisecond).
// - Monthly and yearly limit: the category's limit record for Y; the
//   category "has a limit" when either amount is not 0.
// - Plan for the year: the yearly limit, or 12 × the monthly one when there
//   is no yearly limit; none when both are 0.
// - Spent in the year: the sum of the category's expenses dated in Y.
// - Share: spent in the year ÷ the plan for the year.
// - This month (Y the current year only): the sum of the current month,
//   against the monthly limit.
// - Months over: the months of Y whose sum is above the monthly limit (only
//   with a monthly limit).
// - Projection (Y the current year only): what was spent in Y up to now,
//   at the pace so far to the year's end: spent up to now × days in Y ÷ the
//   day of the year of now (1 January is day 1, so 31 December gives what
//   was spent).
// - Suggested monthly limit: from the complete months before the reference
//   month (January of Y; for the current year the current month), newest
//   first, not counting months before the ledger's first expense: the
//   averages of the last 3, 6 and 12 of them and the median of the last 12
//   (fewer when fewer exist; none without any), rounded to whole grosze.
//
// A figure is marked over the limit when it is above its limit (spent or
// projection above the plan, this month above the monthly limit, any month
// over), and close to it from 90 % of the limit as the percentage is shown.
struct TPozycjaPrzegladu {
    enum class TStan { Brak, Blisko, Ponad };

    int32_t IdKategorii = -1;
    QString Opis;
    bool Ukryta = false;
    bool MaOgraniczenie = false;
    double LimitMiesieczny = 0;
    double LimitRoczny = 0;
    std::array<double, 12> Miesiace{};
    std::array<double, 12> MiesiacePoprzedniegoRoku{};
    double WydanoWRoku = 0;
    double WydanoDoTeraz = 0;
    // The plan for the year and the spending held against it: for a
    // category its own; for the totals the sum of the plans and the spending
    // of the categories that have one.
    double Plan = 0;
    double WydanoWgPlanu = 0;
    std::optional<double> WydanoWBiezacymMiesiacu;
    QVector<int> MiesiacePonadLimit; // 1..12
    std::optional<double> Prognoza;
    std::optional<double> Srednia3, Srednia6, Srednia12, Mediana12;
    int MiesiaceHistorii = 0;

    // The plan a category's limits make.
    double PlanRoczny() const;
    // A figure against its limit: above it by a grosz or more is over, and
    // close from 90 % as the percentage is shown (in whole percent), so
    // that 89,6 % shown as "90 %" is close. No limit, no mark.
    static TStan Stan(double wartosc, double limit);
    // The percentage of the limit in whole percent, as it is shown.
    static double ProcentWidoczny(double wartosc, double limit);
    std::optional<double> Udzial() const;
    TStan StanUdzialu() const;
    TStan StanBiezacegoMiesiaca() const;
    TStan StanPrognozy() const;
};

// The year overview of the expense categories: those with a limit in the
// year, then the others that spent anything in it; computed from the
// container in one pass over the expenses.
class TPrzegladRoku {
public:
    struct TUstawienia {
        uint16_t Rok = 0;
        TDateTime Teraz = 0;
        bool PokazujUkryte = false;
    };

    static TPrzegladRoku Policz(const TKolekcjeDanych& kolekcje, const TUstawienia& ustawienia);

    // The month whose complete months before it make the suggestions, as
    // {year, month}: January of the year; for the current year and the
    // years after it, the current month.
    static std::pair<int, int> MiesiacOdniesienia(uint16_t rok, TDateTime teraz);
    // "wrzesień–listopad 2026": the months a category's suggestions came
    // from; empty without any.
    static QString OkresHistorii(const TPozycjaPrzegladu& pozycja, uint16_t rok, TDateTime teraz);

    // The years to choose from: those of the expenses and of the limits, and
    // the current year, oldest first.
    static std::vector<uint16_t> Lata(const TKolekcjeDanych& kolekcje, TDateTime teraz);

    uint16_t Rok() const { return fRok; }
    bool BiezacyRok() const { return fBiezacyRok; }
    int BiezacyMiesiac() const { return fBiezacyMiesiac; }
    // Sorted by description, case ignored.
    const QVector<TPozycjaPrzegladu>& ZOgraniczeniem() const { return fZOgraniczeniem; }
    const QVector<TPozycjaPrzegladu>& Pozostale() const { return fPozostale; }
    // The totals over both lists: limits, plan, spent, this month,
    // projection; the share is the spending of the categories with a plan
    // against the sum of their plans.
    const TPozycjaPrzegladu& Razem() const { return fRazem; }
    // "Razem (kategorie z limitem)": the limits, the spending, the share and
    // the marks of the categories with a limit alone, so that no spending
    // stands against limits it has none of.
    TPozycjaPrzegladu RazemZOgraniczeniem() const;
    // "Razem (wszystkie pokazane)": the spending of every category listed,
    // the others too when they are shown; no limits, no share, no mark.
    TPozycjaPrzegladu RazemPokazanych(bool zPozostalymi) const;
    // The totals rows under the categories listed: that of the categories
    // with a limit; and, when other categories are listed too, that of all
    // of them (alone it would repeat the first).
    QVector<TPozycjaPrzegladu> Podsumowania(bool zPozostalymi) const;
    static QString OpisRazemZOgraniczeniem();
    static QString OpisRazemPokazanych();
    const TPozycjaPrzegladu* Znajdz(int32_t idKategorii) const;

private:
    uint16_t fRok = 0;
    bool fBiezacyRok = false;
    int fBiezacyMiesiac = 0;
    QVector<TPozycjaPrzegladu> fZOgraniczeniem;
    QVector<TPozycjaPrzegladu> fPozostale;
    TPozycjaPrzegladu fRazem;
};
