/*
 * Keeps one anniversary note that names both spouses in step with both people's anniversary
 * fields. partner reads the other name from the person's anniversary note, and release takes a
 * person out of theirs. commit combines them in order: release the former partner, write the
 * person's own note, then add the new spouse to that note.
 */
#include "CSharedAnniversary.h"

#include "CEvent.h"
#include "CPersonList.h"
#include "CPersonReminders.h"
#include "CReminderList.h"
#include "RecordIds.h"

uint16_t CSharedAnniversary::partner(uint16_t personId) const
{
    const CReminder* note = reminders_.dateNote(personId, CEvent::kAnniversaryId);
    if (note == nullptr) return kNoId;
    // The first name other than personId is the partner. A note naming only the person gives
    // kNoId.
    for (const uint16_t named : note->people) {
        if (named != personId) return named;
    }
    return kNoId;
}

void CSharedAnniversary::release(uint16_t personId)
{
    CReminder* note = reminders_.dateNote(personId, CEvent::kAnniversaryId);
    if (note == nullptr) return;
    // A shared note stays for the other people it names; a note that would be left with nobody is
    // deleted.
    if (note->people.size() > 1) {
        note->people.remove(personId);
    } else {
        notes_.remove(note->id);
    }
    if (CPerson* person = people_.lookup(personId)) person->anniversary = 0;
}

void CSharedAnniversary::commit(CPerson& person, uint32_t jdn, bool remind, uint16_t notice, uint16_t partnerId)
{
    // With no date, or with a partner id equal to the person's own, nobody shares the anniversary.
    CPerson* spouse = jdn != 0 && partnerId != person.id ? people_.lookup(partnerId) : nullptr;
    const uint16_t former = partner(person.id);
    // A former partner who is chosen again is not released, so they keep their place in the note.
    if (former != kNoId && (spouse == nullptr || former != spouse->id)) release(former);
    person.anniversary = jdn;
    reminders_.setDateNote(person.id, CEvent::kAnniversaryId, jdn, remind, notice);
    CReminder* note = reminders_.dateNote(person.id, CEvent::kAnniversaryId);
    if (note == nullptr || spouse == nullptr) return;
    // A spouse found on some other anniversary note is taken off it first, so they end up named
    // only on this one.
    if (reminders_.dateNote(spouse->id, CEvent::kAnniversaryId) != note) release(spouse->id);
    if (!note->people.contains(spouse->id)) note->people.add(spouse->id);
    spouse->anniversary = jdn;
}
