// The movable-date tables as the shipped libCalendra.so carries them, and loading them.

#include "HolidayTables.h"
#include "ShippedTables.h"
#include "platform/Module.h"
#include "resources/strings/CoreStrings.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Folder holding the built libCalendra.so, set at build time through the CALENDRA_LIBRARY_FOLDER
// macro; every test that loads the real tables reads from it.
const std::string kLibraryFolder = CALENDRA_LIBRARY_FOLDER;

// Writes each 16-bit word low byte first, the layout the resources are compared in; 1994 (0x07CA)
// becomes 0xCA then 0x07.
std::vector<uint8_t> littleEndianWords(std::initializer_list<uint16_t> words)
{
    std::vector<uint8_t> bytes;
    for (const uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    return bytes;
}

// SetUp asserts that the shipped tables load, so each test starts with tables held and with an
// empty message record it can inspect.
class ShippedHolidayTables : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tables.loadHolidayTables(kLibraryFolder, messages)); }

    RecordingMessages messages;
    HolidayTables tables;
};

} // namespace

// The index's leading words are 2, 19, 17 and 1994; 19 equals the number of ids that follow, and
// 17 years from 1994 end in 2010, the last year the date test expects a date for. Ids 4015 and
// 4017 are absent, and 4008 comes first.
TEST(CalendraResources, IndexIsExactlyTheShippedBytes)
{
    const platform::Module library(kLibraryFolder + "/libCalendra.so");
    const auto index = library.findResource(platform::ResourceType::RcData, "EVENTS");
    ASSERT_TRUE(index.has_value()) << library.error();
    const std::vector<uint8_t> expected =
        littleEndianWords({2,    19,   17,   1994, 4008, 4001, 4002, 4003, 4004, 4005, 4006, 4007,
                           4000, 4009, 4010, 4011, 4012, 4013, 4014, 4016, 4018, 4019, 4020});
    EXPECT_EQ(std::vector<uint8_t>(index->begin(), index->end()), expected);
}

// Each table: its name and a NUL, WORD table id, WORD flags, then every stored pair, so that 4012
// carries its two extra pairs and 4020 only fourteen.
TEST(CalendraResources, EveryTableIsExactlyTheShippedBytes)
{
    const platform::Module library(kLibraryFolder + "/libCalendra.so");
    // Each table's expected bytes are rebuilt from its ShippedTables description and compared with
    // the resource that the library holds under the table's numeric id.
    for (const shipped::Table& table : shipped::kTables) {
        std::vector<uint8_t> expected(table.name.begin(), table.name.end());
        expected.push_back(0);
        for (const uint8_t byte : littleEndianWords({table.id, table.flags})) expected.push_back(byte);
        for (const MonthDay date : table.dates) {
            // A year without a date is stored as 0xFFFF/0xFFFF, the 16-bit form of -1.
            for (const uint8_t byte :
                 littleEndianWords({static_cast<uint16_t>(date.month), static_cast<uint16_t>(date.day)}))
                expected.push_back(byte);
        }
        const auto resource = library.findResource(platform::ResourceType::RcData, table.id);
        ASSERT_TRUE(resource.has_value()) << "table " << table.id;
        EXPECT_EQ(std::vector<uint8_t>(resource->begin(), resource->end()), expected) << "table " << table.id;
    }
}

TEST_F(ShippedHolidayTables, LoadShowsNothingAndKeepsTheIndex)
{
    // Loading the real library must record no message at all.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(tables.isLoaded());
    EXPECT_EQ(tables.version(), shipped::kVersion);
    EXPECT_EQ(tables.yearsPerTable(), shipped::kYears);
    EXPECT_EQ(tables.firstYear(), shipped::kFirstYear);
    // Asserted so that the loop below never indexes past the end of kTables.
    ASSERT_EQ(tables.tableCount(), static_cast<int>(shipped::kTables.size()));
    // Loaded tables keep the index order: position i must describe kTables[i].
    for (int i = 0; i < tables.tableCount(); ++i) {
        const shipped::Table& expected = shipped::kTables[static_cast<size_t>(i)];
        EXPECT_EQ(tables.tableId(i), expected.id) << "table " << i;
        EXPECT_EQ(tables.tableName(i), expected.name) << "table " << i;
        EXPECT_EQ(tables.tableFlags(i), expected.flags) << "table " << i;
    }
}

TEST_F(ShippedHolidayTables, EveryDateFrom1994To2010IsTheShippedOne)
{
    for (const shipped::Table& table : shipped::kTables) {
        for (int year = 1994; year <= 2010; ++year) {
            // For example, the year 2000 reads the pair at offset 6.
            const auto offset = static_cast<size_t>(year - 1994);
            // A year past a short table's stored pairs expects kNoMonthDay; for table 4020 that
            // starts in 2008.
            const MonthDay expected = offset < table.dates.size() ? table.dates[offset] : kNoMonthDay;
            const MonthDay date = tables.tableDate(table.id, year);
            EXPECT_EQ(date.month, expected.month) << "table " << table.id << " year " << year;
            EXPECT_EQ(date.day, expected.day) << "table " << table.id << " year " << year;
        }
    }
}

// 4012 stores two pairs past 2010 and 4020 stops after 2007: neither changes what the years
// outside the index's span or past a table's end give.
TEST_F(ShippedHolidayTables, YearsOutsideTheSpanOrPastATablesEndHaveNoDate)
{
    for (const shipped::Table& table : shipped::kTables) {
        // The years sit just before and after the 1994 to 2010 span, far outside it, and at both
        // int limits.
        for (const int year : {INT_MIN, -1, 0, 1880, 1993, 2011, 2012, 9999, INT_MAX})
            EXPECT_EQ(tables.tableDate(table.id, year), kNoMonthDay) << "table " << table.id << " year " << year;
    }
    // 2010 is the last year of the span, so table 4012 still answers for it despite storing more
    // pairs.
    EXPECT_EQ(tables.tableDate(4012, 2010), (MonthDay{4, 13}));
    // 2007 is offset 13, the fourteenth and last pair that table 4020 stores.
    EXPECT_EQ(tables.tableDate(4020, 2007), (MonthDay{4, 11}));
    for (const int year : {2008, 2009, 2010}) EXPECT_EQ(tables.tableDate(4020, year), kNoMonthDay) << year;
}

TEST_F(ShippedHolidayTables, UnknownTablesAndIndexesGiveNothing)
{
    // 4015 is missing from the shipped index and 0 matches no table, so both give no date.
    EXPECT_EQ(tables.tableDate(4015, 2000), kNoMonthDay);
    EXPECT_EQ(tables.tableDate(0, 2000), kNoMonthDay);
    // With 19 tables, valid indexes run from 0 to 18; any other gives id 0xFFFF, an empty name and
    // flags 0.
    for (const int i : {-1, 19, INT_MAX}) {
        EXPECT_EQ(tables.tableId(i), 0xFFFF) << i;
        EXPECT_EQ(tables.tableName(i), "") << i;
        EXPECT_EQ(tables.tableFlags(i), 0) << i;
    }
}

TEST_F(ShippedHolidayTables, FreeingForgetsEverything)
{
    // After freeing, every query behaves as if nothing was ever loaded, and a second load restores
    // the shipped dates.
    tables.freeHolidayTables();
    EXPECT_FALSE(tables.isLoaded());
    EXPECT_EQ(tables.tableCount(), 0);
    EXPECT_EQ(tables.version(), 0);
    EXPECT_EQ(tables.tableDate(4000, 2000), kNoMonthDay);
    ASSERT_TRUE(tables.loadHolidayTables(kLibraryFolder, messages));
    EXPECT_EQ(tables.tableDate(4000, 2000), (MonthDay{4, 23}));
}

TEST(HolidayTablesLoad, FindsTheLibraryWhateverTheCaseOfItsName)
{
    TempFolder folder;
    // The link carries an all-capitals name, so the load has to match the library's file name
    // without regard to case.
    std::filesystem::create_symlink(kLibraryFolder + "/libCalendra.so", folder.file("LIBCALENDRA.SO"));
    RecordingMessages messages;
    HolidayTables tables;
    EXPECT_TRUE(tables.loadHolidayTables(folder.path(), messages));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(tables.tableDate(4000, 1994), (MonthDay{4, 3}));
}

// A folder with no library, with something that is no library, or with a library that carries no
// tables: message 5306, once, and nothing held, even when tables were loaded before.
TEST(HolidayTablesLoad, AnUnusableLibraryShowsMessage5306Once)
{
    // The four folders are an empty one, a path inside it that was never created, one whose
    // libCalendra.so is plain text, and a build-provided folder whose library has no tables.
    TempFolder empty;
    TempFolder notALibrary;
    notALibrary.write("libCalendra.so", "not a shared library");
    const std::string folders[] = {empty.path(), empty.file("missing"), notALibrary.path(),
                                   CALENDRA_WITHOUT_RESOURCES_FOLDER};
    for (const std::string& folder : folders) {
        RecordingMessages messages;
        HolidayTables tables;
        // Every case first loads the real tables, so the failed load must also drop what was
        // already held.
        ASSERT_TRUE(tables.loadHolidayTables(kLibraryFolder, messages));
        EXPECT_FALSE(tables.loadHolidayTables(folder, messages)) << folder;
        EXPECT_EQ(messages.shownIds(), std::vector<int>{5306}) << folder;
        EXPECT_EQ(messages.shown().front().buttons, platform::MessageButtons::Ok);
        EXPECT_FALSE(tables.isLoaded());
        EXPECT_EQ(tables.tableCount(), 0);
        EXPECT_EQ(tables.tableDate(4000, 2000), kNoMonthDay);
    }
    // Pins the exact user-facing text of kLoadFailedMessage.
    EXPECT_EQ(coreString(HolidayTables::kLoadFailedMessage),
              "Error accessing Calendra.DLL. Contact Technical Support.");
}

// Run twice: here, where no library lies beside the test program, and as a copy of the program
// placed beside the library, which the first run starts and which must then load the tables.
TEST(HolidayTablesLoad, LooksBesideTheRunningProgramByDefault)
{
    RecordingMessages messages;
    HolidayTables tables;
    // Only the child run sets this variable; there the no-folder overload must find the library
    // linked beside the copied program.
    if (std::getenv("ALMANORA_COPY_BESIDE_LIBRARY") != nullptr) {
        EXPECT_TRUE(tables.loadHolidayTables(messages));
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    // In the first run nothing lies beside the test binary, so the default lookup fails with
    // message 5306.
    EXPECT_FALSE(tables.loadHolidayTables(messages));
    EXPECT_EQ(messages.shownIds(), std::vector<int>{5306});

    TempFolder folder;
    // /proc/self/exe is the running test binary; owner execute permission is added so the copy can
    // be started.
    std::filesystem::copy_file("/proc/self/exe", folder.file("holiday_tables_copy"));
    std::filesystem::permissions(folder.file("holiday_tables_copy"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::create_symlink(kLibraryFolder + "/libCalendra.so", folder.file("libCalendra.so"));
    // The filter runs only this test in the child; its output goes to a file that is printed if
    // the exit status is not 0.
    const std::string command = "ALMANORA_COPY_BESIDE_LIBRARY=1 '" + folder.file("holiday_tables_copy") +
                                "' --gtest_filter=HolidayTablesLoad.LooksBesideTheRunningProgramByDefault > '" +
                                folder.file("output.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << std::ifstream(folder.file("output.txt")).rdbuf();
}
