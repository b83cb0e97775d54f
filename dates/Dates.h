#pragma once

// Calendar arithmetic over the proleptic Gregorian calendar. Dates travel either as a month, day,
// year triple (-1 in any part means not set) or as a Julian day number (JDN) in 32 bits, where 0
// means no date. The formulas are the ones the data file's dates were written with, so they must
// not be replaced by "equivalent" ones. Years are meant to stay within 16 bits, but no argument
// makes any function overflow: a JDN beyond 32 bits wraps, as the stored DWORD would.

#include <cstdint>

// The years the calendar reaches. A person's date stored with an earlier year has no known year.
inline constexpr int kFirstKnownYear = 1880;
inline constexpr int kLastKnownYear = 2100;

struct Date {
    int month; // 1-12, or -1 when not set
    int day;   // 1-31, or -1 when not set
    int year;  // e.g. 1960; below kFirstKnownYear in a stored date means the year is unknown; -1 when not set

    friend bool operator==(const Date&, const Date&) = default;
};

// A month and day of some year, as holiday rules and the movable-date tables answer it; -1 in
// both when there is no such date that year.
struct MonthDay {
    int month; // 1-12, or -1
    int day;   // 1-31, or -1

    bool hasDate() const { return month != -1; }
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

inline constexpr MonthDay kNoMonthDay{-1, -1};

// month 1-12, day 1-31, year (or -1 for any part) -> JDN; 0 when any part is -1.
int32_t toJulian(int month, int day, int year);
int32_t toJulian(const Date& date);

// any JDN -> its date; 0 (no date) gives month, day and year all -1.
Date fromJulian(int32_t jdn);

// any JDN -> weekday 0 (Sunday) to 6 (Saturday).
int weekdayOf(int32_t jdn);

// month 1-12, day 1-31, year -> weekday 0-6 of that date.
int weekdayOfDate(int month, int day, int year);

// month 1-12, year -> weekday 0-6 of the 1st of the month.
int firstWeekday(int month, int year);

// month 1-12, year not -1 -> number of days in the month (28-31); 0 for a month outside 1-12 or year -1.
int daysInMonth(int month, int year);

// any month, day, year -> whether they name a day: no part -1, month 1-12, day within the
// month. Inline because the month grid asks it for every note on every day; a day up to the
// 28th needs no month length.
inline bool isValidDate(int month, int day, int year)
{
    return month >= 1 && month <= 12 && year != -1 && day >= 1 && (day <= 28 || day <= daysInMonth(month, year));
}

// day of month -> its week of the month, (day + 6) / 7; 0 when day < 1.
int weekOfMonth(int day);

// day of month, weekday 0-6 of the 1st -> 1-based row of the day in a grid whose weeks start on
// Sunday; for the last day of the month this is the number of rows the month spans (4-6). 0 when day < 1.
int weekRow(int day, int firstWeekday);

// month 1-12, year not -1, weekday 0-6, nth 1-4 or 5 for the last -> day of the month of the nth
// (or last) such weekday; -1 for any argument outside those ranges.
int nthWeekday(int month, int year, int weekday, int nth);

// complete date -> the date one day later / earlier; a date with any part -1 comes back unchanged.
Date nextDay(const Date& date);
Date previousDay(const Date& date);

// date with month 1-12 -> the same day in the next / previous month, the year carried at
// December / January. A given day (not -1) is lowered to the new month's length when longer; with
// the year not set (-1) it stays not set and February keeps up to 29 days. A month outside 1-12
// comes back unchanged.
Date nextMonth(const Date& date);
Date previousMonth(const Date& date);
