/*
 * Checks the figures, state and sentence that TLiniaLimitu gives for an expense before it is saved
 * or changed. The fixture fills one ledger, and a table of cases runs through a single linia over
 * it. Where the TPrzegladRoku of the same year lists the category, both must hold equal sums, so a
 * change to one calculation shows up here. The second test covers edited rows and the sums that
 * linia keeps until Odswiez.
 */
#include "KsiegaPrzegladu.h"
#include "TLiniaLimitu.h"

#include <gtest/gtest.h>

using namespace dane;
using TStan = TPozycjaPrzegladu::TStan;

namespace {

// Food has 750 a month and 8 600 a year in 2026; Fuel has only a yearly
// limit; Gifts none but a history; Old is hidden and limited.
class LiniaLimitu : public KsiegaPrzegladu {
protected:
    void SetUp() override {
        Kategoria(1, "Artykuły spożywcze");
        Kategoria(2, "Paliwo");
        Kategoria(3, "Prezenty");
        Kategoria(4, "Stara", true);
        Limit(1, 750, 8600, 2026);
        // Without a yearly limit the plan for the year is twelve monthly ones: 12 × 700 = 8 400,
        // as the 2025 case expects.
        Limit(1, 700, 0, 2025);
        Limit(2, 0, 1200, 2026);
        Limit(4, 100, 0, 2026);
        Wydatek(1, 612.30, D(2026, 12, 3));
        Wydatek(1, 7198.42, D(2026, 6, 1));
        Wydatek(1, 600, D(2025, 11, 5));
        Wydatek(2, 1000, D(2026, 12, 1));
        // The ledger starts in November 2025, so December 2025 is a complete month with 0 for
        // Gifts. The median of 0 and 101 to 111 lies between 105 and 106, hence 105,50; without
        // that zero it would be 106.
        for (int m = 1; m <= 11; ++m)
            Wydatek(3, 100 + m, D(2026, m, 10));
        Wydatek(4, 50, D(2026, 12, 2));
    }
};

} // namespace

TEST_F(LiniaLimitu, StandsWhereTheOverviewDoesBeforeAndAfterTheExpense) {
    const TDateTime teraz = D(2026, 12, 13, 12);
    // The state is the worse of month and year after the expense. With 10 more the month is at 83
    // % but the year at 91 %, so Blisko; with 200 more the month reaches 812,30 of 750, so Ponad.
    // A null tekst leaves the wording unchecked.
    struct {
        const char* przypadek;
        int32_t kategoria;
        TDateTime data;
        double kwota;
        TStan stan;
        const char* tekst;
    } const przypadki[] = {
        {"under the month, close in the year", 1, D(2026, 12, 13), 10, TStan::Blisko,
         "Artykuły spożywcze — grudzień 2026: 612,30 zł z 750,00 zł (82 %), po tym wydatku 83 %; "
         "rok: 7 810,72 zł z 8 600,00 zł (91 %), po tym wydatku 91 % — blisko limitu"},
        {"exactly 90 % of the month", 1, D(2026, 12, 13), 62.70, TStan::Blisko, nullptr},
        {"over the month, not the year", 1, D(2026, 12, 13), 200, TStan::Ponad,
         "Artykuły spożywcze — grudzień 2026: 612,30 zł z 750,00 zł (82 %), po tym wydatku 108 %; "
         "rok: 7 810,72 zł z 8 600,00 zł (91 %), po tym wydatku 93 % — ponad limit miesięczny"},
        {"a month of the previous year", 1, D(2025, 11, 20), 50, TStan::Blisko,
         "Artykuły spożywcze — listopad 2025: 600,00 zł z 700,00 zł (86 %), po tym wydatku 93 %; "
         "rok: 600,00 zł z 8 400,00 zł (7 %), po tym wydatku 8 % — blisko limitu"},
        {"yearly limit only", 2, D(2026, 12, 13), 250, TStan::Ponad,
         "Paliwo — grudzień 2026: 1 000,00 zł, po tym wydatku 1 250,00 zł (bez limitu miesięcznego); "
         "rok: 1 000,00 zł z 1 200,00 zł (83 %), po tym wydatku 104 % — ponad limit roczny"},
        {"no limit, a suggestion", 3, D(2026, 12, 13), 20, TStan::Brak,
         "Prezenty — brak limitu na 2026; grudzień 2026: 20,00 zł po tym wydatku; "
         "sugerowany limit miesięczny: 105,50 zł (mediana)"},
        {"a hidden category keeps its limit", 4, D(2026, 12, 13), 55, TStan::Ponad, nullptr},
        {"a category never used", 9, D(2026, 12, 13), 5, TStan::Brak,
         "Nowa — brak limitu na 2026; grudzień 2026: 5,00 zł po tym wydatku"},
    };
    TLiniaLimitu linia(k, teraz);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Ids 1 to 4 were added in order, so id - 1 is the index; 9 is not in the list and needs
        // its name given.
        const QString opis = p.kategoria == 9
                                 ? QStringLiteral("Nowa")
                                 : k.KategorieWydatki()[static_cast<size_t>(p.kategoria - 1)]->Opis();
        const auto w = linia.Policz({p.kategoria, p.data, p.kwota}, opis);
        EXPECT_EQ(w.Stan, p.stan);
        if (p.tekst) {
            EXPECT_EQ(w.Tekst, QString::fromUtf8(p.tekst));
        }
        // The same figures as the overview of that year.
        const TPrzegladRoku przeglad =
            TPrzegladRoku::Policz(k, {static_cast<uint16_t>(YearOf(p.data)), teraz, true});
        // The overview is asked for hidden categories too, or category 4 would be left out and its
        // figures not compared.
        if (const TPozycjaPrzegladu* poz = przeglad.Znajdz(p.kategoria)) {
            EXPECT_EQ(w.RokPrzed, poz->WydanoWRoku);
            EXPECT_EQ(w.Plan, poz->PlanRoczny());
            EXPECT_EQ(w.MiesiacPrzed, poz->Miesiace[static_cast<size_t>(MonthOf(p.data) - 1)]);
        }
    }
}

TEST_F(LiniaLimitu, AChangedRowCountsOnceAndASaveIsSeenAfterOdswiez) {
    TLiniaLimitu linia(k, D(2026, 12, 13, 12));
    // Must match the stored row in category, date and amount, because its amount is taken off the
    // sums before the new one is added.
    const TLiniaLimitu::TWpis stary{1, D(2026, 12, 3), 612.30};
    // The same row raised by 100: the month goes from 612,30 to 712,30.
    auto w = linia.Policz({1, D(2026, 12, 3), 712.30}, QStringLiteral("A"), stary);
    EXPECT_DOUBLE_EQ(w.MiesiacPo, 712.30);
    EXPECT_DOUBLE_EQ(w.RokPo, 7810.72 + 100);
    EXPECT_TRUE(w.Tekst.contains(QStringLiteral("po tej zmianie")));
    // Moved to November: out of December's sum, still in the year once.
    w = linia.Policz({1, D(2026, 11, 3), 612.30}, QStringLiteral("A"), stary);
    EXPECT_DOUBLE_EQ(w.MiesiacPo, 612.30);
    EXPECT_DOUBLE_EQ(w.RokPo, 7810.72);
    // Moved to another category: counted fully there.
    w = linia.Policz({2, D(2026, 12, 3), 612.30}, QStringLiteral("B"), stary);
    EXPECT_DOUBLE_EQ(w.RokPo, 1612.30);

    // The ledger now holds 712,30 for December, but linia still answers with the sums it took
    // earlier. After a save the caller has to call Odswiez.
    Wydatek(1, 100, D(2026, 12, 10));
    EXPECT_DOUBLE_EQ(linia.Policz({1, D(2026, 12, 13), 1}, QStringLiteral("A")).MiesiacPrzed, 612.30);
    linia.Odswiez(D(2026, 12, 13, 12));
    EXPECT_DOUBLE_EQ(linia.Policz({1, D(2026, 12, 13), 1}, QStringLiteral("A")).MiesiacPrzed, 712.30);
}
