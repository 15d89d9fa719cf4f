#include "FunkcjeWspolne.h"
#include "EBlad.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

TDateTime D(int y, int m, int d, int h = 0, int mi = 0) {
    return EncodeDateTime(y, m, d, h, mi, 0, 0);
}

// Runs a block under another default locale, then restores the Polish one.
class InnaLokalizacja {
public:
    explicit InnaLokalizacja(QLocale::Language jezyk) {
        QLocale::setDefault(QLocale(jezyk));
        UstawFormatowanie();
    }
    ~InnaLokalizacja() {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormatowanie();
    }
};

} // namespace

TEST(Zaokraglij, RoundsHalfwayCasesToEvenNeighbour) {
    struct Przypadek {
        double wartosc;
        int cyfra;
        double oczekiwana;
    } przypadki[] = {
        {0.125, -2, 0.12},
        {0.375, -2, 0.38},
        {-0.125, -2, -0.12},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {1234.5678, -2, 1234.57},
        {15.0, 1, 20.0},
        {25.0, 1, 20.0},
        {0.0, -2, 0.0},
        // The scaled value is rounded as the double it is: each of these is
        // exactly .5 once multiplied by 100, although the decimal written
        // here lies a hair below the half.
        {2.675, -2, 2.68},
        {-2.675, -2, -2.68},
        {1.115, -2, 1.12},
        {0.615, -2, 0.62},
        {0.005, -2, 0.0},
        {0.015, -2, 0.02},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Zaokraglij(p.wartosc, p.cyfra), p.oczekiwana) << p.wartosc << " digit " << p.cyfra;
}

TEST(KluczMiesiaca, PolishKeysRoundTrip) {
    EXPECT_EQ(PobierzNazweMiesiaca(D(2013, 3, 15, 14, 3)), QStringLiteral("marzec 2013"));
    EXPECT_EQ(PobierzNazweMiesiaca(D(2020, 10, 1)), QStringLiteral("październik 2020"));
    EXPECT_EQ(KonwertujNazweMiesiacaNaDate(QStringLiteral("marzec 2013")), D(2013, 3, 1));
    EXPECT_EQ(KonwertujNazweMiesiacaNaDate(QStringLiteral("grudzień 1999")), D(1999, 12, 1));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(PobierzNumerMiesiaca(PobierzNazweMiesiaca(D(2015, m, 28))), m - 1);
    EXPECT_EQ(PobierzNazweMiesiaca(std::nan("")), QString());
}

TEST(KluczMiesiaca, MonthNumberIgnoresCaseAndNeedsABlank) {
    struct Przypadek {
        const char* tekst;
        int numer;
    } przypadki[] = {
        {"marzec 2013", 2}, {"Marzec 2013", 2}, {"MARZEC 2013", 2},
        {"marzec", -1},     {"", -1},           {"PAŹDZIERNIK 2013", 9},
        {"styczeń x", 0},   {"March 2013", -1}, {" marzec 2013", -1},
        {"marca 2013", -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PobierzNumerMiesiaca(QString::fromUtf8(p.tekst)), p.numer) << p.tekst;
}

TEST(KluczMiesiaca, BadKeysRaiseConversionError) {
    for (const char* tekst : {"marzec abc", "marzec", "foo 2013", "marzec 2013 x", "marzec 10000"})
        EXPECT_THROW(KonwertujNazweMiesiacaNaDate(QString::fromUtf8(tekst)), EConvertError) << tekst;
}

TEST(KluczMiesiaca, NonPolishLocaleKeysAreNotRecognised) {
    InnaLokalizacja angielska(QLocale::English);
    const QString klucz = PobierzNazweMiesiaca(D(2013, 3, 15));
    EXPECT_EQ(klucz, QStringLiteral("March 2013"));
    EXPECT_EQ(PobierzNumerMiesiaca(klucz), -1);
    EXPECT_THROW(KonwertujNazweMiesiacaNaDate(klucz), EConvertError);
    // The module's conventions hold whatever the locale.
    EXPECT_EQ(DomyslneFormatowanie().DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(UstawieniaFormatowania.ThousandSeparator, QLatin1Char(' '));
}

TEST(KonwertujTekstNaKwote, IsLenientAndNeverThrows) {
    struct Przypadek {
        const char* tekst;
        double kwota;
    } przypadki[] = {
        {"1 234,56 zł", 1234.56},
        {"12.5", 12.5},
        {"-7", -7},
        {"abc", 0},
        {"", 0},
        {"1,2,3", 0},
        {"   ", 0},
        {"5-", 0},
        {",5", 0.5},
        {"1e5", 15},
        {"1 234.56 PLN", 1234.56},
        {"--1", 0},
        {"-", 0},
        {"zł 10", 10},
        {"\t7,25\n", 7.25},
        {"99999999999999999999", 1e20},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(KonwertujTekstNaKwote(QString::fromUtf8(p.tekst)), p.kwota) << p.tekst;
}

TEST(TekstyILiczby, IntegerTextsAndBlankTexts) {
    struct Przypadek {
        const char* tekst;
        bool calkowita;
    } przypadki[] = {
        {"", false},    {"-", false},         {"12a", false},        {"-12", true},
        {"1-2", false}, {"2147483647", true}, {"2147483648", false}, {"-2147483648", true},
        {"007", true},  {" 7", false},        {"+7", false},         {"--7", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JestLiczbaCalkowita(QString::fromUtf8(p.tekst)), p.calkowita) << p.tekst;

    EXPECT_TRUE(JestPustyTekst(QString()));
    EXPECT_TRUE(JestPustyTekst(QStringLiteral(" \t\r\n")));
    EXPECT_FALSE(JestPustyTekst(QStringLiteral(" a ")));
    EXPECT_EQ(KonwertujBoolNaTekst(true), QStringLiteral("1"));
    EXPECT_EQ(KonwertujBoolNaTekst(false), QStringLiteral("0"));
    EXPECT_EQ(PoliczSumeListy(nullptr), 0.0);
    EXPECT_EQ(PoliczSumeListy(QList<double>{1.5, 2.25, -1}), 2.75);
}

TEST(Formatowanie, MoneyUsesSpaceGroupingAndCurrencySymbol) {
    struct Przypadek {
        double kwota;
        const char* tekst;
    } przypadki[] = {
        {1234.5, "1 234,50 zł"}, {-1234.5, "-1 234,50 zł"},
        {0, "0,00 zł"},          {1234567.891, "1 234 567,89 zł"},
        {-0.001, "0,00 zł"},     {999.999, "1 000,00 zł"},
        {12, "12,00 zł"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujKwote(p.kwota), QString::fromUtf8(p.tekst)) << p.kwota;
    EXPECT_EQ(FormatujLiczbe(12.5, 2), QStringLiteral("12,50"));
    EXPECT_EQ(FormatujLiczbeZSeparatorami(-1234567.5, 2), QStringLiteral("-1 234 567,50"));
}

TEST(Formatowanie, GeneralFormatAndSqlAmounts) {
    struct Przypadek {
        double wartosc;
        const char* ogolny;
    } przypadki[] = {
        {12.5, "12,5"},
        {100, "100"},
        {0.1 + 0.2, "0,3"},
        {1e20, "1E20"},
        {1e-5, "0,00001"},
        {1.5e-5, "0,000015"},
        {1e-6, "1E-6"},
        {9.99e-6, "9,99E-6"},
        {0.0001, "0,0001"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {-0.5, "-0,5"},
        {0, "0"},
        {1.0 / 3, "0,333333333333333"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujLiczbeOgolnie(p.wartosc), QString::fromUtf8(p.ogolny)) << p.wartosc;

    struct Sql {
        double kwota;
        const char* tekst;
    } sql[] = {{0.125, "0.12"}, {0.375, "0.38"}, {1000, "1000"},
               {2.567, "2.57"}, {-0.5, "-0.5"},  {12.5, "12.5"}};
    for (const auto& p : sql)
        EXPECT_EQ(KwotaDoSQL(p.kwota), QString::fromUtf8(p.tekst)) << p.kwota;
}

TEST(Daty, AddingMonthsClampsToTheMonthsLastDay) {
    struct Przypadek {
        TDateTime od;
        int miesiace;
        TDateTime oczekiwana;
    } przypadki[] = {
        {D(2013, 1, 31), 1, D(2013, 2, 28)},
        {D(2012, 1, 31), 1, D(2012, 2, 29)},
        {D(2013, 3, 31), 1, D(2013, 4, 30)},
        {D(2013, 1, 15, 10, 30), 13, D(2014, 2, 15, 10, 30)},
        {D(2013, 12, 31, 23, 59), 2, D(2014, 2, 28, 23, 59)},
        {D(2013, 5, 17), 0, D(2013, 5, 17)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DodajMiesiace(static_cast<uint16_t>(p.miesiace), p.od), p.oczekiwana)
            << FormatDateTimeMinutes(p.od) << " + " << p.miesiace;
    EXPECT_EQ(DodajLata(1, D(2012, 2, 29)), D(2013, 2, 28));
    EXPECT_EQ(DodajLata(4, D(2012, 2, 29)), D(2016, 2, 29));
    EXPECT_EQ(DodajDni(3, D(2013, 2, 27)), D(2013, 3, 2));
    EXPECT_EQ(DodajTygodnie(2, D(2013, 12, 25)), D(2014, 1, 8));
    EXPECT_EQ(DaysBetween(D(2013, 1, 31), D(2013, 2, 28)), 28);
    EXPECT_EQ(DaysBetween(D(2013, 3, 2, 12), D(2013, 3, 1, 13)), 0);
}

TEST(Daty, FormatsWithThePatternsOfTheConventions) {
    EXPECT_EQ(FormatujDate(QStringLiteral("d MMMM yyyy"), D(2013, 3, 5)), QStringLiteral("5 marzec 2013"));
    EXPECT_EQ(FormatujDate(QStringLiteral("yyyy-MM-dd hh:mm:ss"), EncodeDateTime(2013, 3, 5, 7, 8, 9, 0)),
              QStringLiteral("2013-03-05 07:08:09"));
}

TEST(TekstyISciezki, PathsAndForbiddenCharacters) {
    const QString s = QDir::separator();
    EXPECT_EQ(UsunUkosnikZKonca(QStringLiteral("a") + s + s), QStringLiteral("a") + s);
    EXPECT_EQ(UsunUkosnikZKonca(QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(UsunUkosnikZKonca(QString()), QString());
    EXPECT_EQ(DodajUkosnikNaKoncu(QString()), QString());
    EXPECT_EQ(DodajUkosnikNaKoncu(QStringLiteral("dir")), QStringLiteral("dir") + s);
    EXPECT_EQ(DodajUkosnikNaKoncu(QStringLiteral("dir") + s), QStringLiteral("dir") + s);
    EXPECT_EQ(UsunNiedozwoloneZnaki(QStringLiteral("a|b'c\"d;e||")), QStringLiteral("abcde"));
}

TEST(TekstyISciezki, UniqueTextsFoldPolishLetters) {
    QStringList lista;
    DodajUnikalnyTekstDoListy(QStringLiteral("Łódź"), &lista);
    DodajUnikalnyTekstDoListy(QStringLiteral("ŁÓDŹ"), &lista);
    DodajUnikalnyTekstDoListy(QString(), &lista);
    DodajUnikalnyTekstDoListy(QStringLiteral("Kraków"), &lista);
    DodajUnikalnyTekstDoListy(QStringLiteral("x"), nullptr);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("Łódź"), QStringLiteral("Kraków")}));
    EXPECT_TRUE(TekstyRowneBezWielkosciLiter(QStringLiteral("ŻÓŁW"), QStringLiteral("żółw")));
    EXPECT_LT(PorownajTekstyBezWielkosciLiter(QStringLiteral("łódź"), QStringLiteral("MAKÓW")), 0);
    EXPECT_EQ(PorownajTekstyBezWielkosciLiter(QStringLiteral("Łódź"), QStringLiteral("łÓdŹ")), 0);
}

TEST(TekstyISciezki, ColumnOfATwoDimensionalTable) {
    const TTabDwuwymiarowa tablica{{QStringLiteral("1"), QStringLiteral("a")},
                                   {},
                                   {QStringLiteral("2"), QString()},
                                   {QStringLiteral("3"), QStringLiteral("a")}};
    EXPECT_EQ(PobierzKolumneTablicy(tablica, 1), (QStringList{QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_EQ(PobierzKolumneTablicy(tablica, 0).size(), 3);
    EXPECT_THROW(PobierzKolumneTablicy(tablica, 2), EListError);
}

TEST(Rejestr, FlagsRoundTripAndOtherTypesReadAsDefault) {
    const QString klucz = KluczRejestruPennaro;
    const auto uzytkownik = TKluczGlownyRejestru::BiezacyUzytkownik;
    EXPECT_TRUE(OdczytajBoolZRejestru(uzytkownik, klucz, QStringLiteral("Brak"), true));
    EXPECT_FALSE(OdczytajBoolZRejestru(uzytkownik, klucz, QStringLiteral("Brak"), false));
    ZapiszBoolWRejestrze(uzytkownik, klucz, QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), true);
    EXPECT_TRUE(OdczytajBoolZRejestru(uzytkownik, klucz,
                                      QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), false));
    ZapiszBoolWRejestrze(uzytkownik, klucz, QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), false);
    EXPECT_FALSE(OdczytajBoolZRejestru(uzytkownik, klucz,
                                       QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), true));
    {
        QSettings inne(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvarno"),
                       QStringLiteral("Pennaro"));
        inne.setValue(QStringLiteral("Software/Kelvarno/Pennaro/Tekst"), QStringLiteral("abc"));
        inne.setValue(QStringLiteral("Software/Kelvarno/Pennaro/Logiczna"), QStringLiteral("true"));
    }
    EXPECT_TRUE(OdczytajBoolZRejestru(uzytkownik, klucz, QStringLiteral("Tekst"), true));
    EXPECT_FALSE(OdczytajBoolZRejestru(uzytkownik, klucz, QStringLiteral("Logiczna"), false));
}

TEST(Formatowanie, SqlAmountsAgreeWithTheGeneralFormatEverywhere) {
    // The whole-cents path must write exactly what the general format writes.
    std::mt19937_64 los(7);
    std::uniform_real_distribution<double> rozklad(-1e6, 1e6);
    std::vector<double> wartosci{
        0.0, -0.0, 0.005, -0.005, 0.015, 1e12 + 0.01, -9.99e12, 9.999999999999e12, 1e13, 2.5e14, 0.1 + 0.2};
    for (int i = 0; i < 200000; ++i)
        wartosci.push_back(i % 2 ? rozklad(los) : std::round(rozklad(los)) / 100);
    for (double w : wartosci) {
        QString oczekiwany = FormatujLiczbeOgolnie(Zaokraglij(w, -2));
        oczekiwany.replace(QLatin1Char(','), QLatin1Char('.'));
        ASSERT_EQ(KwotaDoSQL(w), oczekiwany) << w;
    }
}

namespace {

// Switches the C library's numeric conventions to a decimal comma for one
// block, as Qt does from the environment and a host program may do itself.
class PrzecinekWLokalizacjiC {
public:
    PrzecinekWLokalizacjiC() {
        fPoprzednia = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* nazwa : {"pl_PL.UTF-8", "pl_PL.utf8", "pl_PL", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, nazwa)) {
                fUstawiona = std::localeconv()->decimal_point[0] == ',';
                break;
            }
    }
    ~PrzecinekWLokalizacjiC() { std::setlocale(LC_NUMERIC, fPoprzednia.c_str()); }
    bool Ustawiona() const { return fUstawiona; }

private:
    std::string fPoprzednia;
    bool fUstawiona = false;
};

} // namespace

TEST(Formatowanie, NumbersIgnoreTheCLibrarysLocale) {
    PrzecinekWLokalizacjiC lokalizacja;
    if (!lokalizacja.Ustawiona())
        GTEST_SKIP() << "no locale with a decimal comma is installed (locale-gen pl_PL.UTF-8)";
    char bufor[16];
    std::snprintf(bufor, sizeof bufor, "%.1f", 1.5);
    ASSERT_STREQ(bufor, "1,5") << "the C library did not take the Polish numeric conventions";

    EXPECT_EQ(FormatujKwote(1234.5), QStringLiteral("1 234,50 zł"));
    EXPECT_EQ(FormatujKwote(-8600), QStringLiteral("-8 600,00 zł"));
    EXPECT_EQ(FormatujLiczbe(12.5, 2), QStringLiteral("12,50"));
    EXPECT_EQ(FormatujLiczbeZSeparatorami(-1234567.5, 2), QStringLiteral("-1 234 567,50"));
    struct Przypadek {
        double wartosc;
        const char* ogolny;
        const char* sql;
    } przypadki[] = {
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E15", "1E15"},
        {1234567890123.45, "1234567890123,45", "1234567890123.45"},
        {12.5, "12,5", "12.5"},
        {1.0 / 3, "0,333333333333333", "0.33"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(FormatujLiczbeOgolnie(p.wartosc), QString::fromUtf8(p.ogolny)) << p.ogolny;
        EXPECT_EQ(KwotaDoSQL(p.wartosc), QString::fromUtf8(p.sql)) << p.sql;
    }
    EXPECT_EQ(KonwertujTekstNaKwote(QStringLiteral("1 234,56 zł")), 1234.56);
    EXPECT_EQ(KonwertujTekstNaLiczbe(QStringLiteral("2,5E3")), 2500.0);
}
