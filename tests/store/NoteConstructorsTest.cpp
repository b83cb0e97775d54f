/*
 * Checks the CEvent factory functions, which keep each field only when it fits the form and range
 * and otherwise leave kNone, and the CReminder constructors. Definition-based notes get their
 * start year from the definition's kind, with today fixed at 20 March 2024 and dates from
 * FakeDefinitionDates; plain notes take the date they are given. The last test adds definitions
 * through CEventList::add, which also creates a holiday note when given the notes list.
 */
#include "Clock.h"
#include "Dates.h"
#include "StoreTestSupport.h"
#include "tests/support/FixedToday.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Copies the fields into one tuple so a whole case compares in a single EXPECT_EQ and gtest prints
// both sides on a mismatch.
auto definitionFields(const CEvent& e)
{
    return std::make_tuple(e.id, e.month, e.day, e.kind, e.options, e.nth, e.weekday, e.tableId, e.occasion);
}
using DefinitionFields = decltype(definitionFields(CEvent()));

// The value the cases expect in fields a form does not use or did not accept.
constexpr int16_t kNone = -1;

} // namespace

TEST(DefinitionForms, KeepOnlyValuesInRange)
{
    struct Case {
        const char* form;
        std::unique_ptr<CEvent> event;
        DefinitionFields expected;
    };
    // Arguments as the expectations show them: fixedDate(name, kind, month, day, id, options),
    // nthWeekdayDate(name, kind, nth, weekday, month, id), tableDate(name, kind, tableId, id);
    // forms without options get 7. Month 13, nth 6, weekday 7 and month 0 fall outside their
    // ranges and come back as kNone.
    Case cases[] = {
        {"person date", CEvent::personDate("Birthday", 1, 1), {1, kNone, kNone, 1, 7, kNone, kNone, kNoId, kNone}},
        {"fixed", CEvent::fixedDate("Flag Day", 0x10, 6, 14, 9, 5), {9, 6, 14, 0x10, 5, kNone, kNone, kNoId, kNone}},
        {"fixed, kind 0, month 13",
         CEvent::fixedDate("X", 0, 13, 2, 3, 7),
         {3, kNone, 2, 0, 7, kNone, kNone, kNoId, kNone}},
        {"rule, month kept",
         CEvent::fixedDate("Y", 0x08, -1, -47, 4, 7),
         {4, kNone, -47, 0x08, 7, kNone, kNone, kNoId, kNone}},
        {"nth weekday",
         CEvent::nthWeekdayDate("Mother's Day", 0x12, 2, 0, 5, 6),
         {6, 5, kNone, 0x12, 7, 2, 0, kNoId, kNone}},
        {"nth weekday out of range",
         CEvent::nthWeekdayDate("Z", 0x12, 6, 7, 0, 6),
         {6, kNone, kNone, 0x12, 7, kNone, kNone, kNoId, kNone}},
        {"table date",
         CEvent::tableDate("Passover", 0x14, 4003, 8),
         {8, kNone, kNone, 0x14, 7, kNone, kNone, 4003, kNone}},
    };
    for (const Case& c : cases) EXPECT_EQ(definitionFields(*c.event), c.expected) << c.form;
}

class NoteDatesTest : public ::testing::Test {
protected:
    // Every start year below is judged against this day.
    const FixedToday fixedDay{toJulian(3, 20, 2024)};
    // Dates any definition with a rule to 10 April and others to their own month and day, ignoring
    // the year.
    FakeDefinitionDates dates;
};

// A note for a person's date starts this year unless the date is already past, then next year;
// table holidays start in the tables' first year and other holidays in 1800.
TEST_F(NoteDatesTest, DefinitionNoteStartsInItsFirstYear)
{
    struct Case {
        const char* what;
        std::unique_ptr<CEvent> definition;
        int32_t startDate;
    };
    // 1 March is already past on 20 March, so it starts in 2025; 1 April and today itself start in
    // 2024. The table date gets the fake's 10 April in 1994, and a person date with no month or
    // day gives 0.
    Case cases[] = {
        {"birthday, 1 March", CEvent::fixedDate("Birthday", CEvent::kPersonDate, 3, 1, 1, 7), toJulian(3, 1, 2025)},
        {"birthday, 1 April", CEvent::fixedDate("Birthday", CEvent::kPersonDate, 4, 1, 1, 7), toJulian(4, 1, 2024)},
        {"birthday, today", CEvent::fixedDate("Birthday", CEvent::kPersonDate, 3, 20, 1, 7), toJulian(3, 20, 2024)},
        {"table date", CEvent::tableDate("Passover", 0x14, 4003, 8), toJulian(4, 10, 1994)},
        {"fixed holiday", CEvent::fixedDate("Flag Day", CEvent::kHoliday, 6, 14, 9, 7), toJulian(6, 14, 1800)},
        {"no date", CEvent::personDate("Anniversary", CEvent::kPersonDate, 2), 0},
    };
    for (const Case& c : cases) {
        // Person 12, the definition, kind 0x2000, 5 days' notice and note ID 30, as the checks
        // below read them back; the constructor also sets remind and repeat to 1.
        const CReminder note(12, *c.definition, 0x2000, 5, 30, dates);
        EXPECT_EQ(note.startDate, static_cast<uint32_t>(c.startDate)) << c.what;
        EXPECT_EQ(
            std::tie(note.id, note.eventId, note.kind, note.noticeDays, note.remind, note.repeat),
            std::make_tuple(uint16_t{30}, c.definition->id, uint16_t{0x2000}, uint16_t{5}, uint16_t{1}, int16_t{1}))
            << c.what;
        EXPECT_EQ(note.people, (CPersonIDArray{12})) << c.what;
    }
}

TEST_F(NoteDatesTest, PlainNoteTakesItsDateAsGiven)
{
    // With no person and no definition, a year of 0 takes the fixed year 2024, repeat stays 0 and
    // the people list stays empty.
    const CReminder plain(kNoId, kNoId, 3, 1, 0, 0, 2, 7);
    EXPECT_EQ(plain.startDate, static_cast<uint32_t>(toJulian(3, 1, 2024)));
    EXPECT_EQ(plain.repeat, 0);
    EXPECT_TRUE(plain.people.empty());
    EXPECT_EQ(std::tie(plain.endDate, plain.markDate, plain.remind), std::make_tuple(0u, 0u, uint16_t{1}));

    // A given year is kept as is, and naming a person and a definition makes the note yearly and
    // lists that person.
    const CReminder birthday(4, CEvent::kBirthdayId, 6, 15, 1960, CEvent::kPersonDate, 7, 8);
    EXPECT_EQ(birthday.startDate, static_cast<uint32_t>(toJulian(6, 15, 1960)));
    EXPECT_EQ(birthday.repeat, 1);
    EXPECT_EQ(birthday.people, (CPersonIDArray{4}));
    EXPECT_EQ(birthday.eventId, CEvent::kBirthdayId);

    // Unlike the other constructors, the default one leaves remind at 0.
    const CReminder empty;
    EXPECT_EQ(std::tie(empty.id, empty.seriesPrevId, empty.seriesNextId, empty.eventId, empty.remind, empty.repeat),
              std::make_tuple(kNoId, kNoId, kNoId, kNoId, uint16_t{0}, int16_t{0}));
}

// A holiday added with its note gets the notes list's next ID and no reminder.
TEST_F(NoteDatesTest, DefinitionAddedWithItsHolidayNote)
{
    CEventList definitions;
    CReminderList notes;
    // Starts the notes list's counter at 40 so the test can tell the holiday note took it.
    notes.nextId = 40;
    CEvent& added = definitions.add(CEvent::fixedDate("Flag Day", CEvent::kHoliday, 6, 14, definitions.allocateId(), 7),
                                    notes, dates);
    // allocateId gave the definition ID 1 and moved nextId on to 2.
    EXPECT_EQ(definitions.nextId, 2);
    EXPECT_EQ(definitions.lookup(1), &added);
    EXPECT_EQ(notes.nextId, 41);
    const CReminder* note = notes.lookup(40);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::tie(note->eventId, note->kind, note->noticeDays, note->remind, note->repeat),
              std::make_tuple(uint16_t{1}, CEvent::kHoliday, uint16_t{0}, uint16_t{0}, int16_t{1}));
    EXPECT_TRUE(note->people.empty());
    EXPECT_EQ(note->startDate, static_cast<uint32_t>(toJulian(6, 14, 1800)));

    // Without the notes list no note is made, and the explicit ID 7 is used as given.
    definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, 7));
    EXPECT_EQ(definitions.lookup(7)->name, "Birthday");
    EXPECT_EQ(notes.size(), 1u);
    definitions.deleteAll();
    EXPECT_EQ(definitions.lookup(7), nullptr);
}
