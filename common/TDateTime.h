#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

// A local date and time as a day count since 1899-12-30; the fraction is the
// time of day. Dates before that day are negative, and their fraction still
// counts forwards from midnight (-1.25 is 1899-12-29 06:00).
using TDateTime = double;

inline constexpr double OneHour = 1.0 / 24;
inline constexpr double OneMinute = 1.0 / (24 * 60);
inline constexpr double OneSecond = 1.0 / (24 * 60 * 60);
inline constexpr double OneMillisecond = 1.0 / (24 * 60 * 60 * 1000);

// Day number of a calendar date (proleptic Gregorian), no range checks.
int32_t DayNumber(int year, int month, int day) noexcept;
bool IsValidDate(int year, int month, int day) noexcept;
int DaysInMonth(int year, int month) noexcept;

TDateTime EncodeDate(int year, int month, int day); // throws EConvertError for an invalid date
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);
void DecodeDate(TDateTime dt, int& year, int& month, int& day) noexcept;
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec) noexcept;
int YearOf(TDateTime dt) noexcept;
int MonthOf(TDateTime dt) noexcept;
int DayOf(TDateTime dt) noexcept;
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime dt) noexcept;
TDateTime DateOf(TDateTime dt) noexcept; // midnight of the same day
double TimeOf(TDateTime dt) noexcept;    // the time of day as a fraction of a day
// True for a value that names a date between the years 1 and 9999.
bool IsValidDateTime(TDateTime dt) noexcept;

// Two date-times less than one millisecond apart are equal.
int CompareDateTime(TDateTime a, TDateTime b) noexcept;
bool SameDateTime(TDateTime a, TDateTime b) noexcept;

TDateTime Now();
TDateTime Today();

TDateTime FromQDateTime(const QDateTime& dt);

// Reads 'yyyy-MM-dd', 'yyyy-MM-dd hh:mm', 'yyyy-MM-dd hh:mm:ss' and
// 'yyyy-MM-dd hh:mm:ss.zzz' (a 'T' may stand for the blank). Leading and
// trailing blanks are allowed. Returns false for anything else or an
// impossible date. No allocation, no locale: this is on the loading path.
bool ParseDateTime(std::string_view text, TDateTime& out) noexcept;
bool ParseDateTime(QStringView text, TDateTime& out) noexcept;

// 'yyyy-MM-dd hh:mm' and 'yyyy-MM-dd hh:mm:ss', and 'yyyy-MM-dd'.
QString FormatDateTimeMinutes(TDateTime dt);
QString FormatDateTimeSeconds(TDateTime dt);
QString FormatDate(TDateTime dt);
