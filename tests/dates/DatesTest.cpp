#include "Dates.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int expectedLength(int month, int year)
{
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kLengths[month - 1];
}

// The nth (1-4) or last (5) weekday found by stepping one day at a time, as a reference.
int steppedNthWeekday(int month, int year, int weekday, int nth)
{
    if (nth == 5) {
        int day = expectedLength(month, year);
        while (weekdayOfDate(month, day, year) != weekday) {
            --day;
        }
        return day;
    }
    int day = 1 + 7 * (nth - 1);
    while (weekdayOfDate(month, day, year) != weekday) {
        ++day;
    }
    return day;
}

} // namespace

// Every day of 1800-2100 follows the previous one by one day number and one weekday, and comes
// back unchanged from its day number.
TEST(Dates, EveryDayFrom1800To2100RoundTrips)
{
    int32_t previous = toJulian(12, 31, 1799);
    int previousWeekday = weekdayOf(previous);
    for (int year = 1800; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            ASSERT_EQ(daysInMonth(month, year), expectedLength(month, year)) << month << "/" << year;
            for (int day = 1; day <= expectedLength(month, year); ++day) {
                const int32_t jdn = toJulian(month, day, year);
                ASSERT_EQ(jdn, previous + 1) << month << "/" << day << "/" << year;
                ASSERT_EQ(fromJulian(jdn), (Date{month, day, year})) << jdn;
                ASSERT_EQ(weekdayOf(jdn), (previousWeekday + 1) % 7) << jdn;
                previous = jdn;
                previousWeekday = weekdayOf(jdn);
            }
        }
    }
}

// Day numbers are the astronomical Julian day numbers stored in existing data files.
TEST(Dates, DayNumbersMatchStoredValues)
{
    EXPECT_EQ(toJulian(1, 1, 2000), 2451545);
    EXPECT_EQ(toJulian(6, 15, 1960), 2437101);
    EXPECT_EQ(toJulian(1, 1, 1880), 2407716);
    EXPECT_EQ(toJulian(1, 1, 1800), 2378497);
    EXPECT_EQ(toJulian(12, 31, 2100), 2488434);
    EXPECT_EQ(weekdayOf(toJulian(1, 1, 2000)), 6);
    EXPECT_EQ(weekdayOf(2445127), 0);
    EXPECT_EQ(toJulian(2, 29, 2000) + 1, toJulian(3, 1, 2000));
    EXPECT_EQ(daysInMonth(2, 1900), 28);
    EXPECT_EQ(daysInMonth(2, 2000), 29);
    EXPECT_EQ(daysInMonth(12, 1999), 31);
}

TEST(Dates, UnsetPartsMeanNoDate)
{
    EXPECT_EQ(toJulian(-1, 15, 1960), 0);
    EXPECT_EQ(toJulian(6, -1, 1960), 0);
    EXPECT_EQ(toJulian(6, 15, -1), 0);
    EXPECT_EQ(toJulian(Date{-1, -1, -1}), 0);
    EXPECT_EQ(fromJulian(0), (Date{-1, -1, -1}));
    EXPECT_EQ(daysInMonth(2, -1), 0);
    EXPECT_EQ(daysInMonth(0, 2000), 0);
    EXPECT_EQ(daysInMonth(13, 2000), 0);
}

TEST(Dates, ValidDatesNameARealDay)
{
    const struct {
        int month, day, year;
        bool valid;
    } cases[] = {
        {6, 15, 1960, true},  {12, 31, 1999, true},  {2, 29, 2000, true}, {2, 29, 1900, false}, {2, 28, 1900, true},
        {4, 31, 2000, false}, {4, 30, 2000, true},   {1, 0, 2000, false}, {0, 1, 2000, false},  {13, 1, 2000, false},
        {6, -1, 1960, false}, {-1, 15, 1960, false}, {6, 15, -1, false},  {6, 15, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDate(c.month, c.day, c.year), c.valid) << c.month << '/' << c.day << '/' << c.year;
    }
}

TEST(Dates, NthWeekdayAgreesWithDayByDaySearch)
{
    for (int year = 1990; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int weekday = 0; weekday <= 6; ++weekday) {
                for (int nth = 1; nth <= 5; ++nth) {
                    ASSERT_EQ(nthWeekday(month, year, weekday, nth), steppedNthWeekday(month, year, weekday, nth))
                        << month << "/" << year << " weekday " << weekday << " nth " << nth;
                }
            }
        }
    }
    EXPECT_EQ(nthWeekday(5, 1999, 1, 5), 31);  // last Monday of May 1999
    EXPECT_EQ(nthWeekday(11, 2000, 4, 4), 23); // fourth Thursday of November 2000
    EXPECT_EQ(nthWeekday(2, 2015, 6, 5), 28);  // last Saturday of a February that ends on one
}

// Damaged holiday rules must give "no day", never a search that does not end.
TEST(Dates, NthWeekdayRejectsBadArguments)
{
    struct Case {
        int month, year, weekday, nth;
    };
    const Case cases[] = {
        {0, 2000, 1, 1}, {13, 2000, 1, 1}, {-1, 2000, 1, 1}, {5, -1, 1, 1},    {5, 2000, -1, 1},
        {5, 2000, 7, 1}, {5, 2000, 1, 0},  {5, 2000, 1, 6},  {5, 2000, 1, -1}, {5, 2000, 65535, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nthWeekday(c.month, c.year, c.weekday, c.nth), -1)
            << c.month << "/" << c.year << " weekday " << c.weekday << " nth " << c.nth;
    }
}

TEST(Dates, WeekOfMonthAndGridRows)
{
    const std::pair<int, int> weeks[] = {{-5, 0}, {0, 0}, {1, 1}, {7, 1}, {8, 2}, {28, 4}, {29, 5}, {31, 5}};
    for (const auto& [day, week] : weeks) {
        EXPECT_EQ(weekOfMonth(day), week) << day;
    }
    EXPECT_EQ(weekRow(0, 3), 0);
    EXPECT_EQ(weekRow(1, 6), 1);
    EXPECT_EQ(weekRow(2, 6), 2);
    // Rows a month spans: February 2015 starts on a Sunday (4), August 2015 on a Saturday (6).
    EXPECT_EQ(weekRow(daysInMonth(2, 2015), firstWeekday(2, 2015)), 4);
    EXPECT_EQ(weekRow(daysInMonth(8, 2015), firstWeekday(8, 2015)), 6);
    EXPECT_EQ(weekRow(daysInMonth(6, 2015), firstWeekday(6, 2015)), 5);
}

// Out-of-range values from damaged data must stay defined: no signed overflow, which the
// sanitizer build would report, and results in their ranges where they have one.
TEST(Dates, ExtremeArgumentsStayDefined)
{
    EXPECT_EQ(daysInMonth(12, INT_MAX), 31);
    EXPECT_GE(daysInMonth(2, INT_MIN), 28);
    EXPECT_LE(daysInMonth(2, INT_MIN), 29);
    const int last = nthWeekday(2, INT_MAX, 0, 5);
    EXPECT_GE(last, 22);
    EXPECT_LE(last, 29);
    const Date far = fromJulian(INT32_MAX);
    EXPECT_GE(far.month, 1);
    EXPECT_LE(far.month, 12);
    EXPECT_EQ(toJulian(far), INT32_MAX);
    EXPECT_GE(weekdayOf(INT32_MIN), 0);
    EXPECT_LE(weekdayOf(INT32_MIN), 6);
    EXPECT_EQ(weekOfMonth(INT_MAX), INT_MAX / 7 + 1);
    EXPECT_GT(weekRow(INT_MAX, 6), 0);
    (void)fromJulian(INT32_MIN);
    (void)toJulian(INT_MAX, INT_MAX, INT_MAX);
    (void)toJulian(INT_MIN, INT_MIN, INT_MIN);
    (void)nextMonth(Date{12, 31, INT_MAX});
}
