/*
 * Builds a small reminder world for tests: a catalogue of two person-date definitions and two
 * holidays, people and notes lists that hand out IDs, and a calendar, schedule and text object
 * wired over them in the header. Each note helper builds a CReminder of one kind and passes it
 * through addNote, which gives it the next ID and returns the stored copy, so tests can keep
 * editing what the schedule sees. dueDays turns the schedule's single-day question into a list
 * over a date range. TestDefinitionDates supplies each holiday's month and day for a given year.
 */
#include "ReminderModel.h"

#include "CEvent.h"

#include <memory>
#include <utility>

// Only the two test holiday IDs get a date. Any other definition, including the birthday and
// anniversary entries, gets kNoMonthDay. For Thanksgiving the tests expect 23 November 2000 and 22
// November 2001.
MonthDay TestDefinitionDates::dateIn(const CEvent& definition, int year) const
{
    if (definition.id == kIndependenceDay) {
        return MonthDay{7, 4};
    }
    if (definition.id == kThanksgiving) {
        return MonthDay{11, nthWeekday(11, year, 4, 4)};
    }
    return kNoMonthDay;
}

// The holidays are added under kIndependenceDay and kThanksgiving, the same IDs dateIn matches on.
// Changing either ID here without changing it there leaves that holiday without a date.
ReminderModel::ReminderModel()
{
    definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, CEvent::kBirthdayId));
    definitions.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, CEvent::kAnniversaryId));
    definitions.add(CEvent::fixedDate("Independence Day", CEvent::kHoliday, 7, 4, kIndependenceDay, 7));
    definitions.add(
        CEvent::nthWeekdayDate("Thanksgiving", CEvent::kHoliday | CEvent::kNthWeekday, 4, 4, 11, kThanksgiving));
}

uint16_t ReminderModel::addPerson(const std::string& first, const std::string& last, Date birthday, Date anniversary,
                                  uint16_t flags)
{
    // The ID is allocated before the person is built because the CPerson constructor takes it.
    const uint16_t id = people.allocateId();
    auto person = std::make_unique<CPerson>(first, last, "", "", flags, 1, id);
    // Dates are stored as Julian day numbers cast to 32 bits, the form the schedule and text read
    // back through fromJulian.
    person->birthday = static_cast<uint32_t>(toJulian(birthday));
    person->anniversary = static_cast<uint32_t>(toJulian(anniversary));
    people.add(std::move(person));
    return id;
}

CReminder& ReminderModel::addNote(CReminder note)
{
    // Any ID the caller set is replaced, so notes get IDs in the order they are added. The tests
    // rely on that order to break ties.
    note.id = notes.allocateId();
    // The returned reference is the list's own heap copy, so edits through it, such as startDate
    // or kind, change what the schedule sees.
    return *notes.add(std::make_unique<CReminder>(std::move(note)));
}

CReminder& ReminderModel::personDateNote(uint16_t eventId, std::vector<uint16_t> personIds, int16_t noticeDays)
{
    // personIds must be non-empty and its first ID must name a stored person. The note's date,
    // year included, comes from that person.
    const CPerson& first = *people.lookup(personIds.front());
    const Date date =
        fromJulian(static_cast<int32_t>(eventId == CEvent::kBirthdayId ? first.birthday : first.anniversary));
    CReminder note(kNoId, eventId, date.month, date.day, date.year, CEvent::kPersonDate,
                   static_cast<uint16_t>(noticeDays), 0);
    for (const uint16_t id : personIds) {
        note.people.add(id);
    }
    return addNote(std::move(note));
}

CReminder& ReminderModel::plainNote(int repeat, Date start, int16_t noticeDays, const std::string& subject)
{
    // A negative notice wraps when cast: -1 is stored as 0xFFFF.
    CReminder note(kNoId, kNoId, start.month, start.day, start.year, 0, static_cast<uint16_t>(noticeDays), 0);
    note.repeat = static_cast<int16_t>(repeat);
    note.subject = subject;
    return addNote(std::move(note));
}

CReminder& ReminderModel::holidayNote(uint16_t definitionId)
{
    const CEvent& definition = *definitions.lookup(definitionId);
    // The kind is the definition's own rule bits plus kHolidayOwnNote.
    CReminder note(kNoId, definition, static_cast<uint16_t>(definition.kind | CReminder::kHolidayOwnNote), 0, 0, dates);
    // A holiday's own note starts silent. Tests that need it to remind set remind back to 1.
    note.remind = 0;
    note.subject = definition.name;
    return addNote(std::move(note));
}

// Both ends of the range are included, and from after to gives an empty list. Example: a 29
// February birthday with 3 days' notice, over 20 February to 5 March 2001, yields 25, 26 and 27
// February.
std::vector<Date> ReminderModel::dueDays(const CReminder& note, Date from, Date to, bool countTheDay) const
{
    std::vector<Date> days;
    for (int32_t day = toJulian(from); day <= toJulian(to); ++day) {
        const Date date = fromJulian(day);
        if (schedule.IsDueOn(note, date.month, date.day, date.year,
                             countTheDay ? CReminderSchedule::EventDay::Counted
                                         : CReminderSchedule::EventDay::NotCounted)) {
            days.push_back(date);
        }
    }
    return days;
}
