#include "CEvent.h"
#include "CReminder.h"
#include "RecordIds.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

CReminder noteOf(int16_t repeat, uint16_t kind, uint16_t eventId)
{
    CReminder note;
    note.repeat = repeat;
    note.kind = kind;
    note.eventId = eventId;
    return note;
}

// What the screens, the day lists and the reminder checks ask of a note, read from its stored
// fields: the repeat number, the kind bits and the followed definition.
TEST(NotePredicates, ReadTheStoredFields)
{
    struct Case {
        const char* what;
        CReminder note;
        bool hasRepeatType, repeats, holidayNote, weekly, birthdayOrAnniversary, suppressedOrHidden;
    };
    // Field order: hasRepeatType, repeats, holidayNote, weekly, birthdayOrAnniversary, suppressedOrHidden.
    const Case cases[] = {
        {"one-off", noteOf(0, 0, kNoId), true, false, false, false, false, false},
        {"yearly on a holiday", noteOf(1, CEvent::kHoliday, 40), true, true, false, false, false, false},
        {"monthly on the last day", noteOf(8, 0, kNoId), true, true, false, false, false, false},
        {"weekly", noteOf(9, 0, kNoId), true, true, false, true, false, false},
        {"every other week", noteOf(10, 0, kNoId), true, true, false, true, false, false},
        {"weekly holiday note dates by its rule", noteOf(9, CEvent::kNthWeekday, 40), true, true, true, false, false,
         false},
        {"easter-relative holiday", noteOf(1, CEvent::kEasterRelative, 41), true, true, true, false, false, false},
        {"holiday's own bit is no rule", noteOf(1, CReminder::kHolidayOwnNote, 40), true, true, false, false, false,
         false},
        {"birthday", noteOf(1, 0, CEvent::kBirthdayId), true, true, false, false, true, false},
        {"anniversary", noteOf(1, 0, CEvent::kAnniversaryId), true, true, false, false, true, false},
        {"suppressed", noteOf(0, CReminder::kSuppressed, kNoId), true, false, false, false, false, true},
        {"hidden", noteOf(1, CReminder::kHidden | CEvent::kNthWeekday, 40), true, true, true, false, false, true},
        {"unknown repeat 11 counts as repeating", noteOf(11, 0, kNoId), false, true, false, false, false, false},
        {"negative repeat", noteOf(-1, 0, kNoId), false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.note.hasRepeatType(), c.hasRepeatType) << c.what;
        EXPECT_EQ(c.note.repeats(), c.repeats) << c.what;
        EXPECT_EQ(c.note.isHolidayNote(), c.holidayNote) << c.what;
        EXPECT_EQ(c.note.isWeekly(), c.weekly) << c.what;
        EXPECT_EQ(c.note.isBirthdayOrAnniversary(), c.birthdayOrAnniversary) << c.what;
        EXPECT_EQ(c.note.isSuppressedOrHidden(), c.suppressedOrHidden) << c.what;
    }
}

// A holiday's own note and a holiday tied to a person are both named after the holiday; only
// the first is the one the display options show or hide.
TEST(NotePredicates, HolidaysOwnNoteAndPersonHoliday)
{
    struct Case {
        uint16_t kind;
        bool catalogueHoliday, holidaysOwnNote;
    };
    const Case cases[] = {
        {0, false, false},
        {CReminder::kHolidayOwnNote, true, true},
        {CReminder::kHolidayOwnNote | CEvent::kNthWeekday | CReminder::kHidden, true, true},
        {CReminder::kPersonHoliday, true, false},
        {CReminder::kPersonHoliday | CReminder::kHolidayOwnNote, true, false},
        {CEvent::kNthWeekday, false, false},
    };
    for (const Case& c : cases) {
        const CReminder note = noteOf(1, c.kind, 40);
        EXPECT_EQ(note.isCatalogueHoliday(), c.catalogueHoliday) << c.kind;
        EXPECT_EQ(note.isHolidaysOwnNote(), c.holidaysOwnNote) << c.kind;
    }
}

} // namespace
