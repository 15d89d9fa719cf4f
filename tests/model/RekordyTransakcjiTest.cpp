// Month, year and day derived from a record's date, and the read-only
// savings entry that stands for the bank deposits.

#include "THistoriaPrzelewu.h"
#include "TOszczednosc.h"
#include "TPlan.h"
#include "TPrzychod.h"
#include "TStanOszczednosci.h"
#include "TWydatek.h"

#include <gtest/gtest.h>

TEST(RekordyTransakcji, WydatekPodajeDzienRokIMiesiac) {
    TWydatek w;
    w.SetData(EncodeDateTime(2013, 5, 17, 14, 3, 0, 0));
    EXPECT_EQ(w.Dzien(), EncodeDate(2013, 5, 17));
    EXPECT_EQ(w.Rok(), 2013);
    EXPECT_EQ(w.Miesiac(), QStringLiteral("maj 2013"));
}

TEST(RekordyTransakcji, MiesiacIRokInnychRekordow) {
    // Last minute of a year: the key must not roll over to January.
    const TDateTime sylwester = EncodeDateTime(2013, 12, 31, 23, 59, 0, 0);
    TPrzychod p;
    p.SetData(sylwester);
    TOszczednosc o;
    o.SetData(sylwester);
    TPlan pl;
    pl.SetData(sylwester);
    const TStanOszczednosci s(1, 0, sylwester, TTypModyfikacji::BezZmian);
    const THistoriaPrzelewu h(1, 0, 1, 2, sylwester, QString(), TTypModyfikacji::BezZmian);
    for (const QString& miesiac : {p.Miesiac(), o.Miesiac(), pl.Miesiac(), s.Miesiac(), h.Miesiac()})
        EXPECT_EQ(miesiac, QStringLiteral("grudzień 2013"));
    EXPECT_EQ(p.Rok(), 2013);
    EXPECT_EQ(o.Rok(), 2013);
    EXPECT_EQ(pl.Rok(), 2013);
}

TEST(RekordyTransakcji, OszczednoscZLokatNieZglaszaZmian) {
    TOszczednosc o;
    o.SetZmiany(TTypModyfikacji::Zmieniono);
    o.SetOszczednoscZTabeliLokaty(true);
    EXPECT_TRUE(o.IsReadOnly());
    EXPECT_EQ(o.GetZmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(o.Zmiany(), TTypModyfikacji::BezZmian);

    o.SetOszczednoscZTabeliLokaty(false);
    EXPECT_FALSE(o.IsReadOnly());
    EXPECT_EQ(o.GetZmiany(), TTypModyfikacji::Zmieniono);
}
