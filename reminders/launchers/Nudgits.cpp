// Nudgits: starts the planner beside it in a reminder mode ("-s" when its own command line asks
// for it, else "-r"), unless a window titled "Vorivez" is open.

#include "LauncherSteps.h"

#include "PlannerMode.h"

#include "platform/WindowFinder.h"

int main(int argc, char** argv)
{
    const bool plannerRunning = platform::WindowFinder().findWindow(std::nullopt, "Vorivez").has_value();
    return launcher::runLauncher(argc, argv, plannerRunning, launcher::reminderSwitch(commandLineOf(argc, argv)));
}
