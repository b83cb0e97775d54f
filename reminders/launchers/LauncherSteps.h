#pragma once

// What both launchers do: refuse while a planner runs, else start the planner beside them in
// one of its modes and end without waiting for it.

#include "platform/UserMessages.h"

#include <string>
#include <string_view>

namespace launcher {

// "Sorry, please shut down the running version of Almanora before trying to run this application."
inline constexpr int kPlannerRunningMessage = 4000;
// "Almanora", the message box title.
inline constexpr int kTitleString = 4001;

// The launchers' string table: id -> text, empty when it has none.
std::string stringOf(int id);

// Nudgits' own command line -> the planner's switch: " -s" when the character after its first
// "-" is "s" or "S", " -r" otherwise (no "-" at all included).
std::string_view reminderSwitch(std::string_view ownCommandLine);

// The launcher's folder and the switch -> the planner's command line, unquoted as it always was.
std::string plannerCommandLine(const std::string& launcherFolder, std::string_view plannerSwitch);

// Tells the user that a planner runs when plannerRunning; otherwise starts commandLine. A
// start that fails (no planner beside the launcher) ends silently.
void launchPlanner(bool plannerRunning, const std::string& commandLine, platform::UserMessages& messages);

// A launcher's whole run: launchPlanner with the planner beside the running program and the
// switch, the message in the system message box. The program's exit code, always 0.
int runLauncher(int argc, char** argv, bool plannerRunning, std::string_view plannerSwitch);

} // namespace launcher
