// The calendars' arithmetic of the date core: computus, the Hebrew calendar and the tabular
// Islamic calendar, over the whole range the calendar reaches.

#include "CalendarRules.h"
#include "Dates.h"

#include <gtest/gtest.h>

namespace {

int32_t jdn(int month, int day, int year)
{
    return toJulian(month, day, year);
}

} // namespace

// Published Easter dates (Gregorian and Orthodox), from the ends of the range and around today.
TEST(CalendarRules, ComputusGivesThePublishedEasterDates)
{
    const struct {
        int year;
        int easterMonth, easterDay, orthodoxMonth, orthodoxDay;
    } cases[] = {
        {1880, 3, 28, 5, 2},  {1900, 4, 15, 4, 22}, {1913, 3, 23, 4, 27}, {1943, 4, 25, 4, 25}, {1954, 4, 18, 4, 25},
        {1961, 4, 2, 4, 9},   {1985, 4, 7, 4, 14},  {2000, 4, 23, 4, 30}, {2008, 3, 23, 4, 27}, {2011, 4, 24, 4, 24},
        {2019, 4, 21, 4, 28}, {2024, 3, 31, 5, 5},  {2025, 4, 20, 4, 20}, {2026, 4, 5, 4, 12},  {2027, 3, 28, 5, 2},
        {2038, 4, 25, 4, 25}, {2100, 3, 28, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gregorianEaster(c.year), jdn(c.easterMonth, c.easterDay, c.year)) << c.year;
        EXPECT_EQ(julianEaster(c.year), jdn(c.orthodoxMonth, c.orthodoxDay, c.year)) << c.year;
    }
}

// Every Easter of the range is a Sunday in its window: 22 March to 25 April, and for the Julian
// computus 4 April to 8 May (the window of 1900-2099, a day earlier before 1900, later after).
TEST(CalendarRules, EveryEasterIsASundayInItsWindow)
{
    for (int year = kFirstKnownYear; year <= kLastKnownYear; ++year) {
        const int32_t easter = gregorianEaster(year);
        EXPECT_EQ(weekdayOf(easter), 0) << year;
        EXPECT_GE(easter, jdn(3, 22, year)) << year;
        EXPECT_LE(easter, jdn(4, 25, year)) << year;
        const int32_t orthodox = julianEaster(year);
        EXPECT_EQ(weekdayOf(orthodox), 0) << year;
        EXPECT_GE(orthodox, jdn(4, 3, year)) << year;
        EXPECT_LE(orthodox, jdn(5, 9, year)) << year;
        EXPECT_GE(orthodox, easter) << year;
    }
}

TEST(CalendarRules, JulianCalendarDaysAreThirteenDaysBehindInThisCentury)
{
    EXPECT_EQ(julianCalendarToJulian(12, 25, 2026), jdn(1, 7, 2027)); // the Orthodox Christmas
    EXPECT_EQ(julianCalendarToJulian(10, 4, 1582) + 1, jdn(10, 15, 1582));
    EXPECT_EQ(julianCalendarToJulian(2, 29, 1900), jdn(3, 13, 1900));
}

// The Hebrew year's structure in every year the calendar reaches: lengths of 353-355 or 383-385
// days, months summing to the year, 1 Tishri never on Sunday, Wednesday or Friday, 15 Nisan
// never on Monday, Wednesday or Friday.
TEST(CalendarRules, HebrewYearsHaveTheirLawfulShapes)
{
    for (int year = 5640; year <= 5862; ++year) {
        const int length = hebrewYearLength(year);
        const bool leap = isHebrewLeapYear(year);
        EXPECT_TRUE(leap ? (length >= 383 && length <= 385) : (length >= 353 && length <= 355)) << year;
        int months = 0;
        for (int month = 1; month <= 13; ++month) months += hebrewMonthLength(year, month);
        EXPECT_EQ(months, length) << year;
        const int newYearWeekday = weekdayOf(hebrewNewYear(year));
        EXPECT_TRUE(newYearWeekday != 0 && newYearWeekday != 3 && newYearWeekday != 5) << year;
        const int passoverWeekday = weekdayOf(hebrewToJulian(year, kNisan, 15));
        EXPECT_TRUE(passoverWeekday != 1 && passoverWeekday != 3 && passoverWeekday != 5) << year;
        EXPECT_EQ(hebrewToJulian(year, kTishri, 1), hebrewNewYear(year));
        EXPECT_EQ(hebrewToJulian(year, 6, 29) + 1, hebrewNewYear(year + 1)); // 29 Elul ends the year
    }
    EXPECT_EQ(hebrewMonthLength(5786, kAdarII), 0); // 5786 is a common year
    EXPECT_EQ(hebrewMonthLength(5787, kAdarII), 29);
    EXPECT_EQ(hebrewMonthLength(5787, 14), 0);
}

// The years the issue names: 5807 (autumn 2046) begins on 1 October 2046, where ICU 72 is a day
// late; and the 2026 dates.
TEST(CalendarRules, HebrewDatesOfNamedYears)
{
    EXPECT_EQ(hebrewNewYear(5807), jdn(10, 1, 2046));
    EXPECT_EQ(hebrewNewYear(5787), jdn(9, 12, 2026));
    EXPECT_EQ(hebrewToJulian(5786, kNisan, 15), jdn(4, 2, 2026));
    EXPECT_EQ(hebrewToJulian(5787, kKislev, 24), jdn(12, 4, 2026));
    EXPECT_EQ(hebrewToJulian(5787, kKislev, 25), jdn(12, 5, 2026));
    EXPECT_EQ(hebrewNewYear(5661), jdn(9, 24, 1900));
    EXPECT_EQ(hebrewNewYear(5861), jdn(10, 4, 2100));
}

// Every day of the range lies in the Islamic year islamicYearOf names, and the months alternate
// 30 and 29 days with 30 in Dhu al-Hijjah of a leap year.
TEST(CalendarRules, IslamicYearsCoverEveryDayOnce)
{
    for (int32_t day = jdn(1, 1, kFirstKnownYear); day <= jdn(12, 31, kLastKnownYear); ++day) {
        const int year = islamicYearOf(day);
        ASSERT_LE(islamicToJulian(year, 1, 1), day);
        ASSERT_GT(islamicToJulian(year + 1, 1, 1), day);
    }
    const int lengths[] = {355, 354, 355, 354, 354}; // 1445-1449: 1445 and 1447 are leap years
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(islamicToJulian(1446 + i, 1, 1) - islamicToJulian(1445 + i, 1, 1), lengths[i]) << 1445 + i;
    EXPECT_EQ(islamicToJulian(1447, 2, 1) - islamicToJulian(1447, 1, 1), 30);
    EXPECT_EQ(islamicToJulian(1447, 3, 1) - islamicToJulian(1447, 2, 1), 29);
}

// The 2026 dates the issue gives.
TEST(CalendarRules, IslamicDatesOf2026)
{
    EXPECT_EQ(islamicToJulian(1447, kRamadan, 1), jdn(2, 18, 2026));
    EXPECT_EQ(islamicToJulian(1447, kShawwal, 1), jdn(3, 20, 2026));
    EXPECT_EQ(islamicToJulian(1447, kDhuAlHijjah, 10), jdn(5, 27, 2026));
    EXPECT_EQ(islamicYearOf(jdn(12, 13, 2026)), 1448);
}
