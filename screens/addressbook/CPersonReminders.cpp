/*
 * Finds, adds, updates and removes the notes tied to one person in the shared reminder list. Both
 * lookups run through personNote, and the person-holiday bit of the note kind tells them apart.
 * Each setter looks the note up first and removes it on its "none" value. Otherwise it adds a note
 * when none is found, then writes notice and remind on the note found or added. The notice is
 * clamped into 1-30 on every write.
 */
#include "CPersonReminders.h"

#include "CEventList.h"
#include "CReminderList.h"
#include "Dates.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint16_t kFewestNoticeDays = 1;
constexpr uint16_t kMostNoticeDays = 30;

// Example: 0 becomes 1, 45 becomes 30, and 7 stays 7.
uint16_t noticeInRange(uint16_t notice)
{
    return std::clamp(notice, kFewestNoticeDays, kMostNoticeDays);
}

bool names(const CReminder& note, uint16_t personId)
{
    return std::find(note.people.begin(), note.people.end(), personId) != note.people.end();
}

} // namespace

CReminder* CPersonReminders::personNote(uint16_t personId, uint16_t definitionId, bool personHoliday) const
{
    // Returns the first match in list order. A note naming several people matches for each of
    // them.
    for (const auto& [id, note] : notes_.entries()) {
        const bool tied = (note->kind & CReminder::kPersonHoliday) != 0;
        if (note->eventId == definitionId && tied == personHoliday && names(*note, personId)) return note.get();
    }
    return nullptr;
}

CReminder* CPersonReminders::dateNote(uint16_t personId, uint16_t definitionId) const
{
    return personNote(personId, definitionId, false);
}

CReminder* CPersonReminders::holidayNote(uint16_t personId, uint16_t definitionId) const
{
    return personNote(personId, definitionId, true);
}

void CPersonReminders::removeNote(CReminder* note)
{
    if (note != nullptr) notes_.remove(note->id);
}

void CPersonReminders::setDateNote(uint16_t personId, uint16_t definitionId, uint32_t jdn, bool remind, uint16_t notice)
{
    CReminder* note = dateNote(personId, definitionId);
    // jdn 0 means the date was cleared, so the note is removed rather than kept with a zero date.
    if (jdn == 0) {
        removeNote(note);
        return;
    }
    const Date date = fromJulian(static_cast<int32_t>(jdn));
    if (note == nullptr) {
        const CEvent* definition = definitions_.lookup(definitionId);
        // A definition id that the lookup does not find still gets a note, with the plain
        // person-date kind.
        const auto kind = static_cast<uint16_t>(definition != nullptr ? definition->kind : CEvent::kPersonDate);
        note = notes_.add(std::make_unique<CReminder>(personId, definitionId, date.month, date.day, date.year, kind,
                                                      noticeInRange(notice), notes_.allocateId()));
        // When add gives null the call ends there, with no note written.
        if (note == nullptr) return;
    }
    // Runs for a note that was found as well, so a changed date moves the existing note instead of
    // adding a second one.
    note->startDate = static_cast<uint32_t>(toJulian(date));
    note->noticeDays = noticeInRange(notice);
    notes_.setRemind(*note, remind);
}

void CPersonReminders::setHolidayNote(uint16_t personId, const CEvent& holiday, bool associated, bool remind,
                                      uint16_t notice)
{
    CReminder* note = holidayNote(personId, holiday.id);
    if (!associated) {
        removeNote(note);
        return;
    }
    if (note == nullptr) {
        // Only the holiday's rule bits are kept, and the person-holiday bit is added; holidayNote
        // later searches by that bit.
        const auto kind = static_cast<uint16_t>((holiday.kind & CEvent::kRuleMask) | CReminder::kPersonHoliday);
        note = notes_.add(
            std::make_unique<CReminder>(personId, holiday, kind, noticeInRange(notice), notes_.allocateId(), dates_));
        if (note == nullptr) return;
    }
    note->noticeDays = noticeInRange(notice);
    notes_.setRemind(*note, remind);
}

bool CPersonReminders::hasNotes(uint16_t personId) const
{
    // Any note counts, date or holiday, as long as the person is among its people.
    return std::any_of(notes_.entries().begin(), notes_.entries().end(),
                       [personId](const auto& entry) { return names(*entry.second, personId); });
}
