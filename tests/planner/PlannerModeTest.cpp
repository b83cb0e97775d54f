#include "PlannerMode.h"

#include <gtest/gtest.h>

#include <array>

// Only the first "-" counts, and only the character after it; "-x" is lower case only.
TEST(PlannerMode, ReadsTheFirstSwitchOnly)
{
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
    for (const auto& c : cases) EXPECT_EQ(plannerModeOf(c.commandLine), c.mode) << '"' << c.commandLine << '"';
}

TEST(PlannerMode, JoinsTheArgumentsIntoOneCommandLine)
{
    const std::array<const char*, 4> argv{"planner", "/x", "-s", "later"};
    EXPECT_EQ(commandLineOf(4, argv.data()), "/x -s later");
    EXPECT_EQ(commandLineOf(1, argv.data()), "");
    EXPECT_EQ(plannerModeOf(commandLineOf(4, argv.data())), PlannerMode::SilentReminder);
}
