// The movable holidays dated by rule in the years the shipped tables leave blank, against
// independent references: Debian's hebcal program for the Hebrew calendar (1900-2100, a table
// made by scripts/make-hebcal-reference), published dates for the computus, the Islamic
// holidays and Chinese New Year, and the shipped tables where they agree with the rules.

#include "MovableHolidayRules.h"
#include "CHolidayCalendar.h"
#include "CatalogueTestSupport.h"
#include "DefaultCatalogue.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CReminderList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr uint16_t kEaster = 4000;
constexpr uint16_t kPassover = 4001;
constexpr uint16_t kMotheringSunday = 4009;
constexpr uint16_t kVictoriaDay = 4010;
constexpr uint16_t kAdvent = 4011;
constexpr uint16_t kOrthodoxHolyFriday = 4012;
constexpr uint16_t kOrthodoxEaster = 4013;
constexpr uint16_t kRamadan = 4014;
constexpr uint16_t kEidAlFitr = 4016;
constexpr uint16_t kEidAlAdha = 4018;
constexpr uint16_t kChineseNewYear = 4019;
constexpr uint16_t kHolocaustRemembranceDay = 4020;

// The columns of the hebcal table after the year, in its order.
constexpr uint16_t kHebcalColumns[] = {4008, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4020};

std::string text(MonthDay date)
{
    return date.hasDate() ? std::to_string(date.month) + "/" + std::to_string(date.day) : "-";
}

MonthDay rule(uint16_t tableId, int year)
{
    return movableHolidayRuleDate(tableId, year, shippedTables());
}

int32_t jdnOf(MonthDay date, int year)
{
    return toJulian(date.month, date.day, year);
}

class MovableHolidayRulesTest : public CatalogueFixture { };

} // namespace

// Every Hebrew holiday in every year 1900-2100 is the day hebcal gives (outside Israel; Hanukkah
// the evening of the first candle; Holocaust Remembrance Day from 1951, moved off Friday and Sunday).
TEST_F(MovableHolidayRulesTest, HebrewHolidaysAreHebcalsDates)
{
    std::ifstream in(HEBCAL_REFERENCE);
    ASSERT_TRUE(in) << HEBCAL_REFERENCE;
    int years = 0;
    int mismatches = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int year = 0;
        fields >> year;
        for (const uint16_t tableId : kHebcalColumns) {
            std::string want;
            fields >> want;
            const std::string got = text(rule(tableId, year));
            if (got != want && ++mismatches <= 20)
                ADD_FAILURE() << "table " << tableId << " in " << year << ": " << got << ", hebcal " << want;
        }
        ++years;
    }
    EXPECT_EQ(years, 201);
    EXPECT_EQ(mismatches, 0);
}

// Published dates, the 2026 ones from the issue among them, through the default catalogue's
// definitions (tables first, then rules).
TEST_F(MovableHolidayRulesTest, PublishedDates)
{
    const struct {
        std::string_view name;
        int year;
        MonthDay date;
    } cases[] = {
        {"Easter", 2026, {4, 5}},
        {"Eastern Orthodox Easter", 2026, {4, 12}},
        {"Orthodox Holy Friday", 2026, {4, 10}},
        {"Passover", 2026, {4, 2}},
        {"Rosh Hashanah", 2026, {9, 12}},
        {"Hanukkah", 2026, {12, 4}},
        {"Ramadhan (94-10)(Muslim)", 2026, {2, 18}},
        {"Eid Al-Fitr (94-10)(Muslim)", 2026, {3, 20}},
        {"Eid Al-Hajj (Muslim)", 2026, {5, 27}},
        {"Chinese New Year", 2026, {2, 17}},
        {"Mothering Sunday (Can & UK)", 2026, {3, 15}},
        {"Victoria Day (Can)", 2026, {5, 18}},
        {"First Day of Advent", 2026, {11, 29}},
        {"Holocaust Remembrance Day", 2026, {4, 14}},
        {"Ash Wednesday", 2026, {2, 18}},
        {"Good Friday", 2026, {4, 3}},
        {"Ascension", 2026, {5, 14}},
        {"Easter", 1880, {3, 28}},
        {"Easter", 1943, {4, 25}},
        {"Easter", 2038, {4, 25}},
        {"Easter", 2100, {3, 28}},
        {"Eastern Orthodox Easter", 1880, {5, 2}},
        {"Eastern Orthodox Easter", 2024, {5, 5}},
        {"Eastern Orthodox Easter", 2100, {5, 2}},
        {"Good Friday", 2011, {4, 22}},
        {"Ash Wednesday", 2011, {3, 9}},
        {"Victoria Day (Can)", 2027, {5, 24}},
        {"First Day of Advent", 2027, {11, 28}},
        {"Chinese New Year", 1880, {2, 10}},
        {"Chinese New Year", 1900, {1, 31}},
        {"Chinese New Year", 1954, {2, 3}},
        {"Chinese New Year", 1985, {2, 20}},
        {"Chinese New Year", 2020, {1, 25}},
        {"Chinese New Year", 2024, {2, 10}},
        {"Chinese New Year", 2025, {1, 29}},
        {"Chinese New Year", 2027, {2, 6}},
        {"Chinese New Year", 2030, {2, 3}},
        {"Chinese New Year", 2100, {2, 9}},
        {"Passover", 2046, {4, 21}},
        {"Rosh Hashanah", 2046, {10, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(calendar.definitionDate(named(c.name), c.year)), text(c.date)) << c.name << " " << c.year;
    }
}

// The Muslim holidays as announced (Saudi Arabia), 2019-2025: the arithmetic calendar is never
// more than a day away; the help page says so.
TEST_F(MovableHolidayRulesTest, IslamicDatesAreWithinADayOfTheAnnouncedOnes)
{
    const struct {
        uint16_t tableId;
        int year;
        MonthDay date;
    } cases[] = {
        {kRamadan, 2019, {5, 6}},    {kRamadan, 2020, {4, 24}},   {kRamadan, 2021, {4, 13}},
        {kRamadan, 2022, {4, 2}},    {kRamadan, 2023, {3, 23}},   {kRamadan, 2024, {3, 11}},
        {kRamadan, 2025, {3, 1}},    {kEidAlFitr, 2019, {6, 4}},  {kEidAlFitr, 2020, {5, 24}},
        {kEidAlFitr, 2021, {5, 13}}, {kEidAlFitr, 2022, {5, 2}},  {kEidAlFitr, 2023, {4, 21}},
        {kEidAlFitr, 2024, {4, 10}}, {kEidAlFitr, 2025, {3, 30}}, {kEidAlAdha, 2019, {8, 11}},
        {kEidAlAdha, 2020, {7, 31}}, {kEidAlAdha, 2021, {7, 20}}, {kEidAlAdha, 2022, {7, 9}},
        {kEidAlAdha, 2023, {6, 28}}, {kEidAlAdha, 2024, {6, 16}}, {kEidAlAdha, 2025, {6, 6}},
    };
    for (const auto& c : cases) {
        const MonthDay got = rule(c.tableId, c.year);
        ASSERT_TRUE(got.hasDate());
        EXPECT_LE(std::abs(jdnOf(got, c.year) - jdnOf(c.date, c.year)), 1)
            << c.tableId << " " << c.year << ": " << text(got) << ", announced " << text(c.date);
    }
}

// A Gregorian year that holds the same Islamic date twice shows the later one.
TEST_F(MovableHolidayRulesTest, AnIslamicDateTwiceInAYearGivesTheLater)
{
    const struct {
        uint16_t tableId;
        int year;
        MonthDay date; // the later of the two
    } cases[] = {
        // The earlier ones: 1/10, 1/6, 1/1, 1/7; 1/8, 1/3, 1/9, 1/4; 1/10, 1/6, 1/1.
        {kRamadan, 1997, {12, 31}},   {kRamadan, 2030, {12, 26}},   {kRamadan, 2063, {12, 21}},
        {kRamadan, 2095, {12, 28}},   {kEidAlFitr, 2000, {12, 28}}, {kEidAlFitr, 2033, {12, 23}},
        {kEidAlFitr, 2065, {12, 29}}, {kEidAlFitr, 2098, {12, 25}}, {kEidAlAdha, 2006, {12, 31}},
        {kEidAlAdha, 2039, {12, 26}}, {kEidAlAdha, 2072, {12, 21}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(rule(c.tableId, c.year)), text(c.date)) << c.tableId << " " << c.year;
    }
}

// Where the rules and the published tables date the same thing they agree: Easter, Victoria Day,
// Advent, Mothering Sunday, Orthodox Easter and Passover in every year the shipped table dates
// them, but for the table's one slip (Orthodox Easter 1997 was 27 April), which stays as published.
TEST_F(MovableHolidayRulesTest, RulesAgreeWithTheShippedTablesWhereBothDate)
{
    for (const uint16_t tableId : {kEaster, kVictoriaDay, kAdvent, kMotheringSunday, kOrthodoxEaster, kPassover}) {
        for (int year = 1994; year <= 2010; ++year) {
            const MonthDay published = shippedTables().tableDate(tableId, year);
            if (!published.hasDate() || (tableId == kOrthodoxEaster && year == 1997)) continue;
            EXPECT_EQ(text(rule(tableId, year)), text(published)) << tableId << " " << year;
        }
    }
    EXPECT_EQ(text(rule(kOrthodoxEaster, 1997)), "4/27");
    EXPECT_EQ(text(shippedTables().tableDate(kOrthodoxEaster, 1997)), "4/6");
}

// The shipped tables keep their published dates where they have one; their blanks are filled
// by rule.
TEST_F(MovableHolidayRulesTest, TablesWinWhereTheyHaveADate)
{
    for (int i = 0; i < shippedTables().tableCount(); ++i) {
        const uint16_t tableId = shippedTables().tableId(i);
        for (int year = 1994; year <= 2010; ++year) {
            const MonthDay published = shippedTables().tableDate(tableId, year);
            const MonthDay date = calendar.movableDate(tableId, year);
            EXPECT_EQ(text(date), text(published.hasDate() ? published : rule(tableId, year)))
                << tableId << " " << year;
            EXPECT_TRUE(date.hasDate()) << tableId << " " << year;
        }
    }
    EXPECT_EQ(text(calendar.movableDate(kOrthodoxHolyFriday, 2010)), "4/13"); // as published
    EXPECT_EQ(text(calendar.movableDate(kOrthodoxHolyFriday, 1995)), "4/21"); // blank in the table
    EXPECT_EQ(text(calendar.movableDate(kChineseNewYear, 1995)), "1/31");
    EXPECT_EQ(text(calendar.movableDate(kHolocaustRemembranceDay, 2008)), "5/1");
}

// Every movable holiday has a date in every year the calendar reaches (Holocaust Remembrance
// Day from 1951), and none outside it.
TEST_F(MovableHolidayRulesTest, EveryYearOfTheRangeAndNoOther)
{
    for (int i = 0; i < shippedTables().tableCount(); ++i) {
        const uint16_t tableId = shippedTables().tableId(i);
        for (int year = kFirstKnownYear; year <= kLastKnownYear; ++year) {
            const bool expected = tableId != kHolocaustRemembranceDay || year >= 1951;
            EXPECT_EQ(calendar.movableDate(tableId, year).hasDate(), expected) << tableId << " " << year;
        }
        EXPECT_FALSE(calendar.movableDate(tableId, kFirstKnownYear - 1).hasDate()) << tableId;
        EXPECT_FALSE(calendar.movableDate(tableId, kLastKnownYear + 1).hasDate()) << tableId;
    }
    EXPECT_FALSE(rule(4015, 2026).hasDate()); // no table has that id
}

// The library's Chinese New Year table is the CSV file it was built from, every year 1880-2100.
TEST_F(MovableHolidayRulesTest, ChineseNewYearIsTheCsvFile)
{
    std::ifstream in(CHINESE_NEW_YEAR_CSV);
    ASSERT_TRUE(in) << CHINESE_NEW_YEAR_CSV;
    int years = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 15 || line[0] == '#' || line[0] == 'y') continue;
        const int year = std::stoi(line.substr(0, 4));
        const MonthDay want{std::stoi(line.substr(10, 2)), std::stoi(line.substr(13, 2))};
        EXPECT_EQ(text(shippedTables().chineseNewYear(year)), text(want)) << year;
        ++years;
    }
    EXPECT_EQ(years, 221);
    EXPECT_FALSE(shippedTables().chineseNewYear(1879).hasDate());
    EXPECT_FALSE(shippedTables().chineseNewYear(2101).hasDate());
}
