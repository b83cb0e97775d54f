// The date of a holiday definition in a year, by the rule its kind names.

#include "CHolidayCalendar.h"
#include "CatalogueTestSupport.h"
#include "DefaultCatalogue.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CReminderList.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string text(MonthDay date)
{
    std::ostringstream out;
    out << date.month << "/" << date.day;
    return out.str();
}

class HolidayCalendarTest : public CatalogueFixture { };

// An odd definition: the fields a damaged or hand-made file may hold, unchecked.
CEvent oddDefinition(uint16_t kind, int month, int day, int nth, int weekday, uint16_t tableId = 0xFFFF)
{
    CEvent definition;
    definition.kind = kind;
    definition.month = static_cast<int16_t>(month);
    definition.day = static_cast<int16_t>(day);
    definition.nth = static_cast<int16_t>(nth);
    definition.weekday = static_cast<int16_t>(weekday);
    definition.tableId = tableId;
    return definition;
}

} // namespace

// Every built-in definition against its rule worked out independently, in every year the calendar
// reaches. The table and Easter-relative holidays are checked here where the shipped tables date
// them; elsewhere they are dated by rule, checked against references in MovableHolidayRulesTest,
// and here only for having a date (Holocaust Remembrance Day from 1951).
TEST_F(HolidayCalendarTest, EveryBuiltInDefinitionInEveryYearFollowsItsRule)
{
    ASSERT_EQ(definitions.size(), expected::catalogue().size());
    int mismatches = 0;
    for (const expected::Definition& want : expected::catalogue()) {
        const CEvent& definition = *definitions.lookup(want.id);
        const bool movable = want.rule.how == expected::How::Table || want.rule.how == expected::How::Easter;
        for (int year = 1880; year <= 2100; ++year) {
            const MonthDay date = calendar.definitionDate(definition, year);
            EXPECT_EQ(calendar.dateIn(definition, year), date);
            const MonthDay rule = expected::dateOf(want.rule, year);
            if (movable && !rule.hasDate()) {
                const bool dated = want.rule.tableId != 4020 || year >= 1951;
                EXPECT_EQ(date.hasDate(), dated) << want.name << " " << year;
                continue;
            }
            if (date != rule && ++mismatches <= 20)
                ADD_FAILURE() << want.name << " " << year << ": " << text(date) << ", expected " << text(rule);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(HolidayCalendarTest, KnownDates)
{
    const struct {
        std::string_view name;
        int year;
        MonthDay date;
    } cases[] = {
        {"Secretaries Day", 1999, {4, 21}},  // 30 April a Friday: its week is not whole
        {"Secretaries Day", 2000, {4, 26}},  // 30 April a Sunday
        {"Secretaries Day", 2005, {4, 27}},  // 30 April a Saturday ends the last whole week
        {"Secretaries Day", 2003, {4, 23}},  // 30 April a Wednesday
        {"Grandparents Day", 1999, {9, 12}}, // Labor Day 6 September
        {"Grandparents Day", 2003, {9, 7}},  // 1 September a Monday
        {"Election Day", 2000, {11, 7}},     // 1 November a Wednesday
        {"Election Day", 2004, {11, 2}},     // 1 November a Monday
        {"Election Day", 2005, {11, 8}},     // 1 November a Tuesday
        {"Memorial Day Observed", 2000, {5, 29}},
        {"Memorial Day Observed", 1999, {5, 31}},
        {"Ash Wednesday", 2000, {3, 8}}, // Easter 23 April
        {"Ascension", 2000, {6, 1}},
        {"Purim", 1993, {3, 7}}, // by rule before the tables' years
        {"Purim", 1994, {2, 25}},
        {"Purim", 2010, {2, 28}},
        {"Purim", 2011, {3, 20}},         // and after them
        {"Ash Wednesday", 1993, {2, 24}}, // Easter 11 April by the computus
        {"Ash Wednesday", 2011, {3, 9}},  // Easter 24 April
        {"Orthodox Holy Friday", 2010, {4, 13}},
        {"Orthodox Holy Friday", 2011, {4, 22}}, // the table's two extra pairs are never read: by rule
        {"Holocaust Remembrance Day", 2007, {4, 11}},
        {"Holocaust Remembrance Day", 2008, {5, 1}},      // past the pairs the table holds: by rule
        {"Holocaust Remembrance Day", 1950, kNoMonthDay}, // kept only from 1951
        {"Purim", 1879, kNoMonthDay},                     // before the years the calendar reaches
        {"Ash Wednesday", 2101, kNoMonthDay},             // after them
        {"Mothering Sunday (Can & UK)", 1994, {3, 13}},   // blank in the table: Easter 3 April - 21
        {"Birthday", 2000, kNoMonthDay},
        {"Anniversary", 2000, kNoMonthDay},
        {"New Year's Day", 1800, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendar.definitionDate(named(c.name), c.year), c.date) << c.name << " " << c.year;
}

// Fields a rule needs that are missing or out of range give no date in any year, and no year
// makes a rule misbehave.
TEST_F(HolidayCalendarTest, OddDefinitionsHaveNoDate)
{
    const uint16_t nthKind = CEvent::kHoliday | CEvent::kNthWeekday;
    const uint16_t tableKind = CEvent::kHoliday | CEvent::kTableDate;
    const uint16_t lastWeekKind = CEvent::kHoliday | CEvent::kLastFullWeekWednesday;
    const uint16_t electionKind = CEvent::kHoliday | CEvent::kTuesdayAfterFirstMonday;
    const struct {
        const char* what;
        CEvent definition;
    } cases[] = {
        {"nth weekday, month -1", oddDefinition(nthKind, -1, -1, 2, 1)},
        {"nth weekday, month 0", oddDefinition(nthKind, 0, -1, 2, 1)},
        {"nth weekday, month 13", oddDefinition(nthKind, 13, -1, 2, 1)},
        {"nth weekday, nth 0", oddDefinition(nthKind, 5, -1, 0, 1)},
        {"nth weekday, nth 6", oddDefinition(nthKind, 5, -1, 6, 1)},
        {"nth weekday, nth -1", oddDefinition(nthKind, 5, -1, -1, 1)},
        {"nth weekday, weekday 7", oddDefinition(nthKind, 5, -1, 2, 7)},
        {"nth weekday, weekday -1", oddDefinition(nthKind, 5, -1, 2, -1)},
        {"nth weekday, nth and weekday -1", oddDefinition(nthKind, 5, -1, -1, -1)},
        {"last full week, month -1", oddDefinition(lastWeekKind, -1, -1, -1, -1)},
        {"last full week, month 13", oddDefinition(lastWeekKind, 13, -1, -1, -1)},
        {"Tuesday after first Monday, month -1", oddDefinition(electionKind, -1, -1, -1, -1)},
        {"Tuesday after first Monday, month 0", oddDefinition(electionKind, 0, -1, -1, -1)},
        {"table that is not loaded", oddDefinition(tableKind, -1, -1, -1, -1, 4015)},
        {"fixed, month -1", oddDefinition(CEvent::kHoliday, -1, 5, -1, -1)},
        {"fixed, month 13", oddDefinition(CEvent::kHoliday, 13, 5, -1, -1)},
        {"fixed, day 0", oddDefinition(CEvent::kHoliday, 5, 0, -1, -1)},
        {"fixed, day 32", oddDefinition(CEvent::kHoliday, 1, 32, -1, -1)},
        {"fixed, 31 April", oddDefinition(CEvent::kHoliday, 4, 31, -1, -1)},
        {"fixed, 30 February", oddDefinition(CEvent::kHoliday, 2, 30, -1, -1)},
        {"Easter 300 days before", oddDefinition(CEvent::kHoliday | CEvent::kEasterRelative, -1, -300, -1, -1)},
        {"Easter 300 days after", oddDefinition(CEvent::kHoliday | CEvent::kEasterRelative, -1, 300, -1, -1)},
        {"person date", oddDefinition(CEvent::kPersonDate, -1, -1, -1, -1)},
    };
    for (const auto& c : cases) {
        for (int year = 1990; year <= 2015; ++year)
            EXPECT_EQ(calendar.definitionDate(c.definition, year), kNoMonthDay) << c.what << " " << year;
    }
    for (const int year : {INT_MIN, -1, 0, INT_MAX}) {
        for (const auto& definition : definitions.definitions()) {
            const MonthDay date = calendar.definitionDate(*definition, year);
            EXPECT_TRUE(!date.hasDate() || (date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31))
                << definition->name << " " << year;
        }
    }
}

// A fixed date is given as stored in every year in which it is a real day.
TEST_F(HolidayCalendarTest, TwentyNinthOfFebruaryOnlyInLeapYears)
{
    const CEvent leapDay = oddDefinition(CEvent::kHoliday, 2, 29, -1, -1);
    EXPECT_EQ(calendar.definitionDate(leapDay, 2000), (MonthDay{2, 29}));
    EXPECT_EQ(calendar.definitionDate(leapDay, 2004), (MonthDay{2, 29}));
    EXPECT_EQ(calendar.definitionDate(leapDay, 1900), kNoMonthDay);
    EXPECT_EQ(calendar.definitionDate(leapDay, 1999), kNoMonthDay);
}

// Easter-relative days may reach into the neighbouring months; Easter itself comes from the table.
TEST_F(HolidayCalendarTest, EasterOffsetsCrossMonths)
{
    const struct {
        int days;
        int year;
        MonthDay date;
    } cases[] = {
        {0, 2008, {3, 23}},   {-46, 2008, {2, 6}},                      // 2008 is a leap year: 29 February lies between
        {-46, 2007, {2, 21}}, {60, 2000, {6, 22}}, {-82, 2008, {1, 1}}, // the first day of the year still counts
    };
    for (const auto& c : cases) {
        const CEvent definition = oddDefinition(CEvent::kHoliday | CEvent::kEasterRelative, -1, c.days, -1, -1);
        EXPECT_EQ(calendar.definitionDate(definition, c.year), c.date) << c.days << " " << c.year;
    }
    const CEvent beforeTheYear = oddDefinition(CEvent::kHoliday | CEvent::kEasterRelative, -1, -83, -1, -1);
    EXPECT_EQ(calendar.definitionDate(beforeTheYear, 2008), kNoMonthDay);
}

// Without tables every holiday is still dated by its rule, except Chinese New Year, whose dates
// only the library carries.
TEST(HolidayCalendar, WithoutTablesRulesStillGiveDates)
{
    const HolidayTables none;
    const CHolidayCalendar calendar(none);
    const CHolidayCalendar shipped(shippedTables());
    for (const expected::Definition& want : expected::catalogue()) {
        CEvent definition;
        definition.kind = want.kind;
        definition.month = static_cast<int16_t>(want.rule.month);
        definition.day = static_cast<int16_t>(want.rule.day);
        definition.nth = static_cast<int16_t>(want.rule.nth);
        definition.weekday = static_cast<int16_t>(want.rule.weekday);
        definition.tableId = want.rule.tableId;
        const bool fromLibrary = want.rule.tableId == 4019;
        const MonthDay date = calendar.definitionDate(definition, 2026);
        EXPECT_EQ(date, fromLibrary ? kNoMonthDay : shipped.definitionDate(definition, 2026)) << want.name;
    }
}
