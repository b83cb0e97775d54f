#pragma once

// The one switch of the planner's command line and the mode it selects.

#include <optional>
#include <string>
#include <string_view>

enum class PlannerMode {
    Interactive,    // no switch: the month calendar
    CardProgram,    // "-m": interactive, started by the card program, shown again at exit
    Reminder,       // "-r": the reminder screen, due or not
    SilentReminder, // "-s": the reminder screen only when a reminder is due
    Import,         // "-i": the comma-separated import, no screen of the planner's own
    Export,         // "-e": the comma-separated export
    Prepare,        // "-x": the data file prepared, no screen at all
};

// The command line -> its mode. Only the first "-" counts, and only the character after it:
// "r", "s", "i", "e", "m" in either case, "x" in lower case only; anything else (no "-" at
// all, "-X", a "-" at the end) is the interactive mode.
PlannerMode plannerModeOf(std::string_view commandLine);

// The program's arguments joined by blanks, as the one command line the switch is read from.
std::string commandLineOf(int argc, const char* const* argv);

// The argument after the one that holds the switch ("planner -i FILE"): the file of the import
// or export, which then skips its file dialog. Nothing when no argument follows the switch.
std::optional<std::string> fileAfterSwitch(int argc, const char* const* argv);

// Whether the mode shows the planner's own screens, and so its own message box; the others
// use the system message box.
bool showsPlannerScreens(PlannerMode mode);

// Whether the run shows any window at all, the system message box aside: all modes but "-x",
// except an export to a file named on the command line (fileNamed), and an import of one while
// message boxes answer themselves (answersThemselves), which ask nobody anything.
bool showsAnyScreen(PlannerMode mode, bool fileNamed, bool answersThemselves);
