/*
 * Checks the planner's command-line helpers from argv to decision: the arguments are joined into
 * one line, a mode is read from its first switch, the file is taken from the argument after that
 * switch, and the mode and flags decide whether any window is shown. Each test walks a table of
 * cases and prints the failing input.
 */
#include "PlannerMode.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Only the first "-" counts, and only the character after it; "-x" is lower case only.
TEST(PlannerMode, ReadsTheFirstSwitchOnly)
{
    // Examples from the table: "-X" falls back to Interactive while "-x" means Prepare. "-export"
    // is read by its "e" alone. "a-b -r" is Interactive because the "-" inside "a-b" counts as the
    // first, and its "b" matches no mode. "-q -x" shows that an unknown first switch is not
    // skipped for a later one.
    const struct {
        const char* commandLine;
        PlannerMode mode;
    } cases[] = {
        {"", PlannerMode::Interactive},       {"-r", PlannerMode::Reminder},
        {"-R", PlannerMode::Reminder},        {"-s", PlannerMode::SilentReminder},
        {"-S", PlannerMode::SilentReminder},  {"-i", PlannerMode::Import},
        {"-I", PlannerMode::Import},          {"-e", PlannerMode::Export},
        {"-E", PlannerMode::Export},          {"-m", PlannerMode::CardProgram},
        {"-M", PlannerMode::CardProgram},     {"-x", PlannerMode::Prepare},
        {"-X", PlannerMode::Interactive},     {"-e -r", PlannerMode::Export},
        {"-export", PlannerMode::Export},     {"/x -s", PlannerMode::SilentReminder},
        {"a-b -r", PlannerMode::Interactive}, {"-", PlannerMode::Interactive},
        {"r", PlannerMode::Interactive},      {"-q -x", PlannerMode::Interactive},
        {"--x", PlannerMode::Interactive},
    };
    // The line is printed between quotes so that an empty command line is still visible in a
    // failure.
    for (const auto& c : cases) EXPECT_EQ(plannerModeOf(c.commandLine), c.mode) << '"' << c.commandLine << '"';
}

TEST(PlannerMode, JoinsTheArgumentsIntoOneCommandLine)
{
    const std::array<const char*, 4> argv{"planner", "/x", "-s", "later"};
    // argv[0] is left out and the other words are joined by single spaces; with an argc of 1 the
    // line is empty.
    EXPECT_EQ(commandLineOf(4, argv.data()), "/x -s later");
    EXPECT_EQ(commandLineOf(1, argv.data()), "");
    EXPECT_EQ(plannerModeOf(commandLineOf(4, argv.data())), PlannerMode::SilentReminder);
}

// The file of "-i FILE" and "-e FILE" is the argument after the one holding the first "-".
TEST(PlannerMode, TakesTheFileAfterTheSwitch)
{
    // "/x" is not the switch in the third case, so the file is taken after "-I". A switch with
    // nothing after it, or no switch at all, gives nullopt.
    const struct {
        std::vector<const char*> argv;
        std::optional<std::string> file;
    } cases[] = {
        {{"planner", "-i", "/tmp/contacts.csv"}, "/tmp/contacts.csv"},
        {{"planner", "-e", "my-list.csv", "later"}, "my-list.csv"},
        {{"planner", "/x", "-I", "a file.csv"}, "a file.csv"},
        {{"planner", "-e"}, std::nullopt},
        {{"planner"}, std::nullopt},
        {{"planner", "contacts.csv"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileAfterSwitch(static_cast<int>(c.argv.size()), c.argv.data()), c.file) << c.argv.back();
}

// Only "-x", an export to a named file and an unattended import of one run without a window.
TEST(PlannerMode, ScriptedRunsShowNoScreen)
{
    // Each case holds the three inputs of showsAnyScreen followed by its expected answer. An
    // export needs only a named file to run without a screen, while an import also needs
    // answersThemselves; Interactive and Reminder show a screen whatever the flags.
    const struct {
        PlannerMode mode;
        bool fileNamed;
        bool answersThemselves;
        bool showsScreens;
    } cases[] = {
        {PlannerMode::Prepare, false, false, false},  {PlannerMode::Export, true, false, false},
        {PlannerMode::Export, false, true, true},     {PlannerMode::Import, true, true, false},
        {PlannerMode::Import, true, false, true},     {PlannerMode::Import, false, true, true},
        {PlannerMode::Interactive, true, true, true}, {PlannerMode::Reminder, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(showsAnyScreen(c.mode, c.fileNamed, c.answersThemselves), c.showsScreens)
            << static_cast<int>(c.mode) << " " << c.fileNamed << c.answersThemselves;
    }
}
