// The register's rows: both lists merged newest first as far as they are
// shown, the totals in whole grosze, and the filters.

#include "TKolekcjeDanych.h"
#include "TModelRejestru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Ksiega {
    TKolekcjeDanych k;

    void Wydatek(int32_t id, TDateTime data, double ile, const QString& komentarz = {}, int32_t kategoria = 1,
                 TTypModyfikacji stan = TTypModyfikacji::BezZmian) {
        k.Wydatki().push_back(
            std::make_unique<TWydatek>(id, kategoria, ile, 1, data, 1, komentarz, stan, QString(), false));
    }
    void Przychod(int32_t id, TDateTime data, double ile, const QString& komentarz = {}) {
        k.Przychody().push_back(
            std::make_unique<TPrzychod>(id, 1, ile, 1, data, 1, komentarz, TTypModyfikacji::BezZmian, false));
    }
};

// "W3" or "P1": what each shown row is, top to bottom.
QStringList Wiersze(const TModelRejestru& m) {
    QStringList w;
    for (int i = 0; i < m.rowCount(); ++i)
        w << (m.Przychod(i) ? QStringLiteral("P%1") : QStringLiteral("W%1")).arg(m.Id(i));
    return w;
}

} // namespace

TEST(ModelRejestru, RowsRunNewestFirstAnExpenseBeforeAnIncomeOfTheSameMomentAndTotalsAreInGrosze) {
    Ksiega d;
    const TDateTime dzien = EncodeDate(2026, 12, 1);
    // Appended out of order, as an entry dated in the past is: put in place.
    d.Wydatek(1, dzien, 0.10, QStringLiteral("Biedronka"));
    d.Wydatek(2, dzien + 2, 0.20, QStringLiteral("biedronka"));
    d.Wydatek(3, dzien, 0.20);
    d.Wydatek(4, dzien + 3, 99, QStringLiteral("usunięty"), 1, TTypModyfikacji::Usunieto);
    d.Przychod(1, dzien, 5000.01, QStringLiteral("Pensja"));
    d.Przychod(2, dzien + 5, 0.30);
    TModelRejestru m;
    m.UstawKolekcje(&d.k);
    EXPECT_EQ(Wiersze(m), (QStringList{"P2", "W2", "W3", "W1", "P1"}));
    EXPECT_EQ(m.Sumy().WydatkiGrosze, 50);
    EXPECT_EQ(m.Sumy().Wydatkow, 3);
    EXPECT_EQ(m.Sumy().PrzychodyGrosze, 500031);
    EXPECT_EQ(m.Wiersz(false, 1), 3);
    EXPECT_EQ(m.Wiersz(false, 4), -1);

    const struct {
        const char* opis;
        void (*ustaw)(TFiltrRejestru&);
        QStringList wiersze;
        int64_t wydatkiGrosze;
    } przypadki[] = {
        {"text, case ignored; no comment never matches",
         [](TFiltrRejestru& f) { f.Tekst = QStringLiteral("BIEDR"); },
         {"W2", "W1"},
         30},
        {"a date range [from, to)",
         [](TFiltrRejestru& f) {
             f.Od = EncodeDate(2026, 12, 1);
             f.Do = EncodeDate(2026, 12, 3);
         },
         {"W3", "W1", "P1"},
         30},
        {"incomes only",
         [](TFiltrRejestru& f) { f.Rodzaj = TFiltrRejestru::TRodzaj::Przychody; },
         {"P2", "P1"},
         0},
        {"an expense category",
         [](TFiltrRejestru& f) {
             f.Rodzaj = TFiltrRejestru::TRodzaj::Wydatki;
             f.IdKategorii = 2;
         },
         {},
         0},
        {"a person no row has", [](TFiltrRejestru& f) { f.IdOsoby = 7; }, {}, 0},
    };
    for (const auto& p : przypadki) {
        TFiltrRejestru filtr;
        p.ustaw(filtr);
        m.UstawFiltr(filtr);
        EXPECT_EQ(Wiersze(m), p.wiersze) << p.opis;
        EXPECT_EQ(m.Sumy().WydatkiGrosze, p.wydatkiGrosze) << p.opis;
    }
}

// Rows are merged a piece at a time as the view asks for them: every row,
// asked in any order, is the row a whole merge puts there.
TEST(ModelRejestru, RowsMergedAsTheyAreShownAreThoseOfAWholeMerge) {
    Ksiega d;
    std::mt19937 los(7);
    std::vector<std::pair<TDateTime, QString>> wszystkie;
    for (int32_t id = 1; id <= 12000; ++id) {
        const TDateTime data = EncodeDate(2020, 1, 1) + static_cast<double>(los() % 2000);
        if (los() % 5 == 0) {
            d.Przychod(id, data, 1);
            wszystkie.emplace_back(data, QStringLiteral("P%1").arg(id));
        } else {
            d.Wydatek(id, data, 1);
            wszystkie.emplace_back(data, QStringLiteral("W%1").arg(id));
        }
    }
    // Newest first; on one moment expenses first, then the higher id.
    std::sort(wszystkie.begin(), wszystkie.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second[0] != b.second[0])
            return a.second[0] == QLatin1Char('W');
        return a.second.mid(1).toInt() > b.second.mid(1).toInt();
    });
    TModelRejestru m;
    m.UstawKolekcje(&d.k);
    ASSERT_EQ(m.rowCount(), 12000);
    for (const int wiersz : {11999, 0, 4095, 4096, 8191, 5000}) {
        const QString jest =
            (m.Przychod(wiersz) ? QStringLiteral("P%1") : QStringLiteral("W%1")).arg(m.Id(wiersz));
        EXPECT_EQ(jest, wszystkie[static_cast<size_t>(wiersz)].second) << wiersz;
    }
    // A row found by its record, on a fresh model too, where nothing is merged yet.
    for (const int wiersz : {11999, 0, 1, 17, 4095, 4096, 6000, 11998}) {
        const QString& szukany = wszystkie[static_cast<size_t>(wiersz)].second;
        TModelRejestru swiezy;
        swiezy.UstawKolekcje(&d.k);
        EXPECT_EQ(swiezy.Wiersz(szukany[0] == QLatin1Char('P'), szukany.mid(1).toInt()), wiersz) << szukany;
        EXPECT_EQ(m.Wiersz(szukany[0] == QLatin1Char('P'), szukany.mid(1).toInt()), wiersz) << szukany;
    }
}
