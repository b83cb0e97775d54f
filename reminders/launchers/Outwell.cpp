// Outwell: starts the planner beside it in its export mode, unless a planner's calendar is open.
// A planner that only shows its reminder pop-up does not stop it.

#include "LauncherSteps.h"

#include "shell/DialogTemplate.h"

#include "platform/FileNames.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowFinder.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    const bool plannerRunning = platform::WindowFinder().findWindow(kDialogWindowClass).has_value();
    // The application exists only to show the message box.
    std::unique_ptr<QApplication> app;
    if (plannerRunning) app = std::make_unique<QApplication>(argc, argv);
    platform::SystemMessageBox messages(launcher::stringOf(launcher::kTitleString), launcher::stringOf);
    launcher::launchPlanner(plannerRunning, launcher::plannerCommandLine(platform::runningProgramFolder(), " -e"),
                            messages);
    return 0;
}
