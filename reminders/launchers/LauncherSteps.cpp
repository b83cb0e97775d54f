/*
 * Shared steps of the launcher programs: a two-entry string table for the message box, the choice
 * of the planner's switch from the launcher's command line, the planner's path beside the running
 * program, and the choice between showing the refusal and starting the planner. runLauncher ties
 * these together and returns 0 without waiting for the planner.
 */
#include "LauncherSteps.h"

#include "CoreStrings.h"

#include "platform/FileNames.h"
#include "platform/Process.h"
#include "platform/SystemMessageBox.h"

#include <QApplication>

#include <array>
#include <memory>

namespace launcher {
namespace {

    constexpr std::array<CoreString, 2> kStrings{{
        {kPlannerRunningMessage,
         "Sorry, please shut down the running version of Almanora before trying to run this application."},
        {kTitleString, "Almanora"},
    }};

} // namespace

std::string stringOf(int id)
{
    const CoreString* entry = findStringIn(kStrings, id);
    return entry == nullptr ? std::string() : std::string(entry->text);
}

std::string_view reminderSwitch(std::string_view ownCommandLine)
{
    // Only the first '-' is looked at. For example, "-x -s" gives " -r", and "-S" gives " -s".
    const size_t dash = ownCommandLine.find('-');
    if (dash != std::string_view::npos && dash + 1 < ownCommandLine.size()) {
        const char letter = ownCommandLine[dash + 1];
        if (letter == 's' || letter == 'S') return " -s";
    }
    return " -r";
}

std::string plannerCommandLine(const std::string& launcherFolder, std::string_view plannerSwitch)
{
    // The switch carries its own leading blank, so it is appended directly after the path.
    return platform::joinPath(launcherFolder, "planner") + std::string(plannerSwitch);
}

void launchPlanner(bool plannerRunning, const std::string& commandLine, platform::UserMessages& messages)
{
    if (plannerRunning) {
        messages.showMessage(kPlannerRunningMessage, platform::MessageButtons::Ok);
        return;
    }
    platform::startProcess(commandLine);
}

int runLauncher(int argc, char** argv, bool plannerRunning, std::string_view plannerSwitch)
{
    // The application exists only to show the message box.
    std::unique_ptr<QApplication> app;
    // A QApplication is created only when the message box will show, and it must exist before that
    // box is shown.
    if (plannerRunning) app = std::make_unique<QApplication>(argc, argv);
    platform::SystemMessageBox messages(stringOf(kTitleString), stringOf);
    launchPlanner(plannerRunning, plannerCommandLine(platform::runningProgramFolder(), plannerSwitch), messages);
    return 0;
}

} // namespace launcher
