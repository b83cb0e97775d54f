/*
 * Reads the mode and the exchange file from the raw arguments, and says which modes show screens.
 * The arguments are joined into one line and only the first "-" in it is looked at, so "planner
 * my-file" reads the 'f' after it and runs interactively.
 */
#include "PlannerMode.h"

PlannerMode plannerModeOf(std::string_view commandLine)
{
    const size_t dash = commandLine.find('-');
    if (dash == std::string_view::npos || dash + 1 == commandLine.size()) return PlannerMode::Interactive;
    switch (commandLine[dash + 1]) {
    case 'r':
    case 'R':
        return PlannerMode::Reminder;
    case 's':
    case 'S':
        return PlannerMode::SilentReminder;
    case 'i':
    case 'I':
        return PlannerMode::Import;
    case 'e':
    case 'E':
        return PlannerMode::Export;
    case 'm':
    case 'M':
        return PlannerMode::CardProgram;
    case 'x':
        return PlannerMode::Prepare;
    default:
        return PlannerMode::Interactive;
    }
}

std::string commandLineOf(int argc, const char* const* argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::optional<std::string> fileAfterSwitch(int argc, const char* const* argv)
{
    // Any argument containing "-" counts as the switch, and the argument after it is returned: for
    // "planner -i a.csv" that is "a.csv". For "planner -i" alone the loop never runs.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]).find('-') != std::string_view::npos) return std::string(argv[i + 1]);
    }
    return std::nullopt;
}

bool showsPlannerScreens(PlannerMode mode)
{
    return mode != PlannerMode::Import && mode != PlannerMode::Export && mode != PlannerMode::Prepare;
}

bool showsAnyScreen(PlannerMode mode, bool fileNamed, bool answersThemselves)
{
    switch (mode) {
    case PlannerMode::Prepare:
        return false;
    case PlannerMode::Export:
        return !fileNamed;
    case PlannerMode::Import:
        return !(fileNamed && answersThemselves);
    default:
        return true;
    }
}
