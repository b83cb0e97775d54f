// The resource script of the movable-date tables and the build step that compiles it.

#include "ResourceScript.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// A complete small script: comment and blank lines are skipped, and the index asks for 3 years
// from 1994. The order line lists 4001 before 4000 although 4000 is defined first. Easter's three
// dates lines cover 1994 to 1996, and "-" marks a year with no date. 2/29 is accepted because its
// year is 1996.
const std::string kSmallScript = "# two tables\n"
                                 "index EVENTS 2 3 1994\n"
                                 "order 4001 4000\n"
                                 "\n"
                                 "table 4000 4000 0x8000 \"Easter\"\n"
                                 "dates 4/3 - \n"
                                 "dates 2/29\n"
                                 "table 4001 4001 256 \"Rosh Hashanah\"\n"
                                 "dates 9/6\n";

} // namespace

TEST(ResourceScript, CompilesTheIndexAndEachTable)
{
    // Resources come out with the index first and then the tables in definition order, not in the
    // order line's order.
    const ResourceScript script(kSmallScript);
    ASSERT_TRUE(script.ok()) << script.errorLine() << ": " << script.error();
    ASSERT_EQ(script.resources().size(), 3u);
    const ScriptResource& index = script.resources()[0];
    EXPECT_EQ(index.id, 0);
    EXPECT_EQ(index.name, "EVENTS");
    // The index words are 2, the table count 2, 3 years and the first year 1994 (0xCA 0x07), then
    // the ordered ids 4001 (0xA1 0x0F) and 4000 (0xA0 0x0F).
    EXPECT_EQ(index.bytes, (std::vector<uint8_t>{2, 0, 2, 0, 3, 0, 0xCA, 0x07, 0xA1, 0x0F, 0xA0, 0x0F}));
    const ScriptResource& easter = script.resources()[1];
    EXPECT_EQ(easter.id, 4000);
    // Tables carry an empty name and are found by numeric id alone, unlike the named index.
    EXPECT_EQ(easter.name, "");
    // The name and its NUL, id 4000, flags 0x8000 as 0x00 0x80, then the month/day pairs 4/3,
    // 0xFFFF/0xFFFF for the "-" year, and 2/29.
    EXPECT_EQ(easter.bytes, (std::vector<uint8_t>{'E', 'a', 's', 't',  'e',  'r',  0,    0xA0, 0x0F, 0x00, 0x80, 4,
                                                  0,   3,   0,   0xFF, 0xFF, 0xFF, 0xFF, 2,    0,    29,   0}));
    const ScriptResource& roshHashanah = script.resources()[2];
    EXPECT_EQ(roshHashanah.id, 4001);
    // 13 name characters, the NUL, 4 bytes of id and flags, and one 4-byte date pair make 22
    // bytes.
    EXPECT_EQ(roshHashanah.bytes.size(), std::string("Rosh Hashanah").size() + 1 + 4 + 4);
    // Bytes 14 and 15 hold the id and bytes 16 and 17 the flags, so byte 17 is the high byte of
    // 0x0100.
    EXPECT_EQ(roshHashanah.bytes[17], 0x01); // flags 256, high byte
}

// The index, nineteen tables and the Chinese New Year year table read from the CSV file beside it.
TEST(ResourceScript, TheShippedScriptCompiles)
{
    // The file reader given to the script resolves names used on yeartable lines against the
    // script's own folder.
    const auto besideTheScript = [](const std::string& fileName) -> std::optional<std::string> {
        return readFile(std::string(RESOURCE_SCRIPT_FOLDER) + "/" + fileName);
    };
    const ResourceScript script(readFile(std::string(RESOURCE_SCRIPT_FOLDER) + "/HolidayTables.rc"), besideTheScript);
    ASSERT_TRUE(script.ok()) << script.errorLine() << ": " << script.error();
    // 21 resources are the index, the 19 tables and, last, the Chinese New Year year table.
    ASSERT_EQ(script.resources().size(), 21u);
    const ScriptResource& chinese = script.resources().back();
    EXPECT_EQ(chinese.name, "CHINESENEWYEAR");
    // A year table holds its first year and its year count as words, then one month/day pair per
    // year; 221 years run from 1880 to 2100.
    ASSERT_EQ(chinese.bytes.size(), 4u + 221u * 4u);
    EXPECT_EQ(chinese.bytes[0] | chinese.bytes[1] << 8, 1880);
    EXPECT_EQ(chinese.bytes[2] | chinese.bytes[3] << 8, 221);
    EXPECT_EQ(chinese.bytes[4], 2); // 10 February 1880
    EXPECT_EQ(chinese.bytes[6], 10);
}

// A year table's CSV file must list every year from the first on, each with a real day of that
// year; a script without a file reader, or a file that cannot be read, fails on the line.
TEST(ResourceScript, YearTablesCheckTheirFile)
{
    const std::string head = "index EVENTS 2 1 1994\norder 4000\ntable 4000 4000 0 \"Easter\"\ndates 4/3\n";
    const std::string line = "yeartable CNY 2000 \"cny.csv\"\n";
    // The accepted cases include CRLF line ends and a leading comment. The rejected ones are a
    // missing year,date header, a first year other than the line's 2000, a gap from 2000 to 2002,
    // a date in the wrong year, the impossible 2000-02-30, and a header with no rows.
    const struct {
        std::string csv;
        std::string says; // empty when the script is good
    } cases[] = {
        {"year,date\n2000,2000-02-05\n2001,2001-01-24\n", ""},
        {"# comment\r\nyear,date\r\n2000,2000-02-05\r\n", ""},
        {"2000,2000-02-05\n", "year,date"},
        {"year,date\n2001,2001-01-24\n", "2001"},
        {"year,date\n2000,2000-02-05\n2002,2002-02-12\n", "2002"},
        {"year,date\n2000,2001-02-05\n", "2000"},
        {"year,date\n2000,2000-02-30\n", "2000"},
        {"year,date\n", "no dates"},
    };
    for (const auto& c : cases) {
        const ResourceScript script(head + line, [&c](const std::string& name) -> std::optional<std::string> {
            return name == "cny.csv" ? std::optional<std::string>(c.csv) : std::nullopt;
        });
        if (c.says.empty()) {
            EXPECT_TRUE(script.ok()) << c.csv << script.error();
            // The index, the Easter table and the year table.
            EXPECT_EQ(script.resources().size(), 3u);
        } else {
            EXPECT_FALSE(script.ok()) << c.csv;
            EXPECT_EQ(script.errorLine(), 5) << c.csv;
            EXPECT_NE(script.error().find(c.says), std::string::npos) << c.csv << ": " << script.error();
        }
    }
    // Without a file reader, the yeartable line itself fails.
    EXPECT_EQ(ResourceScript(head + line).errorLine(), 5);
    EXPECT_EQ(ResourceScript(head + "yeartable EVENTS 2000 \"cny.csv\"\n").errorLine(), 5); // name taken
}

// Each fault names its line and what is wrong, and leaves no resources.
TEST(ResourceScript, RejectsFaultsWithTheirLine)
{
    const std::string head = "index EVENTS 2 3 1994\norder 4000\n";
    const std::string table = "table 4000 4000 0 \"Easter\"\n";
    const struct {
        std::string script;
        int line;
        std::string says;
    } cases[] = {
        {head + table + "date 4/3\n", 4, "not one of"},
        {head + table + "dates 2/30\n", 4, "\"2/30\""},
        {head + table + "dates 4/3\ndates 2/29\n", 5, "2/29 falls in 1995, which is not a leap year"},
        {head + table + "dates 13/1\n", 4, "\"13/1\""},
        {head + table + "dates 4-3\n", 4, "\"4-3\""},
        {head + table + "dates 4/3/1994\n", 4, "\"4/3/1994\""},
        {head + table + "dates\n", 4, "at least one date"},
        {head + table, 3, "no dates line"},
        {head + "table 4000 4000 0 \"" + std::string(32, 'x') + "\"\ndates 4/3\n", 3, "31 characters"},
        {head + "table 4000 4000 0 \"\"\ndates 4/3\n", 3, "31 characters"},
        {head + "table 4000 4000 0 \"Easter\ndates 4/3\n", 3, "closing quote"},
        {head + "table 4000 4000 0 Easter\ndates 4/3\n", 3, "a table line is"},
        {head + "table 4000 4000 0x1FFFF \"Easter\"\ndates 4/3\n", 3, "the flags"},
        {head + "table 0 4000 0 \"Easter\"\ndates 4/3\n", 3, "from 1 to 65535"},
        {head + table + "dates 4/3\n" + table + "dates 4/3\n", 5, "already defined on line 3"},
        {head + table + "dates 4/3\ntable 4001 4001 0 \"Passover\"\ndates 4/3\n", 5, "not listed"},
        {"index EVENTS 2 3 1994\norder 4000 4001\n" + table + "dates 4/3\n", 2, "4001 is listed but never defined"},
        {"index EVENTS 2 3 1994\norder 4000 4000\n", 2, "listed twice"},
        {"index EVENTS 2 3 1994\norder\n", 2, "from 1 to 65535"},
        {"index 9EVENTS 2 3 1994\n", 1, "not a resource name"},
        {"index EVENTS 2 3\n", 1, "an index line is"},
        {"index EVENTS 2 3 70000\n", 1, "the first year"},
        {head + "index EVENTS 2 3 1994\n", 3, "second index line"},
        {"dates 4/3\n", 1, "must follow a table line"},
        {"order 4000\n" + table + "dates 4/3\n", 0, "no index line"},
        {"index EVENTS 2 3 1994\n" + table + "dates 4/3\n", 0, "no order line"},
        {"", 0, "no index line"},
    };
    // Every rejection also leaves no resources behind.
    for (const auto& c : cases) {
        const ResourceScript script(c.script);
        EXPECT_FALSE(script.ok()) << c.script;
        EXPECT_EQ(script.errorLine(), c.line) << c.script;
        EXPECT_NE(script.error().find(c.says), std::string::npos) << c.script << "\n-> " << script.error();
        EXPECT_TRUE(script.resources().empty());
    }
}

// Runs the external compiler on the small script. The generated C++ holds a directory of three
// entries: the index has id 0 and the name "EVENTS", and the table has id 4000 and nullptr for its
// name.
TEST(ResourceCompiler, WritesTheResourceSourceOfAGoodScript)
{
    TempFolder folder;
    const std::string script = folder.write("good.rc", kSmallScript);
    const std::string command =
        std::string("'") + RESOURCE_COMPILER + "' '" + script + "' '" + folder.file("good.cpp") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string source = readFile(folder.file("good.cpp"));
    EXPECT_NE(source.find(
                  "const AlmanoraResourceDirectory almanora_resource_directory{kAlmanoraResourceLayout, 3, kEntries};"),
              std::string::npos);
    EXPECT_NE(source.find("{10, 0, \"EVENTS\", kResource0, sizeof(kResource0)}"), std::string::npos);
    EXPECT_NE(source.find("{10, 4000, nullptr, kResource1, sizeof(kResource1)}"), std::string::npos);
}

// A faulty script fails the build step with the script's name and line, and writes nothing.
TEST(ResourceCompiler, FailsOnAFaultyScript)
{
    TempFolder folder;
    const std::string script =
        folder.write("bad.rc", "index EVENTS 2 3 1994\norder 4000\ntable 4000 4000 0 \"Easter\"\ndates 4/31\n");
    const std::string command = std::string("'") + RESOURCE_COMPILER + "' '" + script + "' '" + folder.file("bad.cpp") +
                                "' 2> '" + folder.file("errors.txt") + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(readFile(folder.file("errors.txt")).find("bad.rc:4: error: \"4/31\""), std::string::npos)
        << readFile(folder.file("errors.txt"));
    // A failed run must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad.cpp")));

    // A script path that does not exist also makes the compiler exit with a nonzero status.
    const std::string missing = std::string("'") + RESOURCE_COMPILER + "' '" + folder.file("none.rc") + "' '" +
                                folder.file("none.cpp") + "' 2> /dev/null";
    EXPECT_NE(std::system(missing.c_str()), 0);
}
