#include "CMonthGrid.h"
#include "CMonthLayout.h"
#include "Dates.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// A day area whose size leaves remainders, so that margins and the rows' spare pixels exist.
const QRect kDayArea(13, 57, 157, 101);

CMonthLayout layoutOf(int month, int year, const QRect& dayArea = kDayArea)
{
    CMonthLayout layout;
    layout.setMonth(month, year);
    layout.setBands(QRect(dayArea.x(), 0, dayArea.width(), 30), QRect(dayArea.x(), 35, dayArea.width(), 20), dayArea);
    return layout;
}

} // namespace

// The number of week rows is the number of Sunday-first weeks the month's days touch.
TEST(MonthLayout, WeekRowsFollowTheMonthsShape)
{
    struct Case {
        int month;
        int year;
        int firstWeekday;
        int rows;
    };
    const Case cases[] = {
        {10, 2022, 6, 6}, // 31 days from a Saturday
        {4, 2023, 6, 6},  // 30 days from a Saturday
        {2, 2015, 0, 4},  // 28 days from a Sunday
        {2, 2004, 0, 5},  // 29 days from a Sunday
        {3, 2023, 3, 5},  // 31 days from a Wednesday
        {1, 1800, 3, 5},  // the first month the screen shows
        {12, 2100, 3, 5}, // the last
    };
    for (const Case& c : cases) {
        const CMonthLayout layout = layoutOf(c.month, c.year);
        EXPECT_EQ(layout.firstWeekday(), c.firstWeekday) << c.month << '/' << c.year;
        EXPECT_EQ(layout.weekRows(), c.rows) << c.month << '/' << c.year;
    }
}

// dayAt and dayRect are inverse over every pixel of the day area, for every shape a month can
// take (every weekday of the 1st, every length): a point belongs to the one block that holds
// it, and the margins and spare rows belong to none.
TEST(MonthLayout, DayAtAndDayRectAreInverseForEveryMonthShape)
{
    std::set<std::pair<int, int>> shapes;
    for (int year = 2000; year < 2028; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const CMonthLayout layout = layoutOf(month, year);
            if (!shapes.emplace(layout.firstWeekday(), layout.daysInMonth()).second) {
                continue;
            }
            for (int day = 1; day <= layout.daysInMonth(); ++day) {
                const QRect block = layout.dayRect(day);
                ASSERT_FALSE(block.isEmpty());
                ASSERT_TRUE(kDayArea.contains(block)) << day;
            }
            for (int y = kDayArea.top() - 2; y <= kDayArea.bottom() + 2; ++y) {
                for (int x = kDayArea.left() - 2; x <= kDayArea.right() + 2; ++x) {
                    const int day = layout.dayAt(QPoint(x, y));
                    int holders = 0;
                    for (int other = 1; other <= layout.daysInMonth(); ++other) {
                        holders += layout.dayRect(other).contains(QPoint(x, y)) ? 1 : 0;
                    }
                    ASSERT_LE(holders, 1);
                    ASSERT_EQ(day != 0, holders == 1) << month << '/' << year << " at " << x << ',' << y;
                    if (day != 0) {
                        ASSERT_TRUE(layout.dayRect(day).contains(QPoint(x, y)));
                    }
                }
            }
        }
    }
    EXPECT_EQ(shapes.size(), 28u);
}

TEST(MonthLayout, BlocksSplitTheDayAreaEvenlyWithCentredMargins)
{
    const CMonthLayout layout = layoutOf(10, 2022); // six rows from a Saturday
    EXPECT_EQ(layout.columnWidth(), 157 / 7);
    EXPECT_EQ(layout.rowHeight(), 101 / 6);
    EXPECT_EQ(layout.leftMargin(), (157 - 7 * 22) / 2);
    EXPECT_EQ(layout.dayRect(1), QRect(13 + 1 + 6 * 22, 57, 22, 16));
    EXPECT_EQ(layout.dayRect(31), QRect(13 + 1 + 1 * 22, 57 + 5 * 16, 22, 16));
    EXPECT_TRUE(layout.dayRect(0).isEmpty());
    EXPECT_TRUE(layout.dayRect(32).isEmpty());
    EXPECT_EQ(layout.weekdayRect(3), QRect(13 + 1 + 3 * 22, 35, 22, 20));
}

TEST(MonthLayout, AnEmptyDayAreaHoldsNoDay)
{
    const CMonthLayout layout = layoutOf(5, 2024, QRect(0, 0, 0, 0));
    EXPECT_EQ(layout.dayAt(QPoint(0, 0)), 0);
}

// The neighbour months share the band shrunk by a twentieth of its width and a ninth of its
// height and moved up by a fifteenth, each one and a half times as wide as high, with the
// spare width split in three equal gaps.
TEST(MonthLayout, NeighbourMonthsSplitTheirBandInThreeGaps)
{
    const auto [left, right] = CMonthGrid::neighbourRects(QRect(0, 600, 1000, 90));
    EXPECT_EQ(left.height(), 90 - 2 * 10);
    EXPECT_EQ(left.top(), 600 + 10 - 6);
    EXPECT_EQ(left.width(), 70 * 3 / 2);
    EXPECT_EQ(right.size(), left.size());
    const int gap = (900 - 2 * 105) / 3;
    EXPECT_EQ(left.left(), 50 + gap);
    EXPECT_EQ(right.left(), left.right() + 1 + gap);
}
