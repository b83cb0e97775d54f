// Reminders of the movable holidays over the real default catalogue: the nine whose notes files
// of earlier versions store without a start date, and a person's entry of one of them, are due
// on the days of their notice before their day, in a year of the shipped tables and in 2026.

#include "../support/RecordingMessages.h"
#include "CEvent.h"
#include "CEventList.h"
#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "CPersonList.h"
#include "CReminderList.h"
#include "CReminderSchedule.h"
#include "Clock.h"
#include "DefaultCatalogue.h"
#include "HolidayTables.h"

#include "tests/support/MovableHolidayDays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kNotice = 5;

class MovableHolidayRemindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tables.loadHolidayTables(CALENDRA_LIBRARY_FOLDER, messages));
        createDefaults(definitions, notes, tables);
        for (const auto& [id, note] : notes.entries()) {
            if (!kHolidaysStoredWithoutStart.contains(definitions.lookup(note->eventId)->name)) continue;
            note->startDate = 0; // as files of earlier versions hold them
            note->remind = 1;
            note->noticeDays = kNotice;
            nine.push_back(id);
        }
        // Ann's own Good Friday, stored without a start as well.
        const CEvent& goodFriday = named("Good Friday");
        auto tied = std::make_unique<CReminder>(
            1, goodFriday, static_cast<uint16_t>((goodFriday.kind & CEvent::kRuleMask) | CReminder::kPersonHoliday),
            kNotice, notes.allocateId(), holidays);
        tied->startDate = 0;
        personEntry = tied->id;
        notes.add(std::move(tied));
    }

    void TearDown() override { clearFixedToday(); }

    const CEvent& named(const std::string& name) const
    {
        for (const auto& definition : definitions.definitions()) {
            if (definition->name == name) return *definition;
        }
        throw std::invalid_argument(name);
    }

    bool dueOn(int32_t today, uint16_t id) const
    {
        setFixedToday(today);
        const std::vector<uint16_t> due = schedule.DueToday(CReminderSchedule::Deferred::LeftOut);
        return std::ranges::find(due, id) != due.end();
    }

    RecordingMessages messages;
    HolidayTables tables;
    CHolidayCalendar holidays{tables};
    CEventList definitions;
    CPersonList people;
    CReminderList notes;
    CNoteCalendar calendar{definitions, people, holidays};
    CReminderSchedule schedule{notes, calendar};
    std::vector<uint16_t> nine;
    uint16_t personEntry = 0;
};

} // namespace

TEST_F(MovableHolidayRemindersTest, DueOnTheNoticeDaysBeforeTheirDayIn2000And2026)
{
    ASSERT_EQ(nine.size(), 9u);
    std::vector<uint16_t> ids = nine;
    ids.push_back(personEntry);
    for (const uint16_t id : ids) {
        const CReminder& note = *notes.lookup(id);
        const CEvent& definition = *definitions.lookup(note.eventId);
        for (const int year : {2000, 2026}) {
            SCOPED_TRACE(definition.name + " " + std::to_string(year) + (id == personEntry ? " (Ann)" : ""));
            const MonthDay date = holidays.definitionDate(definition, year);
            ASSERT_TRUE(date.hasDate());
            const int32_t day = toJulian(date.month, date.day, year);
            EXPECT_FALSE(dueOn(day - kNotice - 1, id));
            for (int before = kNotice; before >= 1; --before) EXPECT_TRUE(dueOn(day - before, id)) << before;
            EXPECT_TRUE(dueOn(day, id)); // today's list holds today's events
            EXPECT_FALSE(dueOn(day + 1, id));
        }
    }
}
