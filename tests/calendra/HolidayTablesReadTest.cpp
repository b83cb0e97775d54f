// Reading the tables from resources that are short, missing or wrong: every fault gives a failed
// read with nothing held, and no read goes past the end of a resource.

#include "HolidayTables.h"
#include "platform/ResourceDirectoryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void appendWord(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

std::vector<uint8_t> indexBytes(uint16_t years, const std::vector<uint16_t>& ids)
{
    std::vector<uint8_t> bytes;
    for (const uint16_t word : {uint16_t{2}, static_cast<uint16_t>(ids.size()), years, uint16_t{1994}})
        appendWord(bytes, word);
    for (const uint16_t id : ids) appendWord(bytes, id);
    return bytes;
}

std::vector<uint8_t> tableBytes(const std::string& name, uint16_t id, const std::vector<MonthDay>& dates)
{
    std::vector<uint8_t> bytes(name.begin(), name.end());
    bytes.push_back(0);
    appendWord(bytes, id);
    appendWord(bytes, 0x8000);
    for (const MonthDay date : dates) {
        // kNoMonthDay goes out as the stored no-date pair 0xFFFF/0xFFFF.
        appendWord(bytes, static_cast<uint16_t>(date.month));
        appendWord(bytes, static_cast<uint16_t>(date.day));
    }
    return bytes;
}

// A resource directory built in memory; each resource is copied into a buffer of exactly its
// size, so that a read past its end is a read past the buffer.
class Resources {
public:
    void add(const char* name, std::vector<uint8_t> bytes) { add(0, name, std::move(bytes)); }
    void add(uint16_t id, std::vector<uint8_t> bytes) { add(id, nullptr, std::move(bytes)); }

    bool readInto(HolidayTables& tables)
    {
        entries_.clear();
        for (size_t i = 0; i < blobs_.size(); ++i)
            entries_.push_back({10, ids_[i], names_[i], blobs_[i].data(), blobs_[i].size()});
        directory_ = {kAlmanoraResourceLayout, static_cast<uint32_t>(entries_.size()), entries_.data()};
        return tables.readTables(platform::ResourceDirectoryView(directory_));
    }

private:
    void add(uint16_t id, const char* name, std::vector<uint8_t> bytes)
    {
        ids_.push_back(id);
        names_.push_back(name);
        blobs_.push_back(std::move(bytes));
    }

    std::vector<uint16_t> ids_;
    std::vector<const char*> names_;
    std::vector<std::vector<uint8_t>> blobs_;
    std::vector<AlmanoraResourceEntry> entries_;
    AlmanoraResourceDirectory directory_{};
};

const std::vector<MonthDay> kThreeDates{{4, 3}, kNoMonthDay, {2, 29}}; // 1996 is a leap year

} // namespace

TEST(HolidayTablesRead, ReadsTablesThroughALowerCaseIndexName)
{
    Resources resources;
    resources.add("events", indexBytes(3, {4001, 4000}));
    resources.add(4000, tableBytes("Easter", 4000, kThreeDates));
    resources.add(4001, tableBytes("Passover", 4101, {{3, 27}}));
    HolidayTables tables;
    ASSERT_TRUE(resources.readInto(tables));
    ASSERT_EQ(tables.tableCount(), 2);
    EXPECT_EQ(tables.tableId(0), 4101); // the id stored in the table, not the resource's
    EXPECT_EQ(tables.tableName(1), "Easter");
    EXPECT_EQ(tables.tableFlags(1), 0x8000);
    EXPECT_EQ(tables.tableDate(4000, 1996), (MonthDay{2, 29}));
    EXPECT_EQ(tables.tableDate(4000, 1995), kNoMonthDay);
    EXPECT_EQ(tables.tableDate(4101, 1994), (MonthDay{3, 27}));
    EXPECT_EQ(tables.tableDate(4101, 1995), kNoMonthDay);
    EXPECT_EQ(tables.tableDate(4001, 1994), kNoMonthDay);
}

// Any cut of the index loses a field or a listed table.
TEST(HolidayTablesRead, EveryCutOfTheIndexFails)
{
    const std::vector<uint8_t> index = indexBytes(3, {4000});
    for (size_t cut = 0; cut < index.size(); ++cut) {
        Resources resources;
        resources.add("EVENTS", std::vector<uint8_t>(index.begin(), index.begin() + static_cast<long>(cut)));
        resources.add(4000, tableBytes("Easter", 4000, kThreeDates));
        HolidayTables tables;
        EXPECT_FALSE(resources.readInto(tables)) << "cut at " << cut;
        EXPECT_EQ(tables.tableCount(), 0);
    }
}

// A table cut inside its name or its id and flags fails; cut among its dates it keeps the
// whole dates before the cut, and the years after them have none.
TEST(HolidayTablesRead, ATableCutShortKeepsOnlyItsWholeDates)
{
    const std::vector<uint8_t> table = tableBytes("Easter", 4000, kThreeDates);
    const size_t header = std::string("Easter").size() + 1 + 4;
    for (size_t cut = 0; cut < table.size(); ++cut) {
        Resources resources;
        resources.add("EVENTS", indexBytes(3, {4000}));
        resources.add(4000, std::vector<uint8_t>(table.begin(), table.begin() + static_cast<long>(cut)));
        HolidayTables tables;
        const bool read = resources.readInto(tables);
        ASSERT_EQ(read, cut >= header) << "cut at " << cut;
        if (!read) continue;
        const size_t whole = (cut - header) / 4;
        for (size_t i = 0; i < kThreeDates.size(); ++i) {
            const MonthDay expected = i < whole ? kThreeDates[i] : kNoMonthDay;
            EXPECT_EQ(tables.tableDate(4000, 1994 + static_cast<int>(i)), expected) << "cut at " << cut;
        }
    }
}

// The index's years per table bounds the dates read, and a huge one holds no more than the table has.
TEST(HolidayTablesRead, YearsPerTableBoundsTheDatesInBothDirections)
{
    for (const uint16_t years : {uint16_t{0}, uint16_t{2}, uint16_t{0xFFFF}}) {
        Resources resources;
        resources.add("EVENTS", indexBytes(years, {4000}));
        resources.add(4000, tableBytes("Easter", 4000, kThreeDates));
        HolidayTables tables;
        ASSERT_TRUE(resources.readInto(tables));
        EXPECT_EQ(tables.tableDate(4000, 1994), (years > 0 ? MonthDay{4, 3} : kNoMonthDay)) << years;
        EXPECT_EQ(tables.tableDate(4000, 1996), (years > 2 ? MonthDay{2, 29} : kNoMonthDay)) << years;
        EXPECT_EQ(tables.tableDate(4000, 1997), kNoMonthDay) << years;
        EXPECT_EQ(tables.tableDate(4000, 1994 + 0xFFFE), kNoMonthDay) << years;
    }
}

TEST(HolidayTablesRead, AMissingIndexOrTableFails)
{
    Resources withoutIndex;
    withoutIndex.add(4000, tableBytes("Easter", 4000, kThreeDates));
    Resources withoutTable;
    withoutTable.add("EVENTS", indexBytes(3, {4000, 4001}));
    withoutTable.add(4000, tableBytes("Easter", 4000, kThreeDates));
    Resources withTableByName;
    withTableByName.add("EVENTS", indexBytes(3, {4000}));
    withTableByName.add("4000", tableBytes("Easter", 4000, kThreeDates));
    for (Resources* resources : {&withoutIndex, &withoutTable, &withTableByName}) {
        HolidayTables tables;
        EXPECT_FALSE(resources->readInto(tables));
        EXPECT_FALSE(tables.isLoaded());
        EXPECT_EQ(tables.tableCount(), 0);
    }
}

TEST(HolidayTablesRead, ADateThatIsNoDayFails)
{
    const MonthDay wrongDates[] = {{0, 1}, {13, 1}, {4, 0}, {4, 31}, {1, 32}, {0xFFFF, 1}, {1, 0xFFFF}, {0, 0}};
    for (const MonthDay wrong : wrongDates) {
        Resources resources;
        resources.add("EVENTS", indexBytes(3, {4000}));
        resources.add(4000, tableBytes("Easter", 4000, {{4, 3}, wrong}));
        HolidayTables tables;
        EXPECT_FALSE(resources.readInto(tables)) << wrong.month << "/" << wrong.day;
    }
    Resources notLeap;
    notLeap.add("EVENTS", indexBytes(3, {4000}));
    notLeap.add(4000, tableBytes("Easter", 4000, {{2, 29}})); // 1994
    HolidayTables tables;
    EXPECT_FALSE(notLeap.readInto(tables));
}

// Names keep at most 31 characters, counted as characters and never cut inside one.
TEST(HolidayTablesRead, LongNamesKeep31Characters)
{
    const struct {
        std::string stored;
        std::string kept;
    } cases[] = {
        {"Eid Al-Fitr and a much longer name", "Eid Al-Fitr and a much longer n"},
        {"F\xC3\xAAte de la R\xC3\xA9publique, f\xC3\xAAte nationale",
         "F\xC3\xAAte de la R\xC3\xA9publique, f\xC3\xAAte nat"},
        {std::string(30, 'x') + "\xC3\xA9\xC3\xA9", std::string(30, 'x') + "\xC3\xA9"},
        {std::string(31, 'x'), std::string(31, 'x')},
    };
    for (const auto& c : cases) {
        Resources resources;
        resources.add("EVENTS", indexBytes(1, {4000}));
        resources.add(4000, tableBytes(c.stored, 4000, {{4, 3}}));
        HolidayTables tables;
        ASSERT_TRUE(resources.readInto(tables));
        EXPECT_EQ(tables.tableName(0), c.kept);
    }
}

TEST(HolidayTablesRead, AFailedReadDropsTablesReadBefore)
{
    Resources good;
    good.add("EVENTS", indexBytes(3, {4000}));
    good.add(4000, tableBytes("Easter", 4000, kThreeDates));
    Resources bad;
    bad.add("EVENTS", indexBytes(3, {4000}));
    HolidayTables tables;
    ASSERT_TRUE(good.readInto(tables));
    EXPECT_FALSE(bad.readInto(tables));
    EXPECT_EQ(tables.tableCount(), 0);
    EXPECT_EQ(tables.tableDate(4000, 1994), kNoMonthDay);
}
