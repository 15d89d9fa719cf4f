// Deposit end dates and days left, unit words, offer texts and the net
// profit estimate. Expected profits are worked out by hand in the comments.

#include "THarmonogramLokatyBankowej.h"
#include "TLokata.h"

#include <gtest/gtest.h>

namespace {

// A fixed moment with a time of day, so the day counts do not depend on when the tests run or on
// midnight.
const TDateTime Teraz = EncodeDateTime(2013, 5, 17, 10, 30, 15, 250);

// The default start matters to the profit cases: three months from 1 January 2013 are 31 + 28 + 31
// = 90 days, the same as three months of 30 days.
TLokata Lokata(double kwota, uint16_t okres, TJednostkaOkresu jednostka,
               TDateTime start = EncodeDate(2013, 1, 1), bool aktywna = true) {
    return TLokata(1, QStringLiteral("Lokata"), kwota, start, okres, jednostka, -1, aktywna,
                   TTypModyfikacji::BezZmian);
}

// Sets no term. The profit estimate has to take that from the deposit; the offer supplies the rate
// and the capitalisation.
THarmonogramLokatyBankowej Oferta(double procent, TKapitalizacja kapitalizacja) {
    THarmonogramLokatyBankowej h;
    h.SetOprocentowanieWSkaliRoku(procent);
    h.SetKapitalizacja(kapitalizacja);
    return h;
}

} // namespace

// One deposit with its expected end and its length in real calendar days, not in months of 30
// days.
struct PrzypadekKonca {
    TDateTime start;
    uint16_t okres;
    TJednostkaOkresu jednostka;
    TDateTime koniec;
    uint32_t dni;
};

class KoniecLokaty : public ::testing::TestWithParam<PrzypadekKonca> {};

TEST_P(KoniecLokaty, DataIDlugoscWDniach) {
    const PrzypadekKonca& p = GetParam();
    const TLokata l = Lokata(1000, p.okres, p.jednostka, p.start);
    EXPECT_EQ(l.SzacowanaDataZakonczenia(), p.koniec);
    EXPECT_EQ(l.OkresLokatyWDniach(), p.dni);
}

// A month or year step lands on the last day of a shorter month: 31 January plus one month is 28
// February, 28 days later, and 29 February 2012 plus one year is 28 February 2013, 365 days later.
// The 10-day row shows that the time of day is kept.
INSTANTIATE_TEST_SUITE_P(
    Jednostki, KoniecLokaty,
    ::testing::Values(
        PrzypadekKonca{EncodeDate(2013, 1, 31), 1, TJednostkaOkresu::Miesiace, EncodeDate(2013, 2, 28), 28},
        PrzypadekKonca{EncodeDateTime(2013, 5, 17, 10, 0, 0, 0), 10, TJednostkaOkresu::Dni,
                       EncodeDateTime(2013, 5, 27, 10, 0, 0, 0), 10},
        PrzypadekKonca{EncodeDate(2013, 5, 17), 2, TJednostkaOkresu::Tygodnie, EncodeDate(2013, 5, 31), 14},
        PrzypadekKonca{EncodeDate(2012, 2, 29), 1, TJednostkaOkresu::Lata, EncodeDate(2013, 2, 28), 365},
        PrzypadekKonca{EncodeDate(2013, 11, 30), 3, TJednostkaOkresu::Miesiace, EncodeDate(2014, 2, 28),
                       90}));

// May share its name with the parameterised suite because that one is registered with the prefix
// Jednostki/. GoogleTest reports a failure when one suite mixes fixture classes.
TEST(KoniecLokaty, NieznanaJednostkaDajeZerowaDate) {
    EXPECT_EQ(Lokata(1000, 5, TJednostkaOkresu::Brak).SzacowanaDataZakonczenia(), 0);
    // A number outside the enumeration must behave like the missing unit, giving the zero date.
    EXPECT_EQ(Lokata(1000, 5, static_cast<TJednostkaOkresu>(9)).SzacowanaDataZakonczenia(), 0);
}

// Describes a 10-day deposit seen from the fixed moment. The first field doubles as the test's
// name, so it must be unique and made of ASCII letters, digits or underscores.
struct PrzypadekDniDoKonca {
    const char* opis;
    double dniOdStartu; // the 10-day deposit started this many days before now
    bool aktywna;
    int32_t dni;
    bool zakonczona;
};

class DniDoKonca : public ::testing::TestWithParam<PrzypadekDniDoKonca> {};

TEST_P(DniDoKonca, WzgledemTeraz) {
    const PrzypadekDniDoKonca& p = GetParam();
    const TLokata l = Lokata(1000, 10, TJednostkaOkresu::Dni, Teraz - p.dniOdStartu, p.aktywna);
    EXPECT_EQ(l.IloscDniDoZakonczenia(Teraz), p.dni);
    EXPECT_EQ(l.Zakonczona(Teraz), p.zakonczona);
}

// While the end lies ahead, the count is the whole days left plus one: started 9 days ago, 1 day
// remains and the result is 2; started 9.5 days ago, half a day remains and the result is 1. At
// the end itself it is 0 and the deposit is finished. Afterwards the fraction is cut towards zero,
// so -2.5 becomes -2. An inactive deposit counts as finished yet returns the largest 32-bit value,
// so code that sorts or sums these numbers must expect it.
INSTANTIATE_TEST_SUITE_P(Lokaty, DniDoKonca,
                         ::testing::Values(PrzypadekDniDoKonca{"Nieaktywna", 1, false, 2147483647, true},
                                           PrzypadekDniDoKonca{"JutroOTejPorze", 9, true, 2, false},
                                           PrzypadekDniDoKonca{"ZaPolDnia", 9.5, true, 1, false},
                                           PrzypadekDniDoKonca{"Teraz", 10, true, 0, true},
                                           PrzypadekDniDoKonca{"DwaIPolDniaTemu", 12.5, true, -2, true}),
                         [](const ::testing::TestParamInfo<PrzypadekDniDoKonca>& przypadek) {
                             // Replaces the default numeric suffix, so a failure names the case.
                             return std::string(przypadek.param.opis);
                         });

TEST(DniDoKonca, FormaBezArgumentuUzywaBiezacegoCzasu) {
    // Ends 5.5 days from now: 5 whole days plus 1, however slow the call.
    const TLokata l = Lokata(1000, 10, TJednostkaOkresu::Dni, Now() - 4.5);
    EXPECT_EQ(l.IloscDniDoZakonczenia(), 6);
    EXPECT_FALSE(l.Zakonczona());
}

// Expected text is kept as UTF-8 bytes and decoded in the test, because the table has to hold
// Polish letters in plain character pointers.
struct PrzypadekSlowa {
    TJednostkaOkresu jednostka;
    uint64_t liczba;
    const char* tekst;
};

class SlowoJednostki : public ::testing::TestWithParam<PrzypadekSlowa> {};

TEST_P(SlowoJednostki, PoLiczbie) {
    EXPECT_EQ(OkresZJednostka(GetParam().liczba, GetParam().jednostka), QString::fromUtf8(GetParam().tekst));
}

// The word follows the number: 1, 3 and 12 months take three different forms. Zero is fixed
// separately for each unit listed, a bare 0 for days but 0 tygodni for weeks, and a missing unit
// leaves the number alone.
INSTANTIATE_TEST_SUITE_P(Formy, SlowoJednostki,
                         ::testing::Values(PrzypadekSlowa{TJednostkaOkresu::Dni, 1, "1 dzień"},
                                           PrzypadekSlowa{TJednostkaOkresu::Dni, 2, "2 dni"},
                                           PrzypadekSlowa{TJednostkaOkresu::Dni, 5, "5 dni"},
                                           PrzypadekSlowa{TJednostkaOkresu::Dni, 0, "0"},
                                           PrzypadekSlowa{TJednostkaOkresu::Tygodnie, 1, "1 tydzień"},
                                           PrzypadekSlowa{TJednostkaOkresu::Tygodnie, 4, "4 tygodnie"},
                                           PrzypadekSlowa{TJednostkaOkresu::Tygodnie, 5, "5 tygodni"},
                                           PrzypadekSlowa{TJednostkaOkresu::Tygodnie, 22, "22 tygodni"},
                                           PrzypadekSlowa{TJednostkaOkresu::Tygodnie, 0, "0 tygodni"},
                                           PrzypadekSlowa{TJednostkaOkresu::Miesiace, 1, "1 miesiąc"},
                                           PrzypadekSlowa{TJednostkaOkresu::Miesiace, 3, "3 miesiące"},
                                           PrzypadekSlowa{TJednostkaOkresu::Miesiace, 12, "12 miesięcy"},
                                           PrzypadekSlowa{TJednostkaOkresu::Lata, 1, "1 rok"},
                                           PrzypadekSlowa{TJednostkaOkresu::Lata, 3, "3 lata"},
                                           PrzypadekSlowa{TJednostkaOkresu::Lata, 5, "5 lat"},
                                           PrzypadekSlowa{TJednostkaOkresu::Brak, 3, "3"}));

// Checks that both classes pass their own number and unit on to the wording tested above.
TEST(SlowoJednostki, LokataIOfertaUzywajaSwojejJednostki) {
    EXPECT_EQ(Lokata(1000, 1, TJednostkaOkresu::Miesiace).OkresLokatyString(), QStringLiteral("1 miesiąc"));
    EXPECT_EQ(Lokata(1000, 3, TJednostkaOkresu::Lata).OkresLokatyString(), QStringLiteral("3 lata"));
    THarmonogramLokatyBankowej h;
    h.SetOkresDepozytu(5);
    h.SetJednostkaDepozytu(TJednostkaOkresu::Lata);
    EXPECT_EQ(h.OkresLokaty(), QStringLiteral("5 lat"));
}

// Holds the short code of an offer's term and its length in days by flat unit lengths, since an
// offer has no start date to count from.
struct PrzypadekNazwy {
    uint32_t okres;
    TJednostkaOkresu jednostka;
    const char* nazwa;
    uint32_t dni;
};

class NazwaDepozytu : public ::testing::TestWithParam<PrzypadekNazwy> {};

TEST_P(NazwaDepozytu, IIloscDni) {
    THarmonogramLokatyBankowej h;
    h.SetOkresDepozytu(GetParam().okres);
    h.SetJednostkaDepozytu(GetParam().jednostka);
    EXPECT_EQ(h.NazwaDepozytu(), QString::fromUtf8(GetParam().nazwa));
    EXPECT_EQ(h.OkresLokatyIloscDni(), GetParam().dni);
}

// Weeks have no letter of their own and turn into days, so 6 weeks read 42D. Months count 30 days
// and years 365, giving 90 for 3M and 730 for 2R. Without a unit the code is empty, but the number
// still comes back as days.
INSTANTIATE_TEST_SUITE_P(Jednostki, NazwaDepozytu,
                         ::testing::Values(PrzypadekNazwy{10, TJednostkaOkresu::Dni, "10D", 10},
                                           PrzypadekNazwy{6, TJednostkaOkresu::Tygodnie, "42D", 42},
                                           PrzypadekNazwy{3, TJednostkaOkresu::Miesiace, "3M", 90},
                                           PrzypadekNazwy{2, TJednostkaOkresu::Lata, "2R", 730},
                                           PrzypadekNazwy{5, TJednostkaOkresu::Brak, "", 5}));

TEST(Oferta, TekstyOpisowe) {
    THarmonogramLokatyBankowej h;
    h.SetBank(QStringLiteral("PKO"));
    h.SetNazwaHarmonogramu(QStringLiteral("Lokata zł"));
    h.SetOkresDepozytu(3);
    h.SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    h.SetOprocentowanieWSkaliRoku(3.5);
    EXPECT_EQ(h.NazwaWyswietlana(), QStringLiteral("Lokata zł 3M"));
    EXPECT_EQ(h.BankNazwaOprocentowanie(), QStringLiteral("PKO - Lokata zł 3M (3,50%)"));

    // Both limits are still at their default of zero here, which reads as no limit, with a
    // different wording for each end.
    EXPECT_EQ(h.KwotaMinimalnaString(), QStringLiteral("(brak)"));
    EXPECT_EQ(h.KwotaMaksymalnaString(), QStringLiteral("(brak górnego ograniczenia)"));
    h.SetKwotaMinimalna(1000);
    // The third decimal shows rounding to two places.
    h.SetKwotaMaksymalna(1234567.891);
    EXPECT_EQ(h.KwotaMinimalnaString(), QStringLiteral("1 000,00 zł"));
    EXPECT_EQ(h.KwotaMaksymalnaString(), QStringLiteral("1 234 567,89 zł"));

    // Both flags start out false, so the negative wording is checked before they are switched on.
    EXPECT_EQ(h.WymaganeKontoOsobisteWTymBankuNazwa(), QStringLiteral("Niewymagane"));
    EXPECT_EQ(h.OprocentowanieStaleWCalymOkresieLokatyNazwa(), QStringLiteral("Zmienne"));
    h.SetWymaganeKontoOsobisteWTymBanku(true);
    h.SetOprocentowanieStaleWCalymOkresieLokaty(true);
    EXPECT_EQ(h.WymaganeKontoOsobisteWTymBankuNazwa(), QStringLiteral("Wymagane"));
    EXPECT_EQ(h.OprocentowanieStaleWCalymOkresieLokatyNazwa(), QStringLiteral("Stałe"));
}

TEST(Oferta, KapitalizacjaNazwaIOkres) {
    THarmonogramLokatyBankowej h;
    h.SetOkresDepozytu(6);
    h.SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    // Only value 4 takes its length from the offer: 6 months of 30 days are 180. The others are
    // fixed, with a year of 360 days here, not the 365 used for an offer's term. The values -1 and
    // 6 lie just outside the known range 0 to 5 and must give the fallback text and 0 days.
    const struct {
        int8_t wartosc;
        const char* nazwa;
        uint32_t dni;
    } przypadki[] = {{0, "Dzienna", 1},        {1, "Miesięczna", 30},        {2, "Roczna", 360},
                     {3, "Kwartalna", 90},     {4, "Po okresie umowy", 180}, {5, "Półroczna", 180},
                     {-1, "(brak danych)", 0}, {6, "(brak danych)", 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        h.SetKapitalizacja(static_cast<TKapitalizacja>(p.wartosc));
        EXPECT_EQ(h.KapitalizacjaNazwa(), QString::fromUtf8(p.nazwa));
        EXPECT_EQ(h.KapitalizacjaCoIleDni(), p.dni);
    }
}

// The profit is net of tax. The number of periods is a double because the last period can be cut
// short: 45 days with monthly capitalisation make 1.5.
struct PrzypadekZysku {
    const char* opis;
    double kwota;
    uint16_t okres;
    TJednostkaOkresu jednostka;
    double procent;
    TKapitalizacja kapitalizacja;
    double zysk;
    double okresyKapitalizacji;
};

class ZyskZLokaty : public ::testing::TestWithParam<PrzypadekZysku> {};

TEST_P(ZyskZLokaty, NettoPoPodatku) {
    const PrzypadekZysku& p = GetParam();
    // Not const, because the estimate writes the number of periods back into the offer it is
    // given.
    THarmonogramLokatyBankowej h = Oferta(p.procent, p.kapitalizacja);
    h.SetIloscOkresowKapitalizacji(-7); // shows the estimate overwrites it
    const TLokata l = Lokata(p.kwota, p.okres, p.jednostka);
    // The result adds up amounts rounded to hundredths, which binary doubles cannot hold exactly,
    // so the tolerance covers addition noise and still catches a difference of 0.01.
    EXPECT_NEAR(l.ObliczSzacowanyZyskZLokaty(&h), p.zysk, 1e-9);
    EXPECT_DOUBLE_EQ(h.IloscOkresowKapitalizacji(), p.okresyKapitalizacji);
}

// In each period the interest is rounded to a whole number, multiplied by 0.19 and rounded again,
// ties going to even; the net amount is then rounded to hundredths. Capital grows by the gross
// interest, not the net: in the quarterly case 10100 earns 101 and the sum is 163, while growing
// by the net 81 would give 162.81. Period counts follow the nominal term: two years from 1 January
// 2013 are 730 calendar days, and 730 / 360 would miss the expected 2.
INSTANTIATE_TEST_SUITE_P(
    Przyklady, ZyskZLokaty,
    ::testing::Values(
        // N = 90; one period: I = 90 * 10000 * 0.04 / 360 = 100, tax 19.
        PrzypadekZysku{"PoOkresie", 10000, 3, TJednostkaOkresu::Miesiace, 4, TKapitalizacja::PoOkresieUmowy,
                       81, 1},
        // I1 = 33.333 (tax round(33)*0.19 = 6.27 -> 6) net 27.33; K = 10033.33
        // I2 = 33.444 (tax 6) net 27.44; K = 10066.78
        // I3 = 33.559 (tax round(34)*0.19 = 6.46 -> 6) net 27.56. Sum 82.33.
        PrzypadekZysku{"Miesieczna", 10000, 3, TJednostkaOkresu::Miesiace, 4, TKapitalizacja::Miesieczna,
                       82.33, 3},
        // 30 days: 33.333, net 27.33; then 15 days (d/P = 0.5) on 10033.33:
        // 16.722 (tax round(17)*0.19 = 3.23 -> 3) net 13.72. Sum 41.05.
        PrzypadekZysku{"KrotszyOstatniOkres", 10000, 45, TJednostkaOkresu::Dni, 4, TKapitalizacja::Miesieczna,
                       41.05, 1.5},
        // Each day about 0.0111: rounds to 0 before tax, so no tax; net 0.01
        // per day for 10 days.
        PrzypadekZysku{"DziennaMalyKapital", 100, 10, TJednostkaOkresu::Dni, 4, TKapitalizacja::Dzienna, 0.10,
                       10},
        // Year 1: 500, tax 95, net 405. Year 2 on 10500: 525, tax 99.75 -> 100,
        // net 425. Sum 830.
        PrzypadekZysku{"RocznaDwaLata", 10000, 2, TJednostkaOkresu::Lata, 5, TKapitalizacja::Roczna, 830, 2},
        // I = 150; tax 150 * 0.19 = 28.5 goes to the even 28; net 122.
        PrzypadekZysku{"PodatekRemisDoParzystej", 10000, 90, TJednostkaOkresu::Dni, 6,
                       TKapitalizacja::PoOkresieUmowy, 122, 1},
        // Quarterly over 6 months: 100 twice on 10000 then 10100:
        // 100 (tax 19) net 81; 101 (tax round(101)*0.19 = 19.19 -> 19) net 82.
        PrzypadekZysku{"Kwartalna", 10000, 6, TJednostkaOkresu::Miesiace, 4, TKapitalizacja::Kwartalna, 163,
                       2},
        PrzypadekZysku{"BrakKapitalizacji", 10000, 3, TJednostkaOkresu::Miesiace, 4, TKapitalizacja::Brak, 0,
                       0},
        PrzypadekZysku{"NieznanaKapitalizacja", 10000, 3, TJednostkaOkresu::Miesiace, 4,
                       static_cast<TKapitalizacja>(9), 0, 0},
        // Without a known deposit unit the term is 0 days: nothing earned.
        PrzypadekZysku{"DziennaBezJednostki", 10000, 3, TJednostkaOkresu::Brak, 4, TKapitalizacja::Dzienna, 0,
                       0},
        PrzypadekZysku{"DziennaNieznanaJednostka", 10000, 3, static_cast<TJednostkaOkresu>(7), 4,
                       TKapitalizacja::Dzienna, 0, 3}),
    [](const ::testing::TestParamInfo<PrzypadekZysku>& przypadek) {
        // The name must be a valid test name, so the table uses ASCII without spaces.
        return std::string(przypadek.param.opis);
    });

// A deposit may have no offer to go with it. The estimate must then return exactly zero without
// reading through the pointer.
TEST(ZyskZLokaty, BezOfertyZero) {
    EXPECT_EQ(Lokata(10000, 3, TJednostkaOkresu::Miesiace).ObliczSzacowanyZyskZLokaty(nullptr), 0);
}
