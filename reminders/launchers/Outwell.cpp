// Outwell: starts the planner beside it in its export mode, unless a planner's calendar is open.
// A planner that only shows its reminder pop-up does not stop it.

#include "LauncherSteps.h"

#include "shell/DialogTemplate.h"

#include "platform/WindowFinder.h"

int main(int argc, char** argv)
{
    const bool plannerRunning = platform::WindowFinder().findWindow(kDialogWindowClass).has_value();
    return launcher::runLauncher(argc, argv, plannerRunning, " -e");
}
