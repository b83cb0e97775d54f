// Nudgits: starts the planner beside it in a reminder mode ("-s" when its own command line asks
// for it, else "-r"), unless a window titled "Vorivez" is open.

#include "LauncherSteps.h"

#include "PlannerMode.h"

#include "platform/FileNames.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowFinder.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    const bool plannerRunning = platform::WindowFinder().findWindow(std::nullopt, "Vorivez").has_value();
    // The application exists only to show the message box.
    std::unique_ptr<QApplication> app;
    if (plannerRunning) app = std::make_unique<QApplication>(argc, argv);
    platform::SystemMessageBox messages(launcher::stringOf(launcher::kTitleString), launcher::stringOf);
    const std::string_view plannerSwitch = launcher::reminderSwitch(commandLineOf(argc, argv));
    launcher::launchPlanner(plannerRunning,
                            launcher::plannerCommandLine(platform::runningProgramFolder(), plannerSwitch), messages);
    return 0;
}
