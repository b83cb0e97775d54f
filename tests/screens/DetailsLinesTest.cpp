#include "CDetailsLines.h"
#include "CNoteDetailsText.h"
#include "CRepeatText.h"
#include "CalendarModel.h"
#include "DateText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lines read as text and item value in test messages.
inline void PrintTo(const CDetailsLine& line, std::ostream* out)
{
    *out << '"' << line.text << "\" 0x" << std::hex << line.value << std::dec;
}

namespace {

class DetailsLinesTest : public ::testing::Test {
protected:
    DetailsLinesTest()
        : ann(data.addPerson("Ann", "Lee", {3, 8, 1970})), bob(data.addPerson("Bob", "Lee", {12, 26, 1964}))
    {
    }

    std::vector<CDetailsLine> lines(int month, int day, int year)
    {
        return CDetailsLines::build(data.context, month, day, year);
    }

    static uint32_t event(uint16_t id) { return CDetailsLines::valueOf(CDetailsLines::kEventsSection, id); }
    static uint32_t reminder(uint16_t id) { return CDetailsLines::valueOf(CDetailsLines::kRemindersSection, id); }

    CalendarModel data;
    uint16_t ann;
    uint16_t bob;
};

} // namespace

// A day with a holiday, notes and due reminders: the Events heading, the holidays in list order
// (never pickable), the notes by their descriptions, a blank line, the Reminders heading, then
// the reminders by event date with the event's month and day.
TEST_F(DetailsLinesTest, ADayListsItsHolidaysNotesAndDueReminders)
{
    const uint16_t dinner = data.plainNote(2, {12, 25, 2000}, 0, "Dinner at Mum's").id;
    const uint16_t christmas = data.personHoliday(ann, "Christmas", 0).id;
    const uint16_t birthday = data.birthdayNote(bob, 3).id;
    const uint16_t party = data.plainNote(0, {1, 2, 2005}, 10, "New Year party").id;
    data.plainNote(2, {12, 24, 2000}, 0, "Not today");

    const std::vector<CDetailsLine> expected{
        {"Events", 0},
        {"Christmas", CDetailsLines::kHolidayValue},
        {"Christmas (Ann Lee)", event(christmas)},
        {"Dinner at Mum's", event(dinner)},
        {"", 0},
        {"Reminders", 0},
        {"(" + shortDateText(12, 26, -1) + ") Bob Lee - 40th Birthday", reminder(birthday)},
        {"(" + shortDateText(1, 2, -1) + ") New Year party", reminder(party)},
    };
    EXPECT_EQ(lines(12, 25, 2004), expected);
}

// Holidays hidden from the calendar leave the Details list too; their people's entries stay.
TEST_F(DetailsLinesTest, AHiddenHolidayLeavesOnlyItsPeoplesEntries)
{
    const uint16_t christmas = data.personHoliday(ann, "Christmas", 0).id;
    data.holidayNote("Christmas")->kind |= CReminder::kHidden;
    const std::vector<CDetailsLine> expected{{"Events", 0}, {"Christmas (Ann Lee)", event(christmas)}};
    EXPECT_EQ(lines(12, 25, 2004), expected);
}

// Without events the Reminders section starts the list, with no blank line; a day without
// either has no lines at all.
TEST_F(DetailsLinesTest, SectionsAppearOnlyWithLines)
{
    const uint16_t birthday = data.birthdayNote(ann, 5).id;
    const std::vector<CDetailsLine> expected{
        {"Reminders", 0}, {"(" + shortDateText(3, 8, -1) + ") Ann Lee - 34th Birthday", reminder(birthday)}};
    EXPECT_EQ(lines(3, 4, 2004), expected);
    EXPECT_EQ(lines(3, 9, 2004), std::vector<CDetailsLine>{});
}

TEST(DetailsLineValues, SectionAndNoteComeFromTheItemValue)
{
    struct Case {
        uint32_t value;
        bool pickable;
        int section;
        uint16_t note;
    };
    const Case cases[] = {
        {0, false, 0, 0},
        {CDetailsLines::kHolidayValue, false, 1, 0xFFFF},
        {0x00010007, true, 1, 7},
        {0x00020123, true, 2, 0x123},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDetailsLines::isPickable(c.value), c.pickable) << c.value;
        EXPECT_EQ(CDetailsLines::sectionOf(c.value), c.section) << c.value;
        EXPECT_EQ(CDetailsLines::noteIdOf(c.value), c.note) << c.value;
    }
}

// Every repeat type read for one event date; a type that cannot apply to the date reads empty.
TEST_F(DetailsLinesTest, RepeatDescriptionsNameTheRuleForTheEventDate)
{
    struct Case {
        int repeat;
        Date date;
        const char* text;
    };
    const Case cases[] = {
        {0, {11, 25, 2004}, "Does not repeat"},
        {2, {11, 25, 2004}, "Repeats every year on November 25"},
        {3, {11, 25, 2004}, "Repeats every year on the 4th Thursday in November"},
        {3, {11, 29, 2004}, ""},
        {4, {11, 25, 2004}, "Repeats every year on the last Thursday in November"},
        {4, {11, 18, 2004}, ""},
        {5, {11, 25, 2004}, "Repeats every month on the 25th"},
        {6, {11, 9, 2004}, "Repeats every month on the 2nd Tuesday"},
        {7, {11, 30, 2004}, "Repeats every month on the last Tuesday"},
        {8, {11, 30, 2004}, "Repeats on the last day of every month"},
        {8, {11, 29, 2004}, ""},
        {9, {11, 25, 2004}, "Repeats every week on Thursday"},
        {10, {11, 25, 2004}, "Repeats every other week on Thursday"},
        {11, {11, 25, 2004}, ""},
    };
    for (const Case& c : cases) {
        CReminder note;
        note.repeat = static_cast<int16_t>(c.repeat);
        EXPECT_EQ(CRepeatText::longForm(note, c.date, data.model.definitions), c.text) << c.repeat;
    }
    EXPECT_EQ(CRepeatText::longForm(*data.holidayNote("Christmas"), {12, 25, 2004}, data.model.definitions),
              "Repeats every year on Christmas");
}

// A reminder picked on 30 December for a 3 January birthday describes the event in January of
// the next year; an event picked from the Events section describes the selected date.
TEST_F(DetailsLinesTest, TheDetailsTextDescribesTheEventOfThePick)
{
    CReminder& birthday = data.birthdayNote(data.addPerson("Jan", "Ode", {1, 3, 1970}), 5);
    birthday.message = "Send a card.";
    birthday.openedAs = 1;
    EXPECT_EQ(CNoteDetailsText::compose(data.context, birthday, CDetailsLines::kRemindersSection, 12, 30, 2004),
              "JANUARY 3, 2005\n\nJan Ode - 35th Birthday\n\nSend a card.\n\n5 Days Notice\n\n"
              "Repeats every year on Birthday.");

    CReminder& dinner = data.plainNote(2, {12, 25, 2000}, 0, "Dinner");
    dinner.message = "Bring pie.";
    EXPECT_EQ(CNoteDetailsText::compose(data.context, dinner, CDetailsLines::kEventsSection, 12, 25, 2004),
              "DECEMBER 25, 2004\n\nDinner\n\nBring pie.\n\nRepeats every year on December 25.");
}
