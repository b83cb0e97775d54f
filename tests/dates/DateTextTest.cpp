/*
 * Checks the text helpers that name months and weekdays, add English ordinal endings and write
 * numbers, years and person dates. Each check gives an expected string or an empty string for
 * values out of range.
 */
#include "DateText.h"
#include "Dates.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

TEST(DateText, MonthNamesLongAndShort)
{
    const char* const longNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    const char* const shortNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(monthName(month, false), longNames[month - 1]);
        EXPECT_EQ(monthName(month, true), shortNames[month - 1]);
    }
    // Months outside 1-12, even INT_MIN, give an empty string in both the long and the short form.
    for (int bad : {0, 13, -1, INT_MIN}) {
        EXPECT_EQ(monthName(bad, false), "");
        EXPECT_EQ(monthName(bad, true), "");
    }
}

TEST(DateText, WeekdayNames)
{
    // Weekdays count from 0 for Sunday, and values outside 0-6 give an empty name.
    EXPECT_EQ(weekdayName(0), "Sunday");
    EXPECT_EQ(weekdayName(3), "Wednesday");
    EXPECT_EQ(weekdayName(6), "Saturday");
    EXPECT_EQ(weekdayName(-1), "");
    EXPECT_EQ(weekdayName(7), "");
}

// The teens of every hundred take "th"; other numbers take the ending of their last digit.
TEST(DateText, OrdinalEndings)
{
    // The cases 111-113 and 1011 show that the teen rule looks at the last two digits, and -1
    // takes th.
    const std::pair<int, const char*> cases[] = {
        {0, "0th"},     {1, "1st"},     {2, "2nd"},       {3, "3rd"},       {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},     {22, "22nd"},     {23, "23rd"},   {31, "31st"},
        {100, "100th"}, {101, "101st"}, {102, "102nd"},   {111, "111th"},   {112, "112th"}, {113, "113th"},
        {121, "121st"}, {211, "211th"}, {1001, "1001st"}, {1011, "1011th"}, {-1, "-1th"},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(ordinal(n), expected) << n;
    }
}

TEST(DateText, NumberAndYearTexts)
{
    EXPECT_EQ(numberText(-42), "-42");
    EXPECT_EQ(numberText(7), "7");
    EXPECT_EQ(yearText(1960, false), "1960");
    // The short year form drops the century and does not pad, so 2005 gives 5 rather than 05.
    EXPECT_EQ(yearText(1960, true), "60");
    EXPECT_EQ(yearText(2005, true), "5");
}

// A year below 1880 is not known and is left out.
TEST(DateText, PersonDateText)
{
    // The bracketed form adds a leading space, and day number 0 gives an empty string in either
    // form.
    EXPECT_EQ(personDateText(toJulian(6, 15, 1960), true), " (June-15-1960)");
    EXPECT_EQ(personDateText(toJulian(6, 15, 1960), false), "June-15-1960");
    EXPECT_EQ(personDateText(toJulian(6, 15, 1800), true), " (June-15)");
    EXPECT_EQ(personDateText(toJulian(3, 1, 1879), false), "March-1");
    EXPECT_EQ(personDateText(toJulian(3, 1, 1880), false), "March-1-1880");
    EXPECT_EQ(personDateText(0, true), "");
}
