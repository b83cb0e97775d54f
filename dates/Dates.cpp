#include "Dates.h"

namespace {

constexpr int64_t kJulianOfMarchFirstYearZero = 1721119; // JDN of 1 March of year 0
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int64_t kKnownSunday = 2445127; // JDN of a Sunday (6 June 1982)
constexpr int kLeapYear = 2000;           // any leap year, for a month whose year is not set

// month, day, year of any size -> JDN in 64 bits, before any wrap to 32 bits.
int64_t julianDay(int month, int day, int64_t year)
{
    // Years count from March, so the leap day ends a year: shiftedMonth is 0 (March) to 11
    // (February) for months 1-12.
    const int64_t shiftedMonth = month < 3 ? int64_t{month} + 9 : int64_t{month} - 3;
    const int64_t shiftedYear = month < 3 ? year - 1 : year;
    const int64_t century = shiftedYear / 100;
    const int64_t yearOfCentury = shiftedYear - 100 * century; // -99..99, truncating division
    return (kDaysPer400Years * century) / 4 + (kDaysPer4Years * yearOfCentury) / 4 + (153 * shiftedMonth + 2) / 5 +
           day + kJulianOfMarchFirstYearZero;
}

// weekday of a 64-bit JDN -> 0-6.
int weekdayOfDay(int64_t jdn)
{
    int64_t remainder = (jdn - kKnownSunday) % 7; // -6..6
    if (remainder < 0) {
        remainder += 7;
    }
    return static_cast<int>(remainder);
}

bool isSet(const Date& date)
{
    return date.month != -1 && date.day != -1 && date.year != -1;
}

// date with month 1-12 -> the date with its day (when set) lowered to the month's length.
Date withDayInMonth(Date date)
{
    if (date.day == -1) {
        return date;
    }
    const int length = daysInMonth(date.month, date.year == -1 ? kLeapYear : date.year);
    if (date.day > length) {
        date.day = length;
    }
    return date;
}

int yearMovedBy(int year, int step)
{
    return year == -1 ? -1 : static_cast<int>(int64_t{year} + step);
}

} // namespace

int32_t toJulian(int month, int day, int year)
{
    if (month == -1 || day == -1 || year == -1) {
        return 0;
    }
    return static_cast<int32_t>(julianDay(month, day, year));
}

int32_t toJulian(const Date& date)
{
    return toJulian(date.month, date.day, date.year);
}

Date fromJulian(int32_t jdn)
{
    if (jdn == 0) {
        return {-1, -1, -1};
    }
    // For JDNs from 1 March of year 0 on: century >= 0, dayOfCentury 0-36524, yearOfCentury 0-99,
    // dayOfYear 1-366 counted from March, shiftedMonth 0-11 (March = 0), day 1-31.
    int64_t t = 4 * (int64_t{jdn} - kJulianOfMarchFirstYearZero) - 1;
    const int64_t century = t / kDaysPer400Years;
    t -= kDaysPer400Years * century;
    const int64_t dayOfCentury = t / 4;
    const int64_t yearOfCentury = (4 * dayOfCentury + 3) / kDaysPer4Years;
    int64_t dayOfYear = 4 * dayOfCentury + 3 - kDaysPer4Years * yearOfCentury;
    dayOfYear = (dayOfYear + 4) / 4;
    int64_t month = (5 * dayOfYear - 3) / 153;
    int64_t day = 5 * dayOfYear - 3 - 153 * month;
    day = (day + 5) / 5;
    int64_t year = 100 * century + yearOfCentury;
    if (month < 10) {
        month += 3;
    } else {
        month -= 9;
        ++year;
    }
    return {static_cast<int>(month), static_cast<int>(day), static_cast<int>(year)};
}

int weekdayOf(int32_t jdn)
{
    return weekdayOfDay(jdn);
}

int weekdayOfDate(int month, int day, int year)
{
    return weekdayOf(toJulian(month, day, year));
}

int firstWeekday(int month, int year)
{
    return weekdayOfDate(month, 1, year);
}

int daysInMonth(int month, int year)
{
    if (month < 1 || month > 12 || year == -1) {
        return 0;
    }
    const int64_t first = julianDay(month, 1, year);
    const int64_t next = month == 12 ? julianDay(1, 1, int64_t{year} + 1) : julianDay(month + 1, 1, year);
    return static_cast<int>(next - first);
}

int weekOfMonth(int day)
{
    return day < 1 ? 0 : (day - 1) / 7 + 1;
}

int weekRow(int day, int firstWeekday)
{
    return day < 1 ? 0 : static_cast<int>((int64_t{firstWeekday} + day + 6) / 7);
}

int nthWeekday(int month, int year, int weekday, int nth)
{
    if (month < 1 || month > 12 || year == -1 || weekday < 0 || weekday > 6 || nth < 1 || nth > 5) {
        return -1;
    }
    // The weekday is found by its distance (0-6) from a known day instead of stepping day by day:
    // same result, and no argument can keep a search going.
    if (nth == 5) {
        const int last = daysInMonth(month, year);
        return last - (weekdayOfDay(julianDay(month, last, year)) - weekday + 7) % 7;
    }
    const int start = 1 + 7 * (nth - 1);
    return start + (weekday - weekdayOfDay(julianDay(month, start, year)) + 7) % 7;
}

Date nextDay(const Date& date)
{
    if (!isSet(date)) {
        return date;
    }
    return fromJulian(static_cast<int32_t>(julianDay(date.month, date.day, date.year) + 1));
}

Date previousDay(const Date& date)
{
    if (!isSet(date)) {
        return date;
    }
    return fromJulian(static_cast<int32_t>(julianDay(date.month, date.day, date.year) - 1));
}

Date nextMonth(const Date& date)
{
    if (date.month < 1 || date.month > 12) {
        return date;
    }
    if (date.month == 12) {
        return withDayInMonth({1, date.day, yearMovedBy(date.year, 1)});
    }
    return withDayInMonth({date.month + 1, date.day, date.year});
}

Date previousMonth(const Date& date)
{
    if (date.month < 1 || date.month > 12) {
        return date;
    }
    if (date.month == 1) {
        return withDayInMonth({12, date.day, yearMovedBy(date.year, -1)});
    }
    return withDayInMonth({date.month - 1, date.day, date.year});
}
