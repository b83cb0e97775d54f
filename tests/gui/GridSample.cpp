/*
 * Builds the month-grid sample model that the day-mark and paint tests share. It adds three people
 * with their birthdays and one shared anniversary, plain notes of repeat kinds 0 to 10 with
 * various notices, and a holiday's own note plus a person's entry tied to that holiday.
 * personHoliday makes that tied entry from a holiday definition.
 */
#include "GridSample.h"

#include "CEvent.h"

#include <utility>

// Takes the definition's rule bits, adds the person-holiday kind bit and uses the notice as the
// reminder count. It returns the note as stored by addNote, so callers can edit it afterwards.
CReminder& personHoliday(ReminderModel& model, uint16_t personId, uint16_t definitionId, int16_t notice)
{
    const CEvent& definition = *model.definitions.lookup(definitionId);
    CReminder note(personId, definition,
                   static_cast<uint16_t>((definition.kind & CEvent::kRuleMask) | CReminder::kPersonHoliday),
                   static_cast<uint16_t>(notice), 0, model.dates);
    return model.addNote(std::move(note));
}

void addGridSample(ReminderModel& model)
{
    // Bob's 29 February birth gives the leap-day birthday that common years show on 28 February.
    const uint16_t ann = model.addPerson("Ann", "Lee", {1, 3, 1970}, {6, 20, 1995});
    const uint16_t bob = model.addPerson("Bob", "Lee", {2, 29, 1960}, {6, 20, 1995});
    // Cy is born 30 December 2004, so earlier months such as December 2003 carry no birthday mark
    // for him.
    const uint16_t cy = model.addPerson("Cy", "Moss", {12, 30, 2004});
    model.personDateNote(CEvent::kBirthdayId, {ann}, 5);
    model.personDateNote(CEvent::kBirthdayId, {bob}, 3);
    model.personDateNote(CEvent::kBirthdayId, {cy}, 10);
    // Ann and Bob share the 20 June 1995 date, which gives the 2004 "9th Anniversary" line.
    model.personDateNote(CEvent::kAnniversaryId, {ann, bob}, 14);

    // A one-off note dated next year's January.
    model.plainNote(0, {1, 3, 2005}, 9, "One-off in January");
    model.plainNote(2, {3, 15, 2003}, 40, "Long notice");
    model.plainNote(3, {5, 10, 2003}, 6, "Second Saturday of May");
    model.plainNote(4, {8, 29, 2003}, 4, "Last Friday of August");
    model.plainNote(5, {11, 2, 2003}, 5, "Monthly on the 2nd");
    model.plainNote(5, {1, 31, 2004}, 3, "Monthly on the 31st");
    model.plainNote(6, {2, 10, 2004}, 2, "Second Tuesday");
    model.plainNote(7, {1, 30, 2004}, 8, "Last Friday");
    model.plainNote(8, {2, 29, 2004}, 1, "Last day");
    model.plainNote(9, {12, 2, 2003}, 2, "Weekly on Tuesday");
    model.plainNote(10, {12, 4, 2003}, 3, "Every other Thursday");
    CReminder& ended = model.plainNote(9, {1, 5, 2004}, 4, "Weekly, ended");
    // The weekly series stops at 1 March 2004.
    ended.endDate = static_cast<uint32_t>(toJulian(3, 1, 2004));
    CReminder& quiet = model.plainNote(2, {2, 14, 2004}, 7, "No reminder");
    quiet.remind = 0;
    CReminder& suppressed = model.plainNote(2, {2, 16, 2004}, 7, "Suppressed");
    // Assigning the kind replaces every other kind bit with kSuppressed alone.
    suppressed.kind = CReminder::kSuppressed;

    // The holiday's own note gets a 10-day notice, while Cy's tied entry below gets 5. The entry
    // is what yields to the own note on 4 July.
    CReminder& independence = model.holidayNote(kIndependenceDay);
    independence.noticeDays = 10;
    independence.remind = 1;
    personHoliday(model, cy, kIndependenceDay, 5);
    // Thanksgiving's own note, which the sundown test marks.
    model.holidayNote(kThanksgiving);
}
