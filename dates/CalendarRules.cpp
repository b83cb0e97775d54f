#include "CalendarRules.h"

#include "Dates.h"

namespace {

constexpr int64_t kHebrewEpoch = 347998;   // JDN of 1 Tishri of year 1 (7 October 3761 BCE, Julian)
constexpr int64_t kPartsPerDay = 25920;    // 24 hours of 1080 parts
constexpr int64_t kPartsPerMonth = 765433; // the mean lunation: 29 days 12 hours 793 parts
constexpr int64_t kMoladOfYearOne = 31524; // molad BaHaRaD (1 day 5 hours 204 parts) in parts
constexpr int64_t kIslamicEpoch = 1948440; // JDN of 1 Muharram 1 (16 July 622, Julian)

// Hebrew year >= 1 -> months from the epoch to its Tishri: 235 months in every 19 years.
int64_t monthsBefore(int64_t hebrewYear)
{
    return (235 * hebrewYear - 234) / 19;
}

// Hebrew year >= 1 -> days from the epoch to 1 Tishri after the two postponements that depend on
// the year alone: molad zaken (a molad at or after noon moves the day on) and lo ADU Rosh (not on
// a Sunday, Wednesday or Friday). The two that depend on the neighbouring years come in
// hebrewNewYear.
int64_t daysBeforeTishri(int64_t hebrewYear)
{
    // Parts from the start of day 0 to the molad, counted from 6 pm the previous evening, plus 6
    // hours so that a molad from noon on lands in the next day; below 2^47 for any 16-bit year.
    const int64_t parts = kMoladOfYearOne - kPartsPerDay + 6 * 1080 + kPartsPerMonth * monthsBefore(hebrewYear);
    int64_t days = parts / kPartsPerDay;
    // Day 0 of the count is a Monday: (days + 1) % 7 is the weekday 0 (Sunday) to 6.
    const int64_t weekday = (days + 1) % 7;
    if (weekday == 0 || weekday == 3 || weekday == 5) ++days;
    return days;
}

// Hebrew year >= 1 -> days 1 Tishri moves on by GaTaRaD (a common year may not reach 356 days
// with its successor's start) and BeTUTeKaPoT (a year after a leap year may not be 382 days
// long): 0, 1 or 2.
int64_t yearLengthCorrection(int64_t hebrewYear)
{
    const int64_t before = daysBeforeTishri(hebrewYear - 1);
    const int64_t now = daysBeforeTishri(hebrewYear);
    const int64_t after = daysBeforeTishri(hebrewYear + 1);
    if (after - now == 356) return 2;
    if (now - before == 382) return 1;
    return 0;
}

} // namespace

int32_t gregorianEaster(int year)
{
    // The anonymous Gregorian algorithm (Meeus): golden number a 0-18, epact-like h 0-29, l 0-6.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthDay = h + l - 7 * m + 114; // 22 March to 25 April as 31 * month + day - 1
    return toJulian(monthDay / 31, monthDay % 31 + 1, year);
}

int32_t julianEaster(int year)
{
    // Meeus's Julian algorithm: d 0-29 days from 21 March to the Paschal full moon, e 0-6 days on
    // to the Sunday after it.
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int monthDay = d + e + 114;
    return julianCalendarToJulian(monthDay / 31, monthDay % 31 + 1, year);
}

int32_t julianCalendarToJulian(int month, int day, int year)
{
    // Years counted from March, so the leap day ends a year; 4800 years added keep them positive.
    const int a = (14 - month) / 12; // 1 for January and February
    const int64_t y = int64_t{year} + 4800 - a;
    const int64_t m = month + 12 * a - 3; // 0 (March) to 11 (February)
    return static_cast<int32_t>(day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083);
}

bool isHebrewLeapYear(int hebrewYear)
{
    return (7 * int64_t{hebrewYear} + 1) % 19 < 7;
}

int32_t hebrewNewYear(int hebrewYear)
{
    return static_cast<int32_t>(kHebrewEpoch + daysBeforeTishri(hebrewYear) + yearLengthCorrection(hebrewYear));
}

int hebrewYearLength(int hebrewYear)
{
    return hebrewNewYear(hebrewYear + 1) - hebrewNewYear(hebrewYear);
}

int hebrewMonthLength(int hebrewYear, int month)
{
    switch (month) {
    case 2:  // Iyar
    case 4:  // Tammuz
    case 6:  // Elul
    case 10: // Tevet
        return 29;
    case kAdarII:
        return isHebrewLeapYear(hebrewYear) ? 29 : 0;
    case kAdar:
        return isHebrewLeapYear(hebrewYear) ? 30 : 29;
    case 8: // Heshvan: 30 days only in a complete year (355 or 385 days)
        return hebrewYearLength(hebrewYear) % 10 == 5 ? 30 : 29;
    case kKislev: // 29 days only in a deficient year (353 or 383 days)
        return hebrewYearLength(hebrewYear) % 10 == 3 ? 29 : 30;
    case 1:
    case 3:
    case 5:
    case kTishri:
    case 11:
        return 30;
    default:
        return 0;
    }
}

int32_t hebrewToJulian(int hebrewYear, int month, int day)
{
    // Count whole months from Tishri: Tishri to the last month of the year, then Nisan on.
    const int lastMonth = isHebrewLeapYear(hebrewYear) ? kAdarII : kAdar;
    int64_t days = hebrewNewYear(hebrewYear);
    if (month < kTishri) {
        for (int m = kTishri; m <= lastMonth; ++m) days += hebrewMonthLength(hebrewYear, m);
        for (int m = kNisan; m < month; ++m) days += hebrewMonthLength(hebrewYear, m);
    } else {
        for (int m = kTishri; m < month; ++m) days += hebrewMonthLength(hebrewYear, m);
    }
    return static_cast<int32_t>(days + day - 1);
}

int32_t islamicToJulian(int islamicYear, int month, int day)
{
    // Months alternate 30 and 29 days ((59 * (month - 1) + 1) / 2 days before the month); a year
    // has 354 days, 355 in the eleven leap years of each 30.
    const int64_t year = islamicYear;
    return static_cast<int32_t>(day + (59 * (int64_t{month} - 1) + 1) / 2 + (year - 1) * 354 + (3 + 11 * year) / 30 +
                                kIslamicEpoch - 1);
}

int islamicYearOf(int32_t jdn)
{
    // 10631 days in every 30 years; exact for this leap-year pattern (Reingold and Dershowitz).
    return static_cast<int>((30 * (int64_t{jdn} - kIslamicEpoch) + 10646) / 10631);
}
