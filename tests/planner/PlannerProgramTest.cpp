// The planner program itself, run as a child process in a private environment: its own
// registry, runtime folder and data folder, message boxes answered at once (their lines read
// from standard error), the offscreen display.

#include "PlannerProcess.h"
#include "PrivateInstall.h"

#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/WindowFinder.h"
#include "settings/CSettings.h"
#include "settings/SettingNames.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string kPlannerFolder = PLANNER_FOLDER;
const std::string kPlanner = kPlannerFolder + "/planner";
const std::string kHelper = std::string(WINDOW_HELPER_FOLDER) + "/window_helper";

class PlannerProgram : public ::testing::Test, protected PrivateInstall {
protected:
    void TearDown() override
    {
        for (const pid_t pid : helpers) ::kill(pid, SIGKILL);
    }

    void install(const std::string& installFolder = kPlannerFolder) { installIn(installFolder); }

    std::unique_ptr<PlannerProcess> start(const std::vector<std::string>& arguments,
                                          const std::string& program = kPlanner)
    {
        std::vector<std::string> environment = privateEnvironment();
        environment.insert(environment.end(), {"ALMANORA_MESSAGE_ANSWER=ok", "QT_QPA_PLATFORM=offscreen"});
        return std::make_unique<PlannerProcess>(program, arguments, environment,
                                                temp.file("stderr-" + std::to_string(++runs)));
    }

    // As from a terminal over SSH: no display, no Qt platform chosen, nobody told to answer.
    std::unique_ptr<PlannerProcess> startWithoutDisplay(const std::vector<std::string>& arguments)
    {
        return std::make_unique<PlannerProcess>(
            kPlanner, arguments, privateEnvironment(), temp.file("stderr-" + std::to_string(++runs)),
            std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ALMANORA_MESSAGE_ANSWER"});
    }

    platform::WindowFinder finder() const { return platform::WindowFinder(runtime + "/almanora"); }

    // Starts the window helper as the card program; waits until it can be found.
    platform::WindowHandle startCardProgram()
    {
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const platform::ProcessStart started =
            platform::startProcess(kHelper + " ZandorQuilleryClass \"Zandor Quillery\"");
        EXPECT_TRUE(started.started());
        helpers.push_back(started.pid);
        std::optional<platform::WindowHandle> window;
        EXPECT_TRUE(eventually([&] { return (window = finder().findWindow("ZandorQuilleryClass")).has_value(); }));
        return window.value_or(platform::WindowHandle{});
    }

    // Starts the planner interactively; waits until its screen is up.
    std::unique_ptr<PlannerProcess> startInteractive(const std::vector<std::string>& arguments = {})
    {
        std::unique_ptr<PlannerProcess> planner = start(arguments);
        EXPECT_TRUE(eventually([&] { return finder().findWindow("DiveDialogClass").has_value(); }))
            << planner->standardError();
        return planner;
    }

    bool cardProgramTitleIs(const std::string& title) const
    {
        return finder().findWindow("ZandorQuilleryClass", title).has_value();
    }

    bool dataFileExists(const char* name) const { return std::filesystem::exists(data + "/" + name); }

    std::vector<pid_t> helpers;
    int runs = 0;
};

} // namespace

// "-x" on a first run leaves a data file with the default catalogue, and shows nothing: no
// screen would end by itself here.
TEST_F(PlannerProgram, PreparingCreatesTheDataFileWithoutAScreen)
{
    install();
    const std::unique_ptr<PlannerProcess> planner = start({"-x"});
    EXPECT_EQ(planner->waitForExit(60s), 0) << planner->standardError();
    EXPECT_TRUE(dataFileExists("PLANR32.DAT"));
    EXPECT_FALSE(dataFileExists("PLANR32.BAK"));
    EXPECT_EQ(planner->standardError().find("message "), std::string::npos) << planner->standardError();
}

// "-x" needs no display: its messages, where there are any, go to standard error.
TEST_F(PlannerProgram, PreparingRunsWithoutADisplay)
{
    const std::unique_ptr<PlannerProcess> noInstall = startWithoutDisplay({"-x"});
    EXPECT_EQ(noInstall->waitForExit(60s), 4);
    EXPECT_NE(noInstall->standardError().find("message 5444: Can't find install path."), std::string::npos)
        << noInstall->standardError();

    install();
    const std::unique_ptr<PlannerProcess> planner = startWithoutDisplay({"-x"});
    EXPECT_EQ(planner->waitForExit(60s), 0) << planner->standardError();
    EXPECT_TRUE(dataFileExists("PLANR32.DAT"));
}

// The month calendar cannot start without a display; it says so instead of aborting.
TEST_F(PlannerProgram, ScreensWithoutADisplaySaySo)
{
    install();
    const std::unique_ptr<PlannerProcess> planner = startWithoutDisplay({});
    EXPECT_EQ(planner->waitForExit(60s), 8);
    EXPECT_NE(planner->standardError().find("no display"), std::string::npos) << planner->standardError();
    EXPECT_FALSE(dataFileExists("PLANR32.DAT"));
}

TEST_F(PlannerProgram, MissingFoldersStopBeforeTheDataFile)
{
    const std::unique_ptr<PlannerProcess> noInstall = start({"-x"});
    EXPECT_EQ(noInstall->waitForExit(60s), 4);
    EXPECT_NE(noInstall->standardError().find("message 5444: Can't find install path."), std::string::npos)
        << noInstall->standardError();
    EXPECT_TRUE(platform::Registry(registryPath).openKey(CSettings::sectionKey("Installer")));

    setString(settings::kInstallPath, kPlannerFolder);
    const std::unique_ptr<PlannerProcess> noData = start({});
    EXPECT_EQ(noData->waitForExit(60s), 5);
    EXPECT_NE(noData->standardError().find("message 5445: Can't find data path."), std::string::npos)
        << noData->standardError();
    EXPECT_FALSE(dataFileExists("PLANR32.DAT"));
}

// A settings file that cannot be read is kept aside untouched and the planner starts on the
// defaults, which hold no installation folder; the user is told once.
TEST_F(PlannerProgram, UnreadableSettingsAreKeptAside)
{
    install();
    const std::string garbled = readFile(registryPath) + "\x01\x02 cut off here: \"Data";
    temp.write("registry.reg", garbled);

    const std::unique_ptr<PlannerProcess> first = start({"-x"});
    EXPECT_EQ(first->waitForExit(60s), 4);
    const std::string told = first->standardError();
    EXPECT_NE(told.find("Your Almanora settings could not be read. They have been kept unchanged as \"" + registryPath +
                        ".unreadable\""),
              std::string::npos)
        << told;
    EXPECT_LT(told.find("could not be read"), told.find("message 5444: Can't find install path.")) << told;
    EXPECT_EQ(readFile(registryPath + ".unreadable"), garbled);
    EXPECT_TRUE(platform::Registry(registryPath).openKey(CSettings::sectionKey("Installer")));

    const std::unique_ptr<PlannerProcess> second = start({"-x"});
    EXPECT_EQ(second->waitForExit(60s), 4);
    EXPECT_EQ(second->standardError().find("could not be read"), std::string::npos) << second->standardError();
    EXPECT_FALSE(dataFileExists("PLANR32.DAT"));
}

// A data folder that is no folder: 5313, and the program ends without a data file.
TEST_F(PlannerProgram, AnUnusableDataFolderEndsTheProgram)
{
    data = temp.write("not-a-folder", "");
    install();
    const std::unique_ptr<PlannerProcess> planner = start({"-x"});
    EXPECT_EQ(planner->waitForExit(60s), 7);
    EXPECT_NE(planner->standardError().find("message 5313:"), std::string::npos) << planner->standardError();
}

// Without libCalendra.so beside it the planner cannot date the movable holidays and stops.
TEST_F(PlannerProgram, MissingHolidayTablesEndTheProgram)
{
    install();
    const std::string alone = temp.file("alone");
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(kPlanner, alone + "/planner");
    const std::unique_ptr<PlannerProcess> planner = start({"-x"}, alone + "/planner");
    EXPECT_EQ(planner->waitForExit(60s), 6);
    EXPECT_NE(planner->standardError().find("message 5306:"), std::string::npos) << planner->standardError();
    EXPECT_FALSE(dataFileExists("PLANR32.DAT"));
}

// The second copy brings the first forward, says so with 5317 and ends with exit code 3, having
// done nothing it was asked; the first runs on and, told to stop, saves the data file with its
// backup.
TEST_F(PlannerProgram, ASecondCopyYieldsToTheFirst)
{
    install();
    const std::unique_ptr<PlannerProcess> first = startInteractive();
    const auto before = std::chrono::steady_clock::now();
    const std::unique_ptr<PlannerProcess> second = start({});
    EXPECT_EQ(second->waitForExit(60s), 3);
    EXPECT_GE(std::chrono::steady_clock::now() - before, 2000ms);
    EXPECT_NE(second->standardError().find("message 5317: Sorry, please shut down the running version of Almanora"),
              std::string::npos)
        << second->standardError();
    EXPECT_FALSE(first->waitForExit(0ms));

    first->signal(SIGTERM);
    EXPECT_EQ(first->waitForExit(60s), 0) << first->standardError();
    EXPECT_TRUE(dataFileExists("PLANR32.DAT"));
    EXPECT_TRUE(dataFileExists("PLANR32.BAK"));
}

// Started by the card program ("-m"), the planner shows it again when it ends.
TEST_F(PlannerProgram, CardProgramShownAgainAfterMinusM)
{
    install();
    const platform::WindowHandle cardProgram = startCardProgram();
    ASSERT_TRUE(finder().showMaximized(cardProgram));
    ASSERT_TRUE(eventually([&] { return cardProgramTitleIs("Zandor Quillery maximized"); }));
    const std::unique_ptr<PlannerProcess> planner = startInteractive({"-m"});
    planner->signal(SIGTERM);
    EXPECT_EQ(planner->waitForExit(60s), 0) << planner->standardError();
    EXPECT_TRUE(eventually([&] { return cardProgramTitleIs("Zandor Quillery normal"); }));
}

// The card program's registered message asks for the same without "-m"; without either the
// card program is left alone.
TEST_F(PlannerProgram, CardProgramShownAgainWhenItAsked)
{
    install();
    const platform::WindowHandle cardProgram = startCardProgram();
    ASSERT_TRUE(finder().showMaximized(cardProgram));
    ASSERT_TRUE(eventually([&] { return cardProgramTitleIs("Zandor Quillery maximized"); }));

    const std::unique_ptr<PlannerProcess> unasked = startInteractive();
    unasked->signal(SIGTERM);
    EXPECT_EQ(unasked->waitForExit(60s), 0);
    // A request to the card program is answered once carried out, so whatever the planner asked
    // of it is done by the time the planner has ended.
    EXPECT_TRUE(cardProgramTitleIs("Zandor Quillery maximized"));

    const std::unique_ptr<PlannerProcess> asked = startInteractive();
    const std::optional<platform::WindowHandle> screen = finder().findWindow("DiveDialogClass");
    ASSERT_TRUE(screen);
    // Answered once the message is queued for the screen, so it comes before the signal's wake-up.
    ASSERT_TRUE(finder().postMessage(*screen, "ZANQIL_MAXIMIZEONEXIT"));
    asked->signal(SIGTERM);
    EXPECT_EQ(asked->waitForExit(60s), 0);
    EXPECT_TRUE(eventually([&] { return cardProgramTitleIs("Zandor Quillery normal"); }));
}
