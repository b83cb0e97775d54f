// Bellwick run as a program beside a stand-in planner that records how it is started, with the
// clock the test sets (a file the program reads at every tick) and the window helper playing the
// planner's reminder screen.

#include "TraySettings.h"
#include "TrayTexts.h"

#include "platform/Process.h"
#include "platform/WindowFinder.h"

#include "dates/Dates.h"
#include "tests/planner/PlannerProcess.h"
#include "tests/planner/PrivateInstall.h"
#include "tests/support/Eventually.h"
#include "tests/support/StandInPlanner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string kBellwick = std::string(BELLWICK_FOLDER) + "/Bellwick";
// Long enough for two ticks of the 5000 ms timer: what does not happen by then does not happen.
constexpr auto kTwoTicks = 11s;
// A tick comes within 5 s; the rest is room for a busy machine.
constexpr auto kOneTick = 6s;

// Bellwick runs with TZ=UTC: 13 December 2026 at that hour, minute and second.
std::time_t december13(int hour, int minute, int second = 0)
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 13;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return timegm(&time);
}

class BellwickProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_RUNTIME_DIR", install.runtime.c_str(), 1);
        install.setString(settings::kExecutablePath, planner.folder() + "/");
        settings().writeNumber(traysettings::kChoice, traysettings::kStartupAndTime);
        settings().writeNumber(traysettings::kTime, static_cast<uint32_t>(december13(8, 0)));
    }

    void TearDown() override
    {
        for (const pid_t pid : helpers) ::kill(pid, SIGKILL);
    }

    CSettings settings() const { return CSettings(platform::Registry(install.registryPath)); }

    void setClock(std::time_t time) const { std::ofstream(clockFile) << time; }

    std::unique_ptr<PlannerProcess> startBellwick(const std::string& name = "bellwick")
    {
        std::vector<std::string> environment = install.privateEnvironment();
        environment.push_back("ALMANORA_CLOCK_FILE=" + clockFile);
        environment.push_back("ALMANORA_MESSAGE_ANSWER=ok");
        environment.push_back("TZ=UTC");
        return std::make_unique<PlannerProcess>(kBellwick, std::vector<std::string>{}, environment,
                                                install.temp.file(name + ".stderr"));
    }

    // Starts the first copy at the clock's time and waits for its start-up run.
    std::unique_ptr<PlannerProcess> startFirstCopy(std::time_t time)
    {
        setClock(time);
        std::unique_ptr<PlannerProcess> bellwick = startBellwick();
        EXPECT_TRUE(eventually([&] { return planner.calls().size() == 1; }));
        EXPECT_EQ(planner.calls(), std::vector<std::string>{"-s"});
        EXPECT_TRUE(eventually([] { return findBellwick().has_value(); }));
        return bellwick;
    }

    static std::optional<platform::WindowHandle> findBellwick()
    {
        return platform::WindowFinder().findWindow(traytexts::kWindowClass, traytexts::kWindowTitle);
    }

    bool startsCome(size_t count, std::chrono::milliseconds limit) const
    {
        return eventually([&] { return planner.calls().size() >= count; }, limit);
    }

    // What the stand-in planner was started with, after waiting two ticks for a start that must
    // not come.
    std::vector<std::string> startsAfterTwoTicks() const
    {
        std::this_thread::sleep_for(kTwoTicks);
        return planner.calls();
    }

    void showReminderScreen()
    {
        const std::string helper = std::string(WINDOW_HELPER_FOLDER) + "/window_helper";
        const platform::ProcessStart start = platform::startProcess(helper + " DivePopupDialogClass Reminders");
        ASSERT_TRUE(start.started());
        helpers.push_back(start.pid);
        ASSERT_TRUE(eventually([] { return platform::WindowFinder().findWindow("DivePopupDialogClass").has_value(); }));
    }

    PrivateInstall install;
    StandInPlanner planner{install.temp};
    std::string clockFile = install.temp.file("clock");
    std::vector<pid_t> helpers;
};

TEST_F(BellwickProgram, StartsThePlannerWithSAtItsStartAndAtTheChosenMinuteOnce)
{
    const std::unique_ptr<PlannerProcess> bellwick = startFirstCopy(december13(7, 59, 50));
    EXPECT_EQ(startsAfterTwoTicks(), std::vector<std::string>{"-s"});

    setClock(december13(8, 0, 0));
    EXPECT_TRUE(startsCome(2, kOneTick));
    setClock(december13(8, 0, 30));
    EXPECT_EQ(startsAfterTwoTicks(), (std::vector<std::string>{"-s", "-s"}));
    EXPECT_EQ(settings().readNumber(traysettings::kLastTimedRunDay), static_cast<uint32_t>(toJulian(12, 13, 2026)));
}

TEST_F(BellwickProgram, WaitsWhileTheReminderScreenIsShownAndRunsWhenItCloses)
{
    const std::unique_ptr<PlannerProcess> bellwick = startFirstCopy(december13(7, 59, 50));
    showReminderScreen();
    setClock(december13(8, 0, 5));
    EXPECT_EQ(startsAfterTwoTicks(), std::vector<std::string>{"-s"});

    ::kill(helpers.back(), SIGKILL);
    EXPECT_TRUE(startsCome(2, kOneTick));
    EXPECT_EQ(planner.calls(), (std::vector<std::string>{"-s", "-s"}));
}

// The machine slept through 8:00: the first tick after it makes the run, once.
TEST_F(BellwickProgram, CatchesUpAMissedTimeOnce)
{
    const std::unique_ptr<PlannerProcess> bellwick = startFirstCopy(december13(7, 0));
    setClock(december13(11, 20));
    EXPECT_TRUE(startsCome(2, kOneTick));
    EXPECT_EQ(startsAfterTwoTicks(), (std::vector<std::string>{"-s", "-s"}));
}

// Started after the chosen time with no run made today, its start-up run is the day's run.
TEST_F(BellwickProgram, AStartAfterTheChosenTimeMakesOneRun)
{
    const std::unique_ptr<PlannerProcess> bellwick = startFirstCopy(december13(9, 30));
    EXPECT_EQ(startsAfterTwoTicks(), std::vector<std::string>{"-s"});
}

TEST_F(BellwickProgram, ASecondStartShowsTheFirstOnesOptionsAndEnds)
{
    const std::unique_ptr<PlannerProcess> first = startFirstCopy(december13(7, 0));
    const std::unique_ptr<PlannerProcess> second = startBellwick("second");
    EXPECT_EQ(second->waitForExit(20s), 0) << second->standardError();
    EXPECT_TRUE(eventually([] {
        return platform::WindowFinder()
            .findWindow(traytexts::kOptionsWindowClass, traytexts::kOptionsTitle)
            .has_value();
    }));
    EXPECT_EQ(planner.calls(), std::vector<std::string>{"-s"});
}

TEST_F(BellwickProgram, WarnsAndEndsWhenThePlannerIsNotInstalled)
{
    planner.uninstall();
    setClock(december13(7, 0));
    const std::unique_ptr<PlannerProcess> bellwick = startBellwick();
    EXPECT_EQ(bellwick->waitForExit(20s), 0);
    EXPECT_NE(bellwick->standardError().find("message 0: The Vorivez calendar is not installed."), std::string::npos)
        << bellwick->standardError();
    EXPECT_TRUE(planner.calls().empty());
}

} // namespace
