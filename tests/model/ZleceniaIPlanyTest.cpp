// Frequencies, days until a standing order is due, plan status and groups.
// Time-dependent values are computed against a fixed "now".

#include "EBlad.h"
#include "TPlan.h"
#include "TZlecenieStale.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// 17 May 2013, 10:30:15.250: the milliseconds show truncation to seconds.
const TDateTime Teraz = EncodeDateTime(2013, 5, 17, 10, 30, 15, 250);

// Only the frequency and the date are set. The same type plays two parts below: the standing order
// itself and the entry recording one execution of it.
TZlecenieStale Zlecenie(TCzestotliwosc czestotliwosc, TDateTime data) {
    TZlecenieStale z;
    z.SetCzestotliwosc(czestotliwosc);
    z.SetData(data);
    return z;
}

} // namespace

TEST(Czestotliwosc, SlownikMaDziewiecNazw) {
    const TSlownikCzestotliwosci s = UtworzSlownikCzestotliwosci();
    ASSERT_EQ(s.size(), 9);
    EXPECT_EQ(s.value(TCzestotliwosc::Nigdy), QStringLiteral("Nigdy"));
    EXPECT_EQ(s.value(TCzestotliwosc::Codziennie), QStringLiteral("Codziennie"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoTydzien), QStringLiteral("Co tydzień"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoMiesiac), QStringLiteral("Co miesiąc"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoDwaMiesiace), QStringLiteral("Co dwa miesiące"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoKwartal), QStringLiteral("Co kwartał"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoPolRoku), QStringLiteral("Co pół roku"));
    EXPECT_EQ(s.value(TCzestotliwosc::CoRok), QStringLiteral("Co rok"));
    EXPECT_EQ(s.value(TCzestotliwosc::UruchamianeRecznie), QStringLiteral("Uruchamiane ręcznie"));
}

// The cast makes a value that the dictionary does not hold. Asking for its name throws EListError,
// whereas asking for its length gives 0 days, the same as for Nigdy.
TEST(Czestotliwosc, NieznanaWartoscNieMaNazwyAniDlugosci) {
    const TZlecenieStale z = Zlecenie(static_cast<TCzestotliwosc>(8), EncodeDate(2013, 1, 1));
    EXPECT_THROW(z.CzestotliwoscString(), EListError);
    EXPECT_EQ(z.CzestotliwoscIloscDni(), 0);
}

struct PrzypadekDlugosci {
    TCzestotliwosc czestotliwosc;
    int rok, miesiac, dzien;
    int32_t dni;
};

class DlugoscOkresu : public ::testing::TestWithParam<PrzypadekDlugosci> {};

// A period of months has no fixed length: it is the distance from the order's date to the same day
// in the target month, or to that month's last day if the day does not exist there. Six months
// from 31 August 2013 end on 28 February 2014: 30 + 31 + 30 + 31 + 31 + 28 = 181 days.
TEST_P(DlugoscOkresu, LiczonaOdDatyZlecenia) {
    const PrzypadekDlugosci& p = GetParam();
    // A time of day must not change the whole-day count.
    const TZlecenieStale z =
        Zlecenie(p.czestotliwosc, EncodeDateTime(p.rok, p.miesiac, p.dzien, 14, 0, 0, 0));
    EXPECT_EQ(z.CzestotliwoscIloscDni(), p.dni);
}

// The year from 1 March 2011 passes 29 February 2012 and so has 366 days. A manual order gets the
// largest int32_t instead of a real length, so adding anything to it in 32 bits would overflow.
INSTANTIATE_TEST_SUITE_P(
    KonceMiesiecy, DlugoscOkresu,
    ::testing::Values(PrzypadekDlugosci{TCzestotliwosc::Nigdy, 2013, 1, 31, 0},
                      PrzypadekDlugosci{TCzestotliwosc::Codziennie, 2013, 1, 31, 1},
                      PrzypadekDlugosci{TCzestotliwosc::CoTydzien, 2013, 1, 31, 7},
                      PrzypadekDlugosci{TCzestotliwosc::CoMiesiac, 2013, 1, 31, 28}, // to 28 Feb
                      PrzypadekDlugosci{TCzestotliwosc::CoMiesiac, 2013, 3, 15, 31},
                      PrzypadekDlugosci{TCzestotliwosc::CoMiesiac, 2012, 1, 31, 29},      // leap February
                      PrzypadekDlugosci{TCzestotliwosc::CoDwaMiesiace, 2013, 12, 31, 59}, // to 28 Feb 2014
                      PrzypadekDlugosci{TCzestotliwosc::CoKwartal, 2013, 11, 30, 90},     // to 28 Feb 2014
                      PrzypadekDlugosci{TCzestotliwosc::CoPolRoku, 2013, 8, 31, 181},     // to 28 Feb 2014
                      PrzypadekDlugosci{TCzestotliwosc::CoRok, 2012, 2, 29, 365},         // to 28 Feb 2013
                      PrzypadekDlugosci{TCzestotliwosc::CoRok, 2011, 3, 1, 366},
                      PrzypadekDlugosci{TCzestotliwosc::UruchamianeRecznie, 2013, 1, 31, 2147483647}));

TEST(ZlecenieStale, TypIZmiennaKwota) {
    TZlecenieStale z;
    z.SetTypZleceniaStalego(0);
    EXPECT_EQ(z.TypZleceniaStalegoStr(), QStringLiteral("Wydatki"));
    z.SetTypZleceniaStalego(1);
    EXPECT_EQ(z.TypZleceniaStalegoStr(), QStringLiteral("Przychody"));
    // An amount of -1 marks an order whose amount may change, while 0 is an ordinary fixed amount.
    z.SetKwota(-1);
    EXPECT_TRUE(z.KwotaMozeUlecZmianie());
    z.SetKwota(0);
    EXPECT_FALSE(z.KwotaMozeUlecZmianie());
}

// The day comes from the entry plus one period, the time of day from now. The entry of 14 May with
// a daily period gives 15 May, and now adds 10:30:15; the entry's own 8:00 is dropped, and so are
// the 250 ms of now.
TEST(ZlecenieStale, DataDodaniaToDzienWykonaniaOCzasieTerazPlusOkres) {
    const TZlecenieStale wpis = Zlecenie(TCzestotliwosc::Codziennie, EncodeDateTime(2013, 5, 14, 8, 0, 0, 0));
    const TDateTime oczekiwana = EncodeDateTime(2013, 5, 15, 10, 30, 15, 0);
    EXPECT_TRUE(SameDateTime(wpis.PobierzDateDodaniaTegoZleceniaDoBazy(Teraz), oczekiwana))
        << FormatDateTimeSeconds(wpis.PobierzDateDodaniaTegoZleceniaDoBazy(Teraz)).toStdString();
}

// dniOdWykonania counts back from the day of Teraz. In oczekiwane a negative number means overdue
// and INFINITY means that no date is ever due. opis becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct PrzypadekDniDoWykonania {
    const char* opis;
    TCzestotliwosc zlecenie;
    TCzestotliwosc wpis;
    double dniOdWykonania;
    double oczekiwane;
};

class DniDoWykonania : public ::testing::TestWithParam<PrzypadekDniDoWykonania> {};

// The result is the day of the last execution plus its period, less today. A weekly one done 3
// days ago gives 7 - 3 = 4, and one done 10 days ago gives -3.
TEST_P(DniDoWykonania, WzgledemOstatniegoWykonania) {
    const PrzypadekDniDoWykonania& p = GetParam();
    const TZlecenieStale zlecenie = Zlecenie(p.zlecenie, EncodeDate(2013, 1, 1));
    // The execution's time of day differs from now's: only its day counts.
    const TZlecenieStale wpis = Zlecenie(p.wpis, DateOf(Teraz) - p.dniOdWykonania + 8 * OneHour);
    const double dni = zlecenie.PobierzIloscDniDoWykonania(&wpis, Teraz);
    if (std::isinf(p.oczekiwane))
        EXPECT_TRUE(std::isinf(dni) && dni > 0) << dni;
    else
        EXPECT_DOUBLE_EQ(dni, p.oczekiwane);
}

// In the monthly case 17 days before 17 May is 30 April; a month later is 30 May, 13 days ahead.
// In the last two cases the entry is weekly yet the result is infinite, because the order's own
// frequency decides whether there is a due date at all.
INSTANTIATE_TEST_SUITE_P(
    Zlecenia, DniDoWykonania,
    ::testing::Values(
        PrzypadekDniDoWykonania{"Tygodniowe3DniTemu", TCzestotliwosc::CoTydzien, TCzestotliwosc::CoTydzien, 3,
                                4},
        PrzypadekDniDoWykonania{"Tygodniowe10DniTemu", TCzestotliwosc::CoTydzien, TCzestotliwosc::CoTydzien,
                                10, -3},
        PrzypadekDniDoWykonania{"TygodnioweDzis", TCzestotliwosc::CoTydzien, TCzestotliwosc::CoTydzien, 7, 0},
        // The period comes from the execution entry, not from the order.
        PrzypadekDniDoWykonania{"OkresZWpisu", TCzestotliwosc::CoTydzien, TCzestotliwosc::Codziennie, 0, 1},
        PrzypadekDniDoWykonania{"Miesieczne", TCzestotliwosc::CoMiesiac, TCzestotliwosc::CoMiesiac, 17, 13},
        PrzypadekDniDoWykonania{"Reczne", TCzestotliwosc::UruchamianeRecznie, TCzestotliwosc::CoTydzien, 3,
                                INFINITY},
        PrzypadekDniDoWykonania{"Nigdy", TCzestotliwosc::Nigdy, TCzestotliwosc::CoTydzien, 3, INFINITY}),
    [](const ::testing::TestParamInfo<PrzypadekDniDoWykonania>& przypadek) {
        return std::string(przypadek.param.opis);
    });

// NaN means that there is no execution to count from, which keeps this case apart from infinity.
// Comparisons such as < or == are false for NaN, so callers have to use isnan.
TEST(ZlecenieStale, BezWykonaniaDniDoWykonaniaToNaN) {
    const TZlecenieStale zlecenie = Zlecenie(TCzestotliwosc::CoTydzien, EncodeDate(2013, 1, 1));
    EXPECT_TRUE(std::isnan(zlecenie.PobierzIloscDniDoWykonania(nullptr, Teraz)));
    EXPECT_TRUE(std::isnan(zlecenie.PobierzIloscDniDoWykonania(nullptr)));
    // A manual order without any execution is still "not yet executed".
    const TZlecenieStale reczne = Zlecenie(TCzestotliwosc::UruchamianeRecznie, EncodeDate(2013, 1, 1));
    EXPECT_TRUE(std::isnan(reczne.PobierzIloscDniDoWykonania(nullptr)));
}

TEST(Plan, StatusIDniWokolTeraz) {
    TPlan wczoraj;
    // TDateTime counts in days, so subtracting 1 moves back exactly one day. Status 3 is overdue,
    // 2 pending and 0 executed.
    wczoraj.SetData(Teraz - 1);
    EXPECT_EQ(wczoraj.PobierzStatusPlanu(Teraz), 3);
    EXPECT_DOUBLE_EQ(wczoraj.IloscDniDoWykonania(Teraz), -1);

    TPlan pozniejDzis;
    pozniejDzis.SetData(DateOf(Teraz) + 18 * OneHour);
    EXPECT_EQ(pozniejDzis.PobierzStatusPlanu(Teraz), 2);
    // 7 h 29 min 44.75 s is 0.312 days.
    EXPECT_DOUBLE_EQ(pozniejDzis.IloscDniDoWykonania(Teraz), 0.31);

    // Less than a millisecond in the past still counts as now, so pending.
    TPlan terazPrawie;
    terazPrawie.SetData(Teraz - OneMillisecond / 2);
    EXPECT_EQ(terazPrawie.PobierzStatusPlanu(Teraz), 2);
    TPlan minutaTemu;
    minutaTemu.SetData(Teraz - OneMinute);
    EXPECT_EQ(minutaTemu.PobierzStatusPlanu(Teraz), 3);

    TPlan wykonany;
    wykonany.SetData(Teraz - 1);
    // Being executed takes precedence over the past date, which alone would give status 3, and
    // puts the plan in group -1, outside the groups by date.
    wykonany.SetWykonany(true);
    EXPECT_EQ(wykonany.PobierzStatusPlanu(Teraz), 0);
    EXPECT_EQ(wykonany.IdGrupy(Teraz), -1);
}

struct PrzypadekGrupy {
    const char* opis;
    TDateTime data;
    int32_t grupa;
};

class GrupaPlanu : public ::testing::TestWithParam<PrzypadekGrupy> {};

// Group 0 is the day of Teraz, 1 another day of the same month and year, 2 any other month.
TEST_P(GrupaPlanu, WedlugMiesiacaIDnia) {
    TPlan p;
    p.SetData(GetParam().data);
    EXPECT_EQ(p.IdGrupy(Teraz), GetParam().grupa);
}

// The last two dates share the day number 17 with Teraz, and the last one its month as well, so
// comparing less than the full date would put them in a nearer group.
INSTANTIATE_TEST_SUITE_P(
    Plany, GrupaPlanu,
    ::testing::Values(PrzypadekGrupy{"Dzis", DateOf(Teraz) + 20 * OneHour, 0},
                      PrzypadekGrupy{"DzisRano", DateOf(Teraz) + OneHour, 0}, // overdue but today
                      PrzypadekGrupy{"TenMiesiacPozniej", EncodeDate(2013, 5, 30), 1},
                      PrzypadekGrupy{"TenMiesiacWczesniej", EncodeDate(2013, 5, 2), 1},
                      PrzypadekGrupy{"TenSamDzienInnyMiesiac", EncodeDate(2013, 6, 17), 2},
                      PrzypadekGrupy{"TenSamDzienInnyRok", EncodeDate(2014, 5, 17), 2}),
    [](const ::testing::TestParamInfo<PrzypadekGrupy>& przypadek) {
        return std::string(przypadek.param.opis);
    });

TEST(Plan, FormyBezArgumentuUzywajaBiezacegoCzasu) {
    TPlan przyszly;
    przyszly.SetData(Now() + 10);
    EXPECT_EQ(przyszly.PobierzStatusPlanu(), 2);
    // Now() is read again inside the call, slightly later, and the result has two decimals; the
    // tolerance leaves room for both.
    EXPECT_NEAR(przyszly.IloscDniDoWykonania(), 10, 0.011);
    TPlan miniony;
    // No month is longer than 31 days, so 40 days back is in another month whatever day the test
    // runs.
    miniony.SetData(Now() - 40);
    EXPECT_EQ(miniony.PobierzStatusPlanu(), 3);
    EXPECT_EQ(miniony.IdGrupy(), 2);
}
