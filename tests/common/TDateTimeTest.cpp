/*
 * Pins down how dates are stored as day numbers in a double: whole days count from 30 December
 * 1899 and the fraction is the time of day. The tests go from building and splitting such numbers
 * to comparing, parsing, formatting and reading the clock. They share no state and can run in any
 * order.
 */
#include "TDateTime.h"
#include "EBlad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(TDateTime, EncodesAndDecodesDayNumbers) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2013, 3, 15), 41348.0);
    // Before day zero the fraction still counts forward from midnight: 29 December is -1 and 6:00
    // adds 0.25 to the magnitude, giving -1.25, not -0.75.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    int y = 0, m = 0, d = 0;
    DecodeDate(-1.25, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    DecodeDate(41348.9999999999, y, m, d); // rounds to the next millisecond, i.e. midnight
    EXPECT_EQ(d, 16);
    EXPECT_THROW(EncodeDate(2013, 2, 29), EConvertError);
    EXPECT_EQ(DayOfWeek(EncodeDate(2013, 3, 15)), 6); // a Friday; 1 is Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2013, 3, 17)), 1);
    EXPECT_EQ(DateOf(EncodeDateTime(2013, 5, 17, 14, 3, 0, 0)), EncodeDate(2013, 5, 17));
}

TEST(TDateTime, TimesWithinAMillisecondAreEqual) {
    const TDateTime t = EncodeDateTime(2013, 5, 17, 14, 3, 0, 0);
    // A gap of 0.9 ms counts as equal and 1.1 ms does not, so a result of 0 does not mean the two
    // doubles are identical.
    EXPECT_EQ(CompareDateTime(t, t + OneMillisecond * 0.9), 0);
    EXPECT_EQ(CompareDateTime(t, t + OneMillisecond * 1.1), -1);
    EXPECT_EQ(CompareDateTime(t + OneMillisecond * 1.1, t), 1);
}

TEST(TDateTime, ParsesStoredTextsAndRejectsTheRest) {
    struct Przypadek {
        const char* tekst;
        bool ok;
        TDateTime oczekiwana;
    } przypadki[] = {
        {"2013-03-15 14:03", true, EncodeDateTime(2013, 3, 15, 14, 3, 0, 0)},
        {"2013-03-15 14:03:59", true, EncodeDateTime(2013, 3, 15, 14, 3, 59, 0)},
        {"2013-03-15T14:03:59.5", true, EncodeDateTime(2013, 3, 15, 14, 3, 59, 500)},
        {"2013-03-15", true, EncodeDate(2013, 3, 15)},
        {" 2013-03-15 00:00 ", true, EncodeDate(2013, 3, 15)},
        {"2013-02-29 10:00", false, 0},
        {"2013-3-15", false, 0},
        {"", false, 0},
        {"2013-03-15 24:00", false, 0},
        {"2013-03-15 10:00x", false, 0},
        {"abc", false, 0},
        {"2013-03-15 10", false, 0},
        {"2013-03-15 10:00:", false, 0},
        {"0000-01-01", false, 0},
        {"0001-01-01", true, EncodeDate(1, 1, 1)},
        {"0001-01-01T14:01:18", false, 0},
        {"0001-01-02 14:01", true, EncodeDateTime(1, 1, 2, 14, 1, 0, 0)},
    };
    for (const auto& p : przypadki) {
        TDateTime wynik = -12345;
        // Both overloads must give the same verdict on each text. At the low end, 0001-01-01 is
        // accepted alone but refused with 14:01:18.
        EXPECT_EQ(ParseDateTime(std::string_view(p.tekst), wynik), p.ok) << p.tekst;
        EXPECT_EQ(ParseDateTime(QStringView(QString::fromUtf8(p.tekst)), wynik), p.ok) << p.tekst;
        if (p.ok) {
            EXPECT_EQ(wynik, p.oczekiwana) << p.tekst;
        }
    }
    const TDateTime t = EncodeDateTime(2024, 2, 29, 23, 59, 30, 0);
    // Seconds are cut off, not rounded: 23:59:30 stays 23:59 instead of moving on to the next day.
    EXPECT_EQ(FormatDateTimeMinutes(t), QStringLiteral("2024-02-29 23:59"));
    EXPECT_EQ(FormatDateTimeSeconds(t), QStringLiteral("2024-02-29 23:59:30"));
    TDateTime z = 0;
    ASSERT_TRUE(ParseDateTime(QStringView(FormatDateTimeSeconds(t)), z));
    EXPECT_EQ(z, t);
}

TEST(TDateTime, ValuesThatNameNoDateDecodeSafely) {
    const double nieskonczonosc = std::numeric_limits<double>::infinity();
    for (double zla : {std::nan(""), nieskonczonosc, -nieskonczonosc, 1e300, -1e300}) {
        // Starting at -1 exposes an output left unwritten; NaN, infinities and huge values must
        // all decode as day zero at midnight.
        int y = -1, m = -1, d = -1, h = -1, mi = -1, s = -1, ms = -1;
        DecodeDate(zla, y, m, d);
        DecodeTime(zla, h, mi, s, ms);
        EXPECT_FALSE(IsValidDateTime(zla));
        EXPECT_EQ(y * 10000 + m * 100 + d, 18991230) << zla;
        EXPECT_EQ(h + mi + s + ms, 0);
    }
}

TEST(TDateTime, NowAgreesWithTheSystemClock) {
    const TDateTime qt = FromQDateTime(QDateTime::currentDateTime());
    const TDateTime nasz = Now();
    // The clock is read twice in a row, so the readings may differ a little; two seconds is the
    // allowance.
    EXPECT_LT(std::fabs(nasz - qt), 2 * OneSecond);
}
