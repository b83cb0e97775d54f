// Outwell and Nudgits run as programs beside a stand-in planner that records how it was
// started; the window helper plays a running planner.

#include "LauncherSteps.h"

#include "platform/Process.h"
#include "platform/WindowFinder.h"

#include "tests/planner/PlannerProcess.h"
#include "tests/planner/PrivateInstall.h"
#include "tests/support/Eventually.h"
#include "tests/support/StandInPlanner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// The refusal text the launchers print to standard error when they find a running planner window.
const std::string kRunningMessage =
    "message 4000: Sorry, please shut down the running version of Almanora before trying to run this application.";

// exitCode is empty when no exit was seen within the wait.
struct LauncherRun {
    std::optional<int> exitCode;
    std::string standardError;
};

class Launchers : public ::testing::Test {
protected:
    // The 1 overwrites any value already set, so the window helpers and the launchers see the
    // private install's runtime folder.
    void SetUp() override { ::setenv("XDG_RUNTIME_DIR", install.runtime.c_str(), 1); }

    void TearDown() override
    {
        // Ends every window helper started by showWindow, so no window carries over into the next
        // test.
        for (const pid_t pid : helpers) ::kill(pid, SIGKILL);
    }

    // Runs the launcher's copy beside the stand-in planner to its end.
    LauncherRun run(const std::string& launcher, const std::vector<std::string>& arguments = {})
    {
        std::vector<std::string> environment = install.privateEnvironment();
        // Adds the message-answer variable set to "ok" to the private environment.
        environment.push_back("ALMANORA_MESSAGE_ANSWER=ok");
        const std::string program = planner.install(std::string(LAUNCHER_FOLDER) + "/" + launcher);
        // Standard error goes to a file named after the launcher in the install's temp folder.
        PlannerProcess process(program, arguments, environment, install.temp.file(launcher + ".stderr"));
        // Waits at most 20 seconds; a run that never exits gives an empty code, which compares
        // unequal to 0.
        const std::optional<int> code = process.waitForExit(20s);
        return {code, process.standardError()};
    }

    // A window of another process, announced until the test ends.
    void showWindow(const std::string& className, const std::string& title)
    {
        const std::string helper = std::string(WINDOW_HELPER_FOLDER) + "/window_helper";
        // The title is wrapped in double quotes so that a title with spaces reaches the helper as
        // one argument.
        const platform::ProcessStart start = platform::startProcess(helper + " " + className + " \"" + title + "\"");
        ASSERT_TRUE(start.started());
        helpers.push_back(start.pid);
        // Polls until the window can be found, so a launcher run right after this sees it.
        ASSERT_TRUE(eventually([&] { return platform::WindowFinder().findWindow(className, title).has_value(); }));
    }

    // Waits for the planner's starts to come to count; the arguments of them all.
    std::vector<std::string> startsOnceThere(size_t count) const
    {
        // The result of eventually is ignored: the calls are returned whatever their count, and
        // callers check the size themselves.
        eventually([&] { return planner.calls().size() >= count; }, 10s);
        return planner.calls();
    }

    PrivateInstall install;
    StandInPlanner planner{install.temp};
    std::vector<pid_t> helpers;
};

// The character after the first dash decides, either case: "s" gives " -s", and anything else, or
// no dash at all, gives " -r". The switch comes back with a leading space.
TEST(NudgitsSwitch, SAfterTheFirstDashAsksForTheSilentMode)
{
    const struct {
        const char* commandLine;
        const char* plannerSwitch;
    } cases[] = {
        {"-S", " -s"}, {"-s", " -s"}, {"/x -s", " -s"}, {"-s -r", " -s"}, {"", " -r"},
        {"-x", " -r"}, {"s", " -r"},  {"-", " -r"},     {"-r -s", " -r"},
    };
    // For example, "-r -s" gives " -r" because only the first dash counts.
    for (const auto& c : cases) EXPECT_EQ(launcher::reminderSwitch(c.commandLine), c.plannerSwitch) << c.commandLine;
}

TEST_F(Launchers, NudgitsStartsThePlannerBesideItWithTheSwitchItsCommandLineAsksFor)
{
    const struct {
        std::vector<std::string> arguments;
        const char* plannerSwitch;
    } cases[] = {{{"-S"}, "-s"}, {{"/x", "-s"}, "-s"}, {{}, "-r"}, {{"-x"}, "-r"}, {{"s"}, "-r"}};
    // The planner's record keeps the calls of every run in this test, so the expected count grows
    // by one with each run.
    size_t starts = 0;
    for (const auto& c : cases) {
        const LauncherRun run = this->run("Nudgits", c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.standardError, "");
        const std::vector<std::string> calls = startsOnceThere(++starts);
        ASSERT_EQ(calls.size(), starts);
        // The recorded argument carries no leading space, unlike reminderSwitch's result.
        EXPECT_EQ(calls.back(), c.plannerSwitch) << testing::PrintToString(c.arguments);
    }
}

TEST_F(Launchers, OutwellRefusesWhileTheCalendarIsOpenButNotBesideTheReminderPopUp)
{
    // Class and title of the open calendar window, which makes the launcher refuse.
    showWindow("DiveDialogClass", "Almanora");
    const LauncherRun refused = run("Outwell");
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_NE(refused.standardError.find(kRunningMessage), std::string::npos) << refused.standardError;

    ::kill(helpers.back(), SIGKILL);
    // The pop-up window's class with its own title does not count as a running planner.
    showWindow("DivePopupDialogClass", "Reminders");
    const LauncherRun started = run("Outwell");
    EXPECT_EQ(started.exitCode, 0);
    EXPECT_EQ(started.standardError, "");
    // The refused run started nothing: the one start is the second run's.
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"-e"});
}

// Nudgits knows a running planner by the title "Vorivez" alone, whatever the window's class.
TEST_F(Launchers, NudgitsRefusesOnlyBesideAWindowTitledVorivez)
{
    // The calendar window from the test above does not stop this launcher.
    showWindow("DiveDialogClass", "Almanora");
    EXPECT_EQ(run("Nudgits", {"-s"}).standardError, "");
    EXPECT_EQ(startsOnceThere(1), std::vector<std::string>{"-s"});

    // The window from the line above is still open. Only the title of this one matches, and that
    // is enough to refuse.
    showWindow("SomeOtherClass", "Vorivez");
    const LauncherRun refused = run("Nudgits", {"-s"});
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_NE(refused.standardError.find(kRunningMessage), std::string::npos) << refused.standardError;
}

TEST_F(Launchers, EndSilentlyWhereThePlannerIsNotBesideThem)
{
    // With the planner removed, both launchers must still exit with code 0 and write nothing to
    // standard error.
    planner.uninstall();
    for (const char* launcher : {"Outwell", "Nudgits"}) {
        const LauncherRun run = this->run(launcher);
        EXPECT_EQ(run.exitCode, 0) << launcher;
        EXPECT_EQ(run.standardError, "") << launcher;
    }
}

} // namespace
