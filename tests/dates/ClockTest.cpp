/*
 * Checks that a day set with setFixedToday is what todayJulian and today report, and that clearing
 * it brings back the local calendar date.
 */
#include "Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

int32_t localJulianNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return toJulian(parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900);
}

} // namespace

TEST(Clock, FixedDayHoldsUntilCleared)
{
    setFixedToday(toJulian(3, 7, 2001));
    EXPECT_EQ(todayJulian(), toJulian(3, 7, 2001));
    EXPECT_EQ(today(), (Date{3, 7, 2001}));

    clearFixedToday();
    // Reading the local date before and after allows for midnight passing between the two calls.
    const int32_t before = localJulianNow();
    const int32_t running = todayJulian();
    const int32_t after = localJulianNow();
    EXPECT_GE(running, before);
    EXPECT_LE(running, after);
    EXPECT_EQ(today(), fromJulian(todayJulian()));
}
