// A second copy finds the first through its announced windows: the window helper program plays
// the first copy.

#include "SingleInstance.h"

#include "platform/Process.h"
#include "platform/RuntimeFolder.h"
#include "tests/support/Eventually.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const std::string kHelper = std::string(WINDOW_HELPER_FOLDER) + "/window_helper";

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::chmod(runtime.path().c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }

    void TearDown() override
    {
        for (const pid_t pid : helpers) ::kill(pid, SIGKILL);
    }

    // Starts a helper showing one window; waits until it can be found.
    void startHelper(const std::string& className)
    {
        const platform::ProcessStart start = platform::startProcess(kHelper + " " + className + " Almanora");
        ASSERT_TRUE(start.started());
        helpers.push_back(start.pid);
        ASSERT_TRUE(eventually([&] { return finder().findWindow(className).has_value(); }));
    }

    bool helperTitleIs(const std::string& title) const
    {
        return eventually([&] { return finder().findWindow(std::nullopt, title).has_value(); });
    }

    TempFolder runtime;
    // Made after SetUp, so that it looks in the private runtime folder.
    platform::WindowFinder finder() const { return platform::WindowFinder(); }
    std::vector<pid_t> helpers;
    RecordingMessages messages;
};

} // namespace

TEST_F(SingleInstanceTest, NoOtherCopyNoMessage)
{
    startHelper("ZandorQuilleryClass");
    EXPECT_FALSE(anotherCopysWindow(finder()));
    EXPECT_FALSE(yieldToAnotherCopy(finder(), messages, 0ms));
    EXPECT_TRUE(messages.shown().empty());
}

// The other copy is maximised and brought forward, and only after the pause is the user told.
TEST_F(SingleInstanceTest, AnotherCopyIsShownThenTheUserIsTold)
{
    startHelper("DiveDialogClass");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(yieldToAnotherCopy(finder(), messages, 300ms));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 300ms);
    EXPECT_EQ(messages.shownIds(), std::vector<int>{kAnotherCopyMessage});
    EXPECT_TRUE(helperTitleIs("Almanora maximized"));
}

// The reminder pop-up alone is a running copy too.
TEST_F(SingleInstanceTest, APopupScreenCountsAsACopy)
{
    startHelper("DivePopupDialogClass");
    EXPECT_TRUE(anotherCopysWindow(finder()));
}
