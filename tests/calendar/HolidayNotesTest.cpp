// The holiday notes of the real default catalogue fall on their definitions' dates, also those
// stored without a start date (their definition has no date in its start year).

#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "CatalogueTestSupport.h"
#include "DefaultCatalogue.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "CReminderList.h"

#include "tests/support/MovableHolidayDays.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

class HolidayNotesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shippedTables().isLoaded());
        createDefaults(definitions, notes, shippedTables());
    }

    // Checks every default holiday note that is not hidden in year: it falls on its definition's
    // date and on neither neighbouring day. Returns the names of the notes checked.
    std::set<std::string> checkYear(int year)
    {
        std::set<std::string> checked;
        for (const auto& [id, note] : notes.entries()) {
            if ((note->kind & (CReminder::kHidden | CReminder::kSuppressed)) != 0) continue;
            const CEvent* definition = definitions.lookup(note->eventId);
            if (definition == nullptr) continue;
            SCOPED_TRACE(definition->name + " " + std::to_string(year));
            const MonthDay date = holidays.definitionDate(*definition, year);
            if (!date.hasDate()) continue;
            const int32_t day = toJulian(date.month, date.day, year);
            EXPECT_TRUE(calendar.occursOn(*note, date.month, date.day, year));
            EXPECT_FALSE(calendar.excludedOn(*note, day));
            EXPECT_EQ(calendar.monthInYear(*note, year), date.month);
            EXPECT_EQ(calendar.dayInYear(*note, year), date.day);
            for (const int32_t neighbour : {day - 1, day + 1}) {
                const Date other = fromJulian(neighbour);
                EXPECT_FALSE(calendar.occursOn(*note, other.month, other.day, other.year));
            }
            checked.insert(definition->name);
        }
        return checked;
    }

    CEventList definitions;
    CReminderList notes;
    CPersonList people;
    CHolidayCalendar holidays{shippedTables()};
    CNoteCalendar calendar{definitions, people, holidays};
};

} // namespace

// Files written by earlier versions hold the nine without a start; a catalogue built now still
// stores the five Easter-relative ones so (they have no date in their start year 1800), while the
// four tables blank in 1994 now have their rule's 1994 date.
TEST_F(HolidayNotesTest, EasterRelativeDefaultNotesHaveNoStartDate)
{
    std::set<std::string_view> withoutStart;
    for (const auto& [id, note] : notes.entries()) {
        if (note->startDate == 0) withoutStart.insert(definitions.lookup(note->eventId)->name);
    }
    const std::set<std::string_view> easterRelative = {"Ash Wednesday", "Palm Sunday", "Good Friday",
                                                       "Easter Monday (UK & Aus)", "Ascension"};
    EXPECT_EQ(withoutStart, easterRelative);
}

TEST_F(HolidayNotesTest, EveryDefaultHolidayNoteFallsOnItsDefinitionsDateIn2000And2026)
{
    for (const int year : {2000, 2026}) {
        const std::set<std::string> checked = checkYear(year);
        // 92 holiday notes, less Deepavali's, whose kind 0x4010 suppresses it.
        EXPECT_EQ(checked.size(), 91u) << year;
        for (const std::string_view name : kHolidaysStoredWithoutStart)
            EXPECT_TRUE(checked.contains(std::string(name))) << name << " " << year;
    }
}

// The catalogue starts a table holiday's note on its date in 1994, the tables' first year; the
// years before it, dated by rule, show it too, from the first year the calendar reaches.
TEST_F(HolidayNotesTest, TableHolidaysFallOnTheirDaysBeforeTheTablesBegin)
{
    for (const int year : {kFirstKnownYear, 1950, 1993}) {
        const std::set<std::string> checked = checkYear(year);
        for (const std::string_view name : {"Easter", "Passover", "Rosh Hashanah", "Ramadhan (94-10)(Muslim)",
                                            "Victoria Day (Can)", "Chinese New Year", "Eastern Orthodox Easter"})
            EXPECT_TRUE(checked.contains(std::string(name))) << name << " " << year;
    }
}

// A start a series edit set (this date forward) still holds for a table holiday's note.
TEST_F(HolidayNotesTest, ALaterStartOfATableHolidayNoteStillHolds)
{
    for (const auto& [id, note] : notes.entries()) {
        if ((note->kind & CEvent::kTableDate) == 0) continue;
        const CEvent* definition = definitions.lookup(note->eventId);
        CReminder later(*note);
        const MonthDay start = holidays.definitionDate(*definition, 2026);
        const MonthDay before = holidays.definitionDate(*definition, 2025);
        if (!start.hasDate() || !before.hasDate()) continue;
        later.startDate = static_cast<uint32_t>(toJulian(start.month, start.day, 2026));
        EXPECT_TRUE(calendar.occursOn(later, start.month, start.day, 2026)) << definition->name;
        EXPECT_FALSE(calendar.occursOn(later, before.month, before.day, 2025)) << definition->name;
    }
}

// The nine as files of earlier versions hold them (start 0) fall on their days in a table year
// and in 2026.
TEST_F(HolidayNotesTest, TheNineWithoutStartFallOnTheirDaysIn2000And2026)
{
    for (const auto& [id, note] : notes.entries()) {
        const CEvent* definition = definitions.lookup(note->eventId);
        if (!kHolidaysStoredWithoutStart.contains(definition->name)) continue;
        CReminder stored(*note);
        stored.startDate = 0;
        for (const int year : {2000, 2026}) {
            const MonthDay date = holidays.definitionDate(*definition, year);
            ASSERT_TRUE(date.hasDate()) << definition->name << " " << year;
            EXPECT_TRUE(calendar.occursOn(stored, date.month, date.day, year)) << definition->name << " " << year;
        }
    }
}

// A holiday note (one with a rule bit) stored without a start falls on its definition's date
// however its start came to be 0; a plain repeating note without a start still falls nowhere.
TEST_F(HolidayNotesTest, ZeroStartDoesNotHideAHolidayNote)
{
    for (const auto& [id, note] : notes.entries()) {
        if (!note->isHolidayNote()) continue; // fixed dates follow their start
        CReminder copy(*note);
        copy.startDate = 0;
        const CEvent* definition = definitions.lookup(copy.eventId);
        const MonthDay date = holidays.definitionDate(*definition, 2003);
        ASSERT_TRUE(date.hasDate()) << definition->name;
        EXPECT_TRUE(calendar.occursOn(copy, date.month, date.day, 2003)) << definition->name;
    }
    CReminder plain;
    plain.repeat = 2;
    plain.startDate = 0;
    EXPECT_FALSE(calendar.occursOn(plain, 1, 1, 2003));
    EXPECT_TRUE(calendar.excludedOn(plain, toJulian(1, 1, 2003)));
}
