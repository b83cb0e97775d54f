/*
 * Tests CRepeatStop's date arithmetic for repeating notes: how a start date and a count give a
 * stop date, how a stop date is counted back into whole units up to a maximum for each repeat
 * type, the unit string and maximum for each type, and the day, month and year arrows that move a
 * stop date without letting it go before the start. Every call is static and works on Julian day
 * numbers from toJulian, so no application or window is needed.
 */
#include "CRepeatStop.h"

#include <gtest/gtest.h>

namespace {

// Takes month, day and year in the same order as the Date literals below.
int32_t jdn(int month, int day, int year)
{
    return toJulian(month, day, year);
}

// The stop date a duration gives: count - 1 units after the start, never on 29 February.
TEST(RepeatStopTest, StopFromDuration)
{
    struct Case {
        Date start;
        int count;
        RepeatType type;
        Date stop;
    };
    // Worked case: 15 January 2005 with count 4, monthly, goes 3 months on to 15 April; 29
    // February 2000 with count 5, yearly, lands on 2004, a leap year, yet still gives the 28th.
    const Case cases[] = {
        {{1, 15, 2005}, 1, RepeatType::MonthlyOnDay, {1, 15, 2005}},   // duration 0 ends on the start
        {{1, 15, 2005}, 4, RepeatType::MonthlyOnDay, {4, 15, 2005}},   // 3 months
        {{1, 31, 2005}, 2, RepeatType::MonthlyLastDay, {2, 28, 2005}}, // the day kept within the month
        {{11, 30, 2005}, 3, RepeatType::MonthlyOnDay, {1, 30, 2006}},  // across the year
        {{2, 29, 2000}, 2, RepeatType::YearlyOnDate, {2, 28, 2001}},
        {{2, 29, 2000}, 5, RepeatType::YearlyOnDate, {2, 28, 2004}},   // 29 February always becomes the 28th
        {{3, 1, 2005}, 3, RepeatType::Weekly, {3, 15, 2005}},          // weeks of 7 days
        {{2, 15, 2008}, 3, RepeatType::EveryOtherWeek, {2, 28, 2008}}, // landing on 29 February
    };
    for (const Case& c : cases) {
        // Compares the results as Dates, so a failure prints a readable date, and names the case
        // by its start and count.
        EXPECT_EQ(fromJulian(CRepeatStop::stopFromDuration(toJulian(c.start), c.count, c.type)), c.stop)
            << c.start.month << "/" << c.start.day << "/" << c.start.year << " count " << c.count;
    }
}

TEST(RepeatStopTest, DurationFromStopCountsWholeUnitsWithinTheMaximum)
{
    const int32_t start = jdn(1, 1, 2005);
    // A stop on the start itself still counts as one.
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start, RepeatType::YearlyOnDate), 1);
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start + 364, RepeatType::YearlyOnDate), 1);
    // 2005 has 365 days, so start + 364 falls short of a whole year and start + 365 reaches 1
    // January 2006.
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start + 365, RepeatType::YearlyOnDate), 2);
    // Start + 430 days is 7 March 2006: 14 whole months, plus one for the start.
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start + 365 + 65, RepeatType::MonthlyOnDay), 12 + 2 + 1);
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start + 20, RepeatType::Weekly), 3);
    // A stop before the start is counted as 1, never less.
    EXPECT_EQ(CRepeatStop::durationFromStop(start, start - 10, RepeatType::Weekly), 1);
    // From 2005 to 2100 is 95 whole years, giving 96, within the yearly maximum of 100; the month
    // and every-other-week counts come out far larger and are capped at 120 and 520.
    EXPECT_EQ(CRepeatStop::durationFromStop(start, jdn(1, 1, 2100), RepeatType::YearlyOnDate), 96);
    EXPECT_EQ(CRepeatStop::durationFromStop(start, jdn(1, 1, 2100), RepeatType::MonthlyOnDay), 120);
    EXPECT_EQ(CRepeatStop::durationFromStop(start, jdn(1, 1, 2100), RepeatType::EveryOtherWeek), 520);
    EXPECT_EQ(CRepeatStop::maximumOf(RepeatType::YearlyLastWeekday), 100);
    EXPECT_EQ(CRepeatStop::unitStringOf(RepeatType::MonthlyLastDay), 5274);
    EXPECT_EQ(CRepeatStop::unitStringOf(RepeatType::EveryOtherWeek), 5275);
}

// The arrows never go before the start; years stop at 2100 and skip 29 February.
TEST(RepeatStopTest, ArrowsKeepTheStopDateInRange)
{
    const int32_t start = jdn(3, 10, 2005);
    // Moving back from the start itself does nothing.
    EXPECT_EQ(CRepeatStop::moveDay(start, start, -1), start);
    EXPECT_EQ(CRepeatStop::moveDay(start, start, 1), start + 1);
    // One month back from 5 April would be 5 March, which is before the start of 10 March, so the
    // date stays where it is.
    EXPECT_EQ(CRepeatStop::moveMonth(jdn(4, 5, 2005), start, -1), jdn(4, 5, 2005));
    // There is no 31 February, so the day is kept within the month at 28 February 2006.
    EXPECT_EQ(CRepeatStop::moveMonth(jdn(1, 31, 2006), start, 1), jdn(2, 28, 2006));
    EXPECT_EQ(CRepeatStop::moveMonth(jdn(12, 15, 2006), start, 1), jdn(1, 15, 2007));
    EXPECT_EQ(CRepeatStop::moveMonth(jdn(1, 15, 2007), start, -1), jdn(12, 15, 2006));
    EXPECT_EQ(CRepeatStop::moveYear(jdn(2, 29, 2000), jdn(1, 1, 2000), 1), jdn(2, 28, 2001));
    // 2100 is the last year, so a step forward leaves the date unchanged.
    EXPECT_EQ(CRepeatStop::moveYear(jdn(6, 1, 2100), start, 1), jdn(6, 1, 2100));
    // A year back from 1 June 2005 would be 1 June 2004, before the start, so the date stays; from
    // 2007 it moves back normally.
    EXPECT_EQ(CRepeatStop::moveYear(jdn(6, 1, 2005), start, -1), jdn(6, 1, 2005));
    EXPECT_EQ(CRepeatStop::moveYear(jdn(6, 1, 2007), start, -1), jdn(6, 1, 2006));
}

} // namespace
