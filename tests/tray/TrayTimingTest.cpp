// The tray program's time of day and the decision of the 5000 ms timer, over a settings file of
// the test's own.

#include "CTimedRuns.h"
#include "ReminderTime.h"
#include "TraySettings.h"

#include "settings/CSettings.h"

#include "dates/Dates.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Local time is UTC in these tests, whatever the machine's zone.
const bool kLocalTimeIsUtc = [] {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    return true;
}();

std::time_t utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return timegm(&time);
}

bool noReminderScreen()
{
    return false;
}

LocalMoment at(int day, int hour, int minute)
{
    return {toJulian(12, day, 2026), hour * 60 + minute};
}

TEST(OptionsFields, LeavingAFieldPutsItsTextRight)
{
    EXPECT_EQ(checkedHour("0"), 12);
    EXPECT_EQ(checkedHour("13"), 12);
    EXPECT_EQ(checkedHour("x"), 12);
    EXPECT_EQ(checkedHour("7"), 7);
    EXPECT_EQ(checkedMinute("75"), 59);
    EXPECT_EQ(checkedMinute("-1"), 59);
    EXPECT_EQ(checkedMinute(""), 59);
    EXPECT_EQ(checkedMinute("05"), 5);
    EXPECT_TRUE(checkedPm("pm"));
    EXPECT_TRUE(checkedPm("xP"));
    EXPECT_FALSE(checkedPm("am"));
    EXPECT_FALSE(checkedPm(""));
}

TEST(OptionsFields, TwelveOClockIsMidnightInTheMorningAndNoonInTheAfternoon)
{
    const struct {
        TimeFields fields;
        ClockTime time;
    } cases[] = {
        {{12, 30, false}, {0, 30}}, {{12, 30, true}, {12, 30}}, {{1, 0, false}, {1, 0}},
        {{11, 59, true}, {23, 59}}, {{8, 0, false}, {8, 0}},    {{1, 5, true}, {13, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockTimeOf(c.fields), c.time) << c.fields.hour << ":" << c.fields.minute;
        EXPECT_EQ(fieldsOf(c.time), c.fields) << c.time.hour << ":" << c.time.minute;
    }
}

TEST(ReminderTime, StoredAsTodayAtTheChosenMinuteKeepingTheSeconds)
{
    const std::time_t now = utc(2026, 12, 13, 7, 1, 9);
    EXPECT_EQ(storedTimeFor({0, 30}, now), utc(2026, 12, 13, 0, 30, 9));
    EXPECT_EQ(reminderTimeOf(storedTimeFor({17, 45}, now)), (ClockTime{17, 45}));
    EXPECT_EQ(reminderTimeOf(0), (ClockTime{8, 0}));
}

class TimedRuns : public ::testing::Test {
protected:
    void choose(uint32_t choice, ClockTime time)
    {
        settings.writeNumber(traysettings::kChoice, choice);
        settings.writeNumber(traysettings::kTime, storedTimeFor(time, utc(2026, 12, 1, 0, 0)));
    }

    // The ticks of one minute, every five seconds: how many of them run the reminders.
    int runsInMinute(CTimedRuns& runs, const LocalMoment& minute, bool reminderScreenShown = false)
    {
        int count = 0;
        for (int tick = 0; tick < 12; ++tick) count += runs.tick(minute, [=] { return reminderScreenShown; }) ? 1 : 0;
        return count;
    }

    TempFolder temp;
    CSettings settings{platform::Registry(temp.file("registry.reg"))};
};

TEST_F(TimedRuns, TheChosenMinuteRunsOnceThoughTheTimerTicksTwelveTimesInIt)
{
    choose(traysettings::kStartupAndTime, {8, 0});
    CTimedRuns runs(settings);
    EXPECT_EQ(runsInMinute(runs, at(13, 7, 59)), 0);
    EXPECT_EQ(runsInMinute(runs, at(13, 8, 0)), 1);
    EXPECT_EQ(runsInMinute(runs, at(13, 8, 1)), 0);
    EXPECT_EQ(settings.readNumber(traysettings::kLastTimedRunDay), static_cast<uint32_t>(toJulian(12, 13, 2026)));
    EXPECT_EQ(runsInMinute(runs, at(14, 8, 0)), 1);
}

TEST_F(TimedRuns, NoRunWhileTheReminderScreenIsShownButALaterTickOfTheMinuteRuns)
{
    choose(traysettings::kStartupAndTime, {8, 0});
    CTimedRuns runs(settings);
    EXPECT_EQ(runsInMinute(runs, at(13, 8, 0), true), 0);
    EXPECT_TRUE(runs.tick(at(13, 8, 0), noReminderScreen));
}

TEST_F(TimedRuns, OnlyAtStartupNeverRunsOnTheTimer)
{
    choose(traysettings::kOnlyAtStartup, {8, 0});
    CTimedRuns runs(settings);
    EXPECT_EQ(runsInMinute(runs, at(13, 8, 0)), 0);
    EXPECT_FALSE(runs.takeOwedRunAtStart(at(13, 9, 0)));
}

// A machine asleep at the chosen minute catches the run up at its first tick after it, once; a
// clock set back afterwards, even to the day before, brings no second run.
TEST_F(TimedRuns, AMissedTimeIsCaughtUpOnceAndAClockSetBackBringsNoSecondRun)
{
    choose(traysettings::kStartupAndTime, {8, 0});
    CTimedRuns runs(settings);
    EXPECT_FALSE(runs.tick(at(13, 7, 30), noReminderScreen));
    EXPECT_TRUE(runs.tick(at(13, 11, 15), noReminderScreen));
    for (int tick = 0; tick < CTimedRuns::kTicksSkipped; ++tick) runs.tick(at(13, 11, 16), noReminderScreen);
    EXPECT_EQ(runsInMinute(runs, at(13, 11, 16)), 0);
    EXPECT_EQ(runsInMinute(runs, at(13, 8, 0)), 0);
    EXPECT_EQ(runsInMinute(runs, at(12, 8, 0)), 0);
}

// The start's own run stands for a timed run missed today; a second start the same day (the
// program closed and started again) owes none, and neither do the ticks after it.
TEST_F(TimedRuns, TheStartTakesOverARunMissedTodayOnceAcrossStarts)
{
    choose(traysettings::kStartupAndTime, {8, 0});
    EXPECT_FALSE(CTimedRuns(settings).takeOwedRunAtStart(at(13, 7, 0)));
    CTimedRuns first(settings);
    EXPECT_TRUE(first.takeOwedRunAtStart(at(13, 9, 0)));
    EXPECT_EQ(runsInMinute(first, at(13, 9, 1)), 0);
    CTimedRuns second(settings);
    EXPECT_FALSE(second.takeOwedRunAtStart(at(13, 10, 0)));
    EXPECT_EQ(runsInMinute(second, at(13, 10, 1)), 0);
}

} // namespace
