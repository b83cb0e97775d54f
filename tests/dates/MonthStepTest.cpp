/*
 * Checks stepping a Date by a month or a day. Month steps carry into the next or previous year and
 * lower the day to the length of the target month. Fields set to -1 stay unknown, and a month
 * outside 1 to 12 comes back unchanged. Day steps cross month and year ends and need a known year.
 */
#include "Dates.h"

#include <gtest/gtest.h>

namespace {

// Holds one input date and the date the step must give for it.
struct StepCase {
    Date from;
    Date expected;
};

} // namespace

TEST(MonthStep, NextMonthCarriesYearAndLowersDay)
{
    // Day 31 drops to the target month's last day, so 2001 gives February 28 and 2000 gives
    // February 29. A day of -1 passes through unchanged. Months 13 and -1 come back as they went
    // in.
    const StepCase cases[] = {
        {{1, 31, 2001}, {2, 28, 2001}},  {{1, 31, 2000}, {2, 29, 2000}}, {{3, 31, 2001}, {4, 30, 2001}},
        {{12, 31, 2000}, {1, 31, 2001}}, {{2, 28, 2001}, {3, 28, 2001}}, {{5, -1, 2001}, {6, -1, 2001}},
        {{1, 31, -1}, {2, 29, -1}}, // year not set: February may have 29 days
        {{12, 5, -1}, {1, 5, -1}},       {{13, 5, 2001}, {13, 5, 2001}}, {{-1, 5, 2001}, {-1, 5, 2001}},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(nextMonth(c.from), c.expected) << c.from.month << "/" << c.from.day << "/" << c.from.year;
    }
}

TEST(MonthStep, PreviousMonthCarriesYearAndLowersDay)
{
    // 1900 is not a leap year, so March 30 lowers to February 28. Month 0 is out of range and
    // comes back unchanged.
    const StepCase cases[] = {
        {{3, 31, 2001}, {2, 28, 2001}}, {{3, 30, 1900}, {2, 28, 1900}},  {{1, 15, 2001}, {12, 15, 2000}},
        {{5, 31, 2001}, {4, 30, 2001}}, {{1, -1, 2001}, {12, -1, 2000}}, {{1, 10, -1}, {12, 10, -1}},
        {{0, 5, 2001}, {0, 5, 2001}},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(previousMonth(c.from), c.expected) << c.from.month << "/" << c.from.day << "/" << c.from.year;
    }
}

TEST(DayStep, NextAndPreviousDayCrossMonthsAndYears)
{
    const StepCase cases[] = {
        {{2, 28, 2000}, {2, 29, 2000}},
        {{2, 28, 1900}, {3, 1, 1900}},
        {{12, 31, 1999}, {1, 1, 2000}},
        {{4, 30, 2001}, {5, 1, 2001}},
    };
    // Each pair is checked both ways, so previousDay must undo nextDay across month and year ends.
    for (const StepCase& c : cases) {
        EXPECT_EQ(nextDay(c.from), c.expected);
        EXPECT_EQ(previousDay(c.expected), c.from);
    }
    // With no year, the day is not stepped in either direction.
    const Date unset{6, 15, -1};
    EXPECT_EQ(nextDay(unset), unset);
    EXPECT_EQ(previousDay(unset), unset);
}
