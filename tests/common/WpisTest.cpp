/*
 * Runs tables of typed text through the two parsers of an entry form, one for amounts and one for
 * dates, and compares each result with its row. Amounts must give a value or a refusal with its
 * exact message; dates are resolved against a "today" held in the row, so the outcome doesn't
 * depend on the clock.
 */
#include "TDataWpisu.h"
#include "TKwotaWpisu.h"

#include <gtest/gtest.h>

namespace {

struct TPrzypadekKwoty {
    const char* tekst;
    double kwota; // 0: refused
    const char* blad;
};

TEST(KwotaWpisu, TypedAmountsAndArithmeticRoundToGroszeAndRefuseWhatIsNoAmount) {
    // Rounding applies to results, not to typed numbers: 100/3 gives 33.33, but 12,345 is refused
    // for its third decimal place. Likewise 0,001 is refused for its places, not as zero.
    const TPrzypadekKwoty przypadki[] = {
        {"12,50", 12.50, ""},
        {"12.5", 12.50, ""},
        {"1 234,56", 1234.56, ""},
        {"1\u00a0234,56 zł", 1234.56, ""},
        {"12,50+3*2", 18.50, ""},
        {"100/3", 33.33, ""},
        {"200/3", 66.67, ""},
        {"(10+5)*2,5", 37.50, ""},
        {"10-2,5", 7.50, ""},
        {",5", 0.50, ""},
        {"", 0, "Podaj kwotę"},
        {"   ", 0, "Podaj kwotę"},
        {"0", 0, "Kwota musi być większa od zera"},
        {"0,001", 0, "Najwyżej dwa miejsca po przecinku"},
        {"5-10", 0, "Kwota musi być większa od zera"},
        {"-5", 0, "Kwota musi być większa od zera"},
        {"12,345", 0, "Najwyżej dwa miejsca po przecinku"},
        {"1,2,3", 0, "Za dużo przecinków w liczbie"},
        {"5/0", 0, "Dzielenie przez zero"},
        {"(5+2", 0, "Brak nawiasu zamykającego"},
        {"5+", 0, "Wyrażenie jest niepełne"},
        {"abc", 0, "Niezrozumiały znak „a”"},
        {"5e3", 0, "Niezrozumiały znak „e”"},
        {"99999999999999999", 0, "Kwota jest za duża"},
        {"999999999999*10", 0, "Kwota jest za duża"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const auto wynik = TKwotaWpisu::Policz(QString::fromUtf8(p.tekst));
        // An amount of 0 in the row stands for refusal, so validity is derived from it and a
        // refused text must also leave Kwota at 0.
        EXPECT_EQ(wynik.Poprawna, p.kwota > 0);
        EXPECT_DOUBLE_EQ(wynik.Kwota, p.kwota);
        EXPECT_EQ(wynik.Blad, QString::fromUtf8(p.blad));
    }
}

TEST(KwotaWpisu, DeepBracketsAreRefusedNotACrash) {
    // A parser that calls itself for each bracket could exhaust the stack at this depth. Only the
    // refusal is checked, not its message.
    const QString tekst = QString(100000, QLatin1Char('(')) + QStringLiteral("1");
    EXPECT_FALSE(TKwotaWpisu::Policz(tekst).Poprawna);
}

// Without a year, the search goes back to a year that has the day: 29.2 seen from 1 March 2027
// gives 2024, as 2025 to 2027 aren't leap years. A lone day stays in the current month, so 31 in
// November gives no date. A full date is taken as typed, even in the future.
TEST(DataWpisu, ShortenedDatesMeanTheLatestSuchDayNotAfterToday) {
    struct {
        const char* tekst;
        QDate dzis;
        QDate oczekiwana; // invalid: no date
    } const przypadki[] = {
        {"5", QDate(2026, 12, 13), QDate(2026, 12, 5)},
        {"31", QDate(2026, 11, 13), QDate()},
        {"5.11", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {"5.11", QDate(2027, 1, 10), QDate(2026, 11, 5)},
        {"13.12", QDate(2026, 12, 13), QDate(2026, 12, 13)},
        {"14.12", QDate(2026, 12, 13), QDate(2025, 12, 14)},
        {"29.2", QDate(2027, 3, 1), QDate(2024, 2, 29)},
        {"5.11.", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {"05.11.2031", QDate(2026, 12, 13), QDate(2031, 11, 5)},
        {"5.11.26", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {"5-11-2026", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {"5/11/2026", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {"2026-11-05", QDate(2026, 12, 13), QDate(2026, 11, 5)},
        {" 7 ", QDate(2026, 12, 13), QDate(2026, 12, 7)},
        {"", QDate(2026, 12, 13), QDate()},
        {"0", QDate(2026, 12, 13), QDate()},
        {"5.13", QDate(2026, 12, 13), QDate()},
        {"31.4.2026", QDate(2026, 12, 13), QDate()},
        {"5.11.202", QDate(2026, 12, 13), QDate()},
        {"a.11", QDate(2026, 12, 13), QDate()},
        {"1.2.3.4", QDate(2026, 12, 13), QDate()},
        {"..", QDate(2026, 12, 13), QDate()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // An empty result becomes an invalid QDate, which equals the QDate() of the rows that
        // expect no date.
        const auto data = TDataWpisu::Rozpoznaj(QString::fromUtf8(p.tekst), p.dzis);
        EXPECT_EQ(data.value_or(QDate()), p.oczekiwana);
    }
}

} // namespace
