#include "CDayFlags.h"
#include "CDayLists.h"
#include "CEvent.h"
#include "GridSample.h"
#include "TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class DayMarksTest : public ::testing::Test {
protected:
    DayMarksTest() { addGridSample(model); }

    std::vector<uint16_t> listedIds(const CDayLists& lists, int day) const
    {
        std::vector<uint16_t> ids;
        for (const CDayLine& line : lists.day(day)) {
            ids.push_back(line.id);
        }
        return ids;
    }

    // The notes on a date as the per-day rule finds them, ordered by their short descriptions.
    std::vector<uint16_t> expectedIds(int month, int day, int year) const
    {
        std::vector<CReminder*> notes = model.schedule.RemindersOnDate(month, day, year, true);
        std::stable_sort(notes.begin(), notes.end(), [&](const CReminder* a, const CReminder* b) {
            return TextCompare::less(model.text.DescribeReminder(*a, month, day, year, false, -1),
                                     model.text.DescribeReminder(*b, month, day, year, false, -1));
        });
        std::vector<uint16_t> ids;
        for (const CReminder* note : notes) {
            ids.push_back(note->id);
        }
        return ids;
    }

    const CDayLine* lineOf(const CDayLists& lists, int day, uint16_t id) const
    {
        for (const CDayLine& line : lists.day(day)) {
            if (line.id == id) {
                return &line;
            }
        }
        return nullptr;
    }

    ReminderModel model;
};

// Months around two year ends and a leap February.
struct MonthYear {
    int month;
    int year;
};
const MonthYear kMonths[] = {
    {11, 2003}, {12, 2003}, {1, 2004},  {2, 2004},  {3, 2004}, {5, 2004}, {6, 2004},
    {7, 2004},  {8, 2004},  {11, 2004}, {12, 2004}, {1, 2005}, {2, 2005}, {2, 2001},
};

} // namespace

// A day carries the reminder mark exactly when the due list of that date is not empty, across
// month and year ends, weekly parities, series ends, long notices and one-off notes.
TEST_F(DayMarksTest, ReminderMarksMatchTheDueListOfEveryDay)
{
    int marked = 0;
    for (const MonthYear& shown : kMonths) {
        CDayFlags flags;
        flags.compute(model.notes, model.calendar, shown.month, shown.year);
        for (int day = 1; day <= daysInMonth(shown.month, shown.year); ++day) {
            const bool due = !model.schedule.DueOnDate(shown.month, day, shown.year).empty();
            EXPECT_EQ(flags.reminder(day), due) << shown.month << '/' << day << '/' << shown.year;
            marked += due ? 1 : 0;
        }
        for (int day = daysInMonth(shown.month, shown.year) + 1; day <= 32; ++day) {
            EXPECT_FALSE(flags.reminder(day));
        }
    }
    EXPECT_GT(marked, 100);
}

// A 3 January birthday with 5 days' notice marks 29 December to 2 January; a 40-day notice
// reaches back more than a month.
TEST(DayMarks, NoticeReachesAcrossMonthAndYearEnds)
{
    ReminderModel model;
    model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Jan", "Ode", {1, 3, 1970})}, 5);
    model.plainNote(2, {3, 15, 2003}, 40, "Long notice");
    const auto marked = [&](int month, int year) {
        CDayFlags flags;
        flags.compute(model.notes, model.calendar, month, year);
        std::vector<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (flags.reminder(day)) {
                days.push_back(day);
            }
        }
        return days;
    };
    EXPECT_EQ(marked(12, 2003), (std::vector<int>{29, 30, 31}));
    EXPECT_EQ(marked(1, 2004), (std::vector<int>{1, 2}));
    std::vector<int> february(26);
    for (int day = 4; day <= 29; ++day) {
        february[static_cast<size_t>(day - 4)] = day;
    }
    EXPECT_EQ(marked(2, 2004), february);
    EXPECT_EQ(marked(3, 2004), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// The birthday and anniversary marks sit exactly on the days whose lines hold a birthday or an
// anniversary: the leap-day birthday on 28 February in common years, nothing before the birth.
TEST_F(DayMarksTest, PersonDateMarksMatchTheDaysLines)
{
    for (const MonthYear& shown : kMonths) {
        CDayFlags flags;
        flags.compute(model.notes, model.calendar, shown.month, shown.year);
        for (int day = 1; day <= daysInMonth(shown.month, shown.year); ++day) {
            bool birthday = false;
            bool anniversary = false;
            for (const CReminder* note : model.schedule.RemindersOnDate(shown.month, day, shown.year, true)) {
                birthday = birthday || note->eventId == CEvent::kBirthdayId;
                anniversary = anniversary || note->eventId == CEvent::kAnniversaryId;
            }
            EXPECT_EQ(flags.birthday(day), birthday) << shown.month << '/' << day << '/' << shown.year;
            EXPECT_EQ(flags.anniversary(day), anniversary) << shown.month << '/' << day << '/' << shown.year;
        }
    }
    CDayFlags common;
    common.compute(model.notes, model.calendar, 2, 2001);
    EXPECT_TRUE(common.birthday(28));
    CDayFlags beforeBirth;
    beforeBirth.compute(model.notes, model.calendar, 12, 2003);
    EXPECT_FALSE(beforeBirth.birthday(30));
}

// Each day lists the notes that fall on it, holiday notes included and suppressed ones left
// out, ordered by their short descriptions ignoring case; days past the month's end are empty.
TEST_F(DayMarksTest, DayListsHoldEachDaysNotesInDescriptionOrder)
{
    for (const MonthYear& shown : kMonths) {
        CDayLists lists;
        lists.rebuild(model.notes, model.calendar, model.text, shown.month, shown.year);
        for (int day = 1; day <= 31; ++day) {
            const std::vector<uint16_t> expected = day <= daysInMonth(shown.month, shown.year)
                                                       ? expectedIds(shown.month, day, shown.year)
                                                       : std::vector<uint16_t>{};
            EXPECT_EQ(listedIds(lists, day), expected) << shown.month << '/' << day << '/' << shown.year;
        }
    }
    CDayLists june;
    june.rebuild(model.notes, model.calendar, model.text, 6, 2004);
    ASSERT_FALSE(june.day(20).empty());
    EXPECT_EQ(june.day(20).front().text.toStdString(), "Ann & Bob - 9th Anniversary");
    EXPECT_TRUE(june.day(20).front().personDate);
}

// A person's entry for a holiday takes no line while the holiday's own note is on the calendar;
// hiding the holiday makes the entry a line of its own.
TEST_F(DayMarksTest, HolidayEntriesOfPeopleGiveWayToTheHolidaysOwnLine)
{
    const CReminder* own = nullptr;
    const CReminder* tied = nullptr;
    for (const auto& [id, note] : model.notes.entries()) {
        if (note->eventId == kIndependenceDay) {
            ((note->kind & CReminder::kHolidayOwnNote) != 0 ? own : tied) = note.get();
        }
    }
    ASSERT_NE(own, nullptr);
    ASSERT_NE(tied, nullptr);

    CDayLists shown;
    shown.rebuild(model.notes, model.calendar, model.text, 7, 2004);
    ASSERT_NE(lineOf(shown, 4, tied->id), nullptr);
    EXPECT_FALSE(lineOf(shown, 4, tied->id)->written);
    EXPECT_TRUE(lineOf(shown, 4, own->id)->written);
    EXPECT_EQ(shown.writtenCount(4), 1);

    model.notes.lookup(own->id)->kind |= CReminder::kHidden;
    CDayLists hidden;
    hidden.rebuild(model.notes, model.calendar, model.text, 7, 2004);
    EXPECT_EQ(lineOf(hidden, 4, own->id), nullptr);
    ASSERT_NE(lineOf(hidden, 4, tied->id), nullptr);
    EXPECT_TRUE(lineOf(hidden, 4, tied->id)->written);
    EXPECT_EQ(hidden.writtenCount(4), 1);
}

TEST_F(DayMarksTest, ASundownHolidayMarksItsMonth)
{
    model.notes.lookup(model.holidayNote(kThanksgiving).id)->kind |= CReminder::kSundown;
    CDayLists november;
    november.rebuild(model.notes, model.calendar, model.text, 11, 2004);
    EXPECT_TRUE(november.sundown());
    CDayLists october;
    october.rebuild(model.notes, model.calendar, model.text, 10, 2004);
    EXPECT_FALSE(october.sundown());
}
