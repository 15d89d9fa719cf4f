/*
 * Converts between calendar dates, texts, clock readings and the day-count double. Going in, the
 * encoders and the parser check the parts, DayNumber turns the date into whole days and Compose
 * attaches the milliseconds. Going out, Split takes the value apart again, and CivilFromDays or
 * plain division yields the fields. Decoding and formatting both go through Split, so the date and
 * the time of one value are rounded alike and agree around midnight.
 */
#include "TDateTime.h"

#include "EBlad.h"

#include <cmath>
#include <ctime>

namespace {

constexpr int64_t MSecsPerDay = 24LL * 60 * 60 * 1000;
// Day number of 1970-01-01.
constexpr int32_t UnixEpochDay = 25569;

// Counts days from 1970-01-01. The year is taken to start in March, so the leap day falls at its
// end and one formula covers the month lengths; an era is 400 years, which is 146097 days. For
// 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
// 719468 is 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) noexcept {
    y -= m <= 2;
    // Integer division truncates towards zero; the shift by 399 puts a negative year into the era
    // below, so yoe stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil with the same March-based year. Day 0 gives doe 135080, yoe 369, doy 306
// and mp 10, hence 1 January; the year 1969 becomes 1970 because January and February belong to
// the year that started the March before.
void CivilFromDays(int64_t z, int& year, int& month, int& day) noexcept {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: for doe 146096 it gives 145999 / 365 = 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Splits a date-time into whole days and milliseconds of the day, rounding to
// the millisecond the way the clock fields are shown.
void Split(TDateTime dt, int64_t& days, int64_t& msOfDay) noexcept {
    // Values that name no date (NaN, infinities, beyond the year 9999) decode
    // as day 0 rather than overflow the integer conversion.
    if (!IsValidDateTime(dt)) {
        days = 0;
        msOfDay = 0;
        return;
    }
    const double whole = std::trunc(dt);
    // The fraction counts forwards from midnight on either side of day 0, so its sign is dropped:
    // -1.25 gives 21600000 ms, 06:00. Rounding can reach a full day, which the check below takes
    // off to keep msOfDay under 86400000.
    int64_t ms = std::llround(std::fabs(dt - whole) * MSecsPerDay);
    days = static_cast<int64_t>(whole);
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        days += dt < 0 ? -1 : 1;
    }
    msOfDay = ms;
}

// The inverse of Split: the time is moved away from zero, so day -2 at noon is -2.5, not -1.5.
TDateTime Compose(int64_t dayNumber, int64_t msOfDay) noexcept {
    const double t = static_cast<double>(msOfDay) / MSecsPerDay;
    return dayNumber < 0 ? static_cast<double>(dayNumber) - t : static_cast<double>(dayNumber) + t;
}

// A read position over text of either character width. A failed Char_ leaves the position alone,
// so optional parts can be tried; a failed Digits may have moved it, so the caller has to give up.
template <typename Char> struct Cursor {
    const Char* p;
    const Char* end;

    bool AtEnd() const noexcept { return p == end; }
    bool Digits(int count, int& value) noexcept {
        if (end - p < count)
            return false;
        value = 0;
        for (int i = 0; i < count; ++i, ++p) {
            // A negative char turns into a huge unsigned value here and fails the digit test like
            // any other foreign character.
            const auto c = static_cast<unsigned>(*p);
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<int>(c - '0');
        }
        return true;
    }
    bool Char_(char expected) noexcept {
        if (p == end || static_cast<unsigned>(*p) != static_cast<unsigned char>(expected))
            return false;
        ++p;
        return true;
    }
    void SkipBlanks() noexcept {
        while (p != end && (static_cast<unsigned>(*p) == ' ' || static_cast<unsigned>(*p) == '\t'))
            ++p;
    }
};

// Reads from left to right and writes out only at the very end, so a failed call leaves the
// caller's value as it was.
template <typename Char> bool ParseImpl(const Char* begin, const Char* end, TDateTime& out) noexcept {
    Cursor<Char> c{begin, end};
    c.SkipBlanks();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!c.Digits(4, y) || !c.Char_('-') || !c.Digits(2, mo) || !c.Char_('-') || !c.Digits(2, d))
        return false;
    if (!IsValidDate(y, mo, d))
        return false;
    if (!c.AtEnd() && (c.Char_(' ') || c.Char_('T'))) {
        if (!c.Digits(2, h) || !c.Char_(':') || !c.Digits(2, mi))
            return false;
        if (c.Char_(':')) {
            if (!c.Digits(2, s))
                return false;
            if (c.Char_('.')) {
                int digits = 0;
                ms = 0;
                while (!c.AtEnd() && static_cast<unsigned>(*c.p) >= '0' &&
                       static_cast<unsigned>(*c.p) <= '9') {
                    // Digits after the third are read but dropped, not rounded: ".1239" gives 123
                    // ms.
                    if (digits < 3) {
                        ms = ms * 10 + static_cast<int>(static_cast<unsigned>(*c.p) - '0');
                        ++digits;
                    }
                    ++c.p;
                }
                if (digits == 0)
                    return false;
                // Scales a short fraction up to milliseconds: ".5" has one digit, so 5 becomes 50
                // and then 500.
                while (digits++ < 3)
                    ms *= 10;
            }
        }
        // Two digits can hold up to 99, so the clock ranges are checked here. A leap second, 60,
        // is refused.
        if (h > 23 || mi > 59 || s > 59)
            return false;
    }
    c.SkipBlanks();
    if (!c.AtEnd())
        return false;
    // On 1 January of year 1 any time of day lies below the first valid
    // value (before day 0 the time counts away from zero): such a text would
    // decode as 30 December 1899, so it is not a date.
    const TDateTime wynik = Compose(DayNumber(y, mo, d), ((h * 60LL + mi) * 60 + s) * 1000 + ms);
    if (!IsValidDateTime(wynik))
        return false;
    out = wynik;
    return true;
}

QString Pad(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

// The month must be 1..12: the formula behind it does not check, so callers with unverified parts
// use IsValidDate first.
int32_t DayNumber(int year, int month, int day) noexcept {
    return static_cast<int32_t>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + UnixEpochDay);
}

int DaysInMonth(int year, int month) noexcept {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the table index below within bounds.
    if (month < 1 || month > 12)
        return 0;
    // 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) noexcept {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day))
        throw EConvertError(QStringLiteral("Niepoprawna data: %1-%2-%3").arg(year).arg(month).arg(day));
    return DayNumber(year, month, day);
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Niepoprawna data lub godzina: %1-%2-%3 %4:%5:%6")
                                .arg(year)
                                .arg(month)
                                .arg(day)
                                .arg(hour)
                                .arg(minute)
                                .arg(second));
    return Compose(DayNumber(year, month, day), ((hour * 60LL + minute) * 60 + second) * 1000 + msec);
}

// A value that names no date decodes as 1899-12-30, as Split gives day 0 for it.
void DecodeDate(TDateTime dt, int& year, int& month, int& day) noexcept {
    int64_t days = 0, ms = 0;
    Split(dt, days, ms);
    CivilFromDays(days - UnixEpochDay, year, month, day);
}

// Peels the fields off the milliseconds of the day, smallest first: 0.75 is 64800000 ms, so
// 18:00:00.000. The hour needs no remainder because Split keeps the total below one day.
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec) noexcept {
    int64_t days = 0, ms = 0;
    Split(dt, days, ms);
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    second = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int YearOf(TDateTime dt) noexcept {
    int y = 0, m = 0, d = 0;
    DecodeDate(dt, y, m, d);
    return y;
}

int MonthOf(TDateTime dt) noexcept {
    int y = 0, m = 0, d = 0;
    DecodeDate(dt, y, m, d);
    return m;
}

int DayOf(TDateTime dt) noexcept {
    int y = 0, m = 0, d = 0;
    DecodeDate(dt, y, m, d);
    return d;
}

int DayOfWeek(TDateTime dt) noexcept {
    int64_t days = 0, ms = 0;
    Split(dt, days, ms);
    // Day 0 (1899-12-30) was a Saturday.
    int64_t w = (days + 6) % 7;
    // The remainder keeps the sign of the dividend. For day -8 it is -2, which becomes 5, and the
    // result is 6, a Friday.
    if (w < 0)
        w += 7;
    return static_cast<int>(w) + 1;
}

TDateTime DateOf(TDateTime dt) noexcept {
    int64_t days = 0, ms = 0;
    Split(dt, days, ms);
    return static_cast<double>(days);
}

double TimeOf(TDateTime dt) noexcept {
    int64_t days = 0, ms = 0;
    Split(dt, days, ms);
    return static_cast<double>(ms) / MSecsPerDay;
}

bool IsValidDateTime(TDateTime dt) noexcept {
    // The bounds are 0001-01-01 and 10000-01-01, the upper one excluded.
    return std::isfinite(dt) && dt >= -693593.0 && dt < 2958466.0;
}

int CompareDateTime(TDateTime a, TDateTime b) noexcept {
    // Equal moments reached by different arithmetic can differ in the last bits of the double, so
    // a plain == would tell them apart.
    if (std::fabs(a - b) < OneMillisecond)
        return 0;
    return a < b ? -1 : 1;
}

bool SameDateTime(TDateTime a, TDateTime b) noexcept {
    return CompareDateTime(a, b) == 0;
}

// Takes the date and clock time as dt itself shows them, with no time zone conversion.
TDateTime FromQDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    return Compose(DayNumber(d.year(), d.month(), d.day()), dt.time().msecsSinceStartOfDay());
}

TDateTime Now() {
#if defined(__unix__)
    // The C library keeps the time zone it read once; Qt re-reads it on every
    // call, which costs microseconds where records are made by the million.
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm lokalny{};
    // Fills a local structure, so threads calling Now share no buffer.
    if (localtime_r(&ts.tv_sec, &lokalny)) {
        const int64_t ms =
            ((lokalny.tm_hour * 60LL + lokalny.tm_min) * 60 + lokalny.tm_sec) * 1000 + ts.tv_nsec / 1000000;
        // tm counts years from 1900 and months from 0.
        return Compose(DayNumber(lokalny.tm_year + 1900, lokalny.tm_mon + 1, lokalny.tm_mday), ms);
    }
#endif
    return FromQDateTime(QDateTime::currentDateTime());
}

TDateTime Today() {
    return DateOf(Now());
}

bool ParseDateTime(std::string_view text, TDateTime& out) noexcept {
    return ParseImpl(text.data(), text.data() + text.size(), out);
}

// The template works on the UTF-16 units directly, so the text needs no conversion to bytes.
bool ParseDateTime(QStringView text, TDateTime& out) noexcept {
    return ParseImpl(text.utf16(), text.utf16() + text.size(), out);
}

QString FormatDate(TDateTime dt) {
    int y = 0, m = 0, d = 0;
    DecodeDate(dt, y, m, d);
    return Pad(y, 4) + QLatin1Char('-') + Pad(m, 2) + QLatin1Char('-') + Pad(d, 2);
}

// Seconds are cut off, not rounded: 10:59:59 is shown as 10:59.
QString FormatDateTimeMinutes(TDateTime dt) {
    int h = 0, mi = 0, s = 0, ms = 0;
    DecodeTime(dt, h, mi, s, ms);
    return FormatDate(dt) + QLatin1Char(' ') + Pad(h, 2) + QLatin1Char(':') + Pad(mi, 2);
}

QString FormatDateTimeSeconds(TDateTime dt) {
    int h = 0, mi = 0, s = 0, ms = 0;
    DecodeTime(dt, h, mi, s, ms);
    return FormatDateTimeMinutes(dt) + QLatin1Char(':') + Pad(s, 2);
}
