/*
 * Checks how CMonthPosition steps by month and by year between January 1800 and December 2100. A
 * table of single steps gives each expected position and whether the step moved. Every month of
 * the years at and next to each limit then checks that each has-predicate agrees with what the
 * matching step returns. Positions given outside the range, or an out-of-range month, are brought
 * into it.
 */
#include "CMonthPosition.h"

#include <gtest/gtest.h>

// Steps carry the year at its ends and stop at January 1800 and December 2100; the arrows that
// lead anywhere are exactly the steps that are taken.
TEST(MonthPosition, StepsStayWithinEighteenHundredAndTwentyOneHundred)
{
    struct Case {
        CMonthPosition from;
        int monthDelta;
        int yearDelta;
        CMonthPosition to;
        bool moved;
    };
    const Case cases[] = {
        {{12, 2004}, 1, 0, {1, 2005}, true},  {{1, 2005}, -1, 0, {12, 2004}, true},
        {{1, 1800}, -1, 0, {1, 1800}, false}, {{12, 2100}, 1, 0, {12, 2100}, false},
        {{2, 1800}, 0, -1, {2, 1800}, false}, {{11, 2100}, 0, 1, {11, 2100}, false},
        {{7, 2099}, 0, 1, {7, 2100}, true},   {{7, 1801}, 0, -1, {7, 1800}, true},
    };
    for (const Case& c : cases) {
        CMonthPosition position = c.from;
        // Each case sets only one delta; a nonzero month delta chooses a month step, and otherwise
        // the year delta is used.
        const bool moved = c.monthDelta != 0 ? position.stepMonth(c.monthDelta) : position.stepYear(c.yearDelta);
        EXPECT_EQ(moved, c.moved) << c.from.month() << '/' << c.from.year();
        // A refused step must leave the position as it was, e.g. {1, 1800} stepped back a month
        // stays {1, 1800}.
        EXPECT_EQ(position, c.to) << c.from.month() << '/' << c.from.year();
    }
    // Four years times twelve months gives 48 starting positions, covering each limit year and the
    // year beside it.
    for (int year : {1800, 1801, 2099, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            const CMonthPosition position(month, year);
            // The copy is reset before each step, so every predicate is compared with one step
            // from the same start.
            CMonthPosition step = position;
            EXPECT_EQ(position.hasPreviousMonth(), step.stepMonth(-1));
            step = position;
            EXPECT_EQ(position.hasNextMonth(), step.stepMonth(1));
            step = position;
            EXPECT_EQ(position.hasPreviousYear(), step.stepYear(-1));
            step = position;
            EXPECT_EQ(position.hasNextYear(), step.stepYear(1));
        }
    }
}

TEST(MonthPosition, MonthsOutsideTheRangeAreBroughtIntoIt)
{
    EXPECT_EQ(CMonthPosition(5, 1700), CMonthPosition(5, 1800));
    EXPECT_EQ(CMonthPosition(5, 2500), CMonthPosition(5, 2100));
    // Only the month is checked here: 13 comes out as 1.
    EXPECT_EQ(CMonthPosition(13, 2004).month(), 1);
    CMonthPosition shown(4, 2004);
    // showMonth reports false both for the month already shown and for 0, and true when it moves
    // to another month.
    EXPECT_FALSE(shown.showMonth(4));
    EXPECT_FALSE(shown.showMonth(0));
    EXPECT_TRUE(shown.showMonth(9));
    EXPECT_EQ(shown, CMonthPosition(9, 2004));
}
