/*
 * Checks command-line splitting: splitArguments cuts a text into arguments, and
 * commandLineReadings lists the ways the program part can be read, one reading per candidate
 * program. The PrintTo below lets gtest show a CommandLineReading as a bracketed program followed
 * by bracketed arguments when a comparison fails.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using platform::CommandLineReading;
using platform::commandLineReadings;
using platform::splitArguments;

using Words = std::vector<std::string>;

namespace platform {
// gtest finds PrintTo by argument-dependent lookup, so it has to sit in namespace platform beside
// CommandLineReading.
void PrintTo(const CommandLineReading& reading, std::ostream* out)
{
    *out << '[' << reading.program << ']';
    for (const std::string& argument : reading.arguments) *out << " [" << argument << ']';
}
} // namespace platform

// The C runtime's rules, with the examples its documentation gives.
TEST(CommandLine, SplitsArgumentsByTheRuntimeRules)
{
    const struct {
        const char* text;
        Words expected;
    } cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"-s", {"-s"}},
        {"  -e   -r ", {"-e", "-r"}},
        {"\"abc\" d e", {"abc", "d", "e"}},
        {"a\\\\b d\"e f\"g h", {"a\\\\b", "de fg", "h"}},
        {"a\\\\\\\"b c d", {"a\\\"b", "c", "d"}},
        {"a\\\\\\\\\"b c\" d e", {"a\\\\b c", "d", "e"}},
        {"a\"b\"\" c d", {"ab\" c d"}},
        {"\"\"", {""}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"C:\\Folder\\ -x", {"C:\\Folder\\", "-x"}},
        {"tab\tseparated", {"tab", "separated"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitArguments(c.text), c.expected) << c.text;
}

// An unquoted program may hold blanks: every cut at a blank is a reading, shortest first.
TEST(CommandLine, ReadsAnUnquotedProgramAtEveryBlank)
{
    const std::vector<CommandLineReading> expected{
        {"/opt/my", {"apps/planner", "-s"}},
        {"/opt/my apps/planner", {"-s"}},
        {"/opt/my apps/planner -s", {}},
    };
    // Leading blanks are skipped, and each blank after the first word is one more place to cut,
    // giving three readings for two blanks.
    EXPECT_EQ(commandLineReadings("  /opt/my apps/planner -s"), expected);
    // Runs of blanks stay as they are inside the program part but are dropped between arguments.
    EXPECT_EQ(commandLineReadings("/opt/my  apps/planner  -s  "),
              (std::vector<CommandLineReading>{{"/opt/my", {"apps/planner", "-s"}},
                                               {"/opt/my  apps/planner", {"-s"}},
                                               {"/opt/my  apps/planner  -s", {}}}));
}

// A quoted program is one reading; backslashes in it are kept as they are.
TEST(CommandLine, ReadsAQuotedProgramOnce)
{
    // The closing quote ends the program even right after a backslash, so the trailing backslash
    // stays in the path.
    EXPECT_EQ(commandLineReadings("\"C:\\my apps\\\" -m"),
              (std::vector<CommandLineReading>{{"C:\\my apps\\", {"-m"}}}));
    EXPECT_EQ(commandLineReadings("\"/opt/a b/planner"), (std::vector<CommandLineReading>{{"/opt/a b/planner", {}}}));
    // An unclosed quote runs to the end of the text, and no blank is needed after a closing quote
    // for an argument to start.
    EXPECT_EQ(commandLineReadings("\"/opt/planner\"-x"), (std::vector<CommandLineReading>{{"/opt/planner", {"-x"}}}));
    // Empty or all-blank text yields no reading at all.
    EXPECT_TRUE(commandLineReadings("").empty());
    EXPECT_TRUE(commandLineReadings(" \t").empty());
}
