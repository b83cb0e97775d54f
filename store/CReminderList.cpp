/*
 * Owns notes through an OwnedRecordMap and adds the operations on people, series links and
 * reminders. removePerson and removeForPeople take people off notes, setRemind walks a note's
 * series both ways, and renumber compacts note IDs and then rewrites series links. serialize hands
 * the entries to the map and then stores nextId.
 */
#include "CReminderList.h"

#include "Archive.h"
#include "CEvent.h"
#include "CPersonList.h"

#include <algorithm>
#include <set>
#include <vector>

const RecordClass CReminderList::kClass{"CReminderList", 100, false, []() -> CRecord* { return new CReminderList(); }};

void CReminderList::removePerson(uint16_t personId)
{
    // IDs are collected and removed after the loop, since erasing while iterating the map would
    // invalidate the iterator.
    std::vector<uint16_t> gone;
    for (const auto& [id, note] : notes_.entries()) {
        CPersonIDArray& people = note->people;
        if (!people.contains(personId)) continue;
        // The array may hold the person more than once: people {4, 4} make the note go, while {4,
        // 7} keep the note with 7 only.
        const bool onlyThisPerson =
            std::all_of(people.begin(), people.end(), [&](uint16_t member) { return member == personId; });
        if (note->eventId == CEvent::kBirthdayId || onlyThisPerson) {
            gone.push_back(id);
        } else {
            people.remove(personId);
        }
    }
    for (const uint16_t id : gone) notes_.remove(id);
}

void CReminderList::removeForPeople(const CPersonList& members)
{
    for (const uint16_t personId : members.ids()) removePerson(personId);
}

bool CReminderList::remindActiveOn(const CReminder& note, uint32_t jdn)
{
    return note.markDate == 0 || jdn >= note.markDate;
}

void CReminderList::setRemind(CReminder& note, bool on)
{
    const auto apply = [on](CReminder& member) {
        member.remind = on ? 1 : 0;
        if (!on) member.markDate = 0;
    };
    apply(note);
    // The visited set stops the walk on a loop, such as a next link pointing back to an earlier
    // note.
    std::set<const CReminder*> visited{&note};
    // Two walks start at the note: forward through seriesNextId, then backward through
    // seriesPrevId.
    for (const bool forward : {true, false}) {
        CReminder* current = &note;
        for (;;) {
            const uint16_t link = forward ? current->seriesNextId : current->seriesPrevId;
            CReminder* linked = link == kNoId ? nullptr : lookup(link);
            if (linked == nullptr || !visited.insert(linked).second) break;
            apply(*linked);
            current = linked;
        }
    }
}

RemapTable CReminderList::renumber()
{
    const RemapTable table = notes_.renumber();
    for (const auto& entry : notes_.entries()) {
        CReminder& note = *entry.second;
        // A link to a note no longer in the list maps to 0xFFFF, so it becomes no link.
        if (note.seriesPrevId != kNoId) note.seriesPrevId = table.map(note.seriesPrevId);
        if (note.seriesNextId != kNoId) note.seriesNextId = table.map(note.seriesNextId);
    }
    nextId = table.nextId();
    return table;
}

void CReminderList::remapPeople(const RemapTable& table)
{
    for (const auto& entry : notes_.entries()) entry.second->people.remap(table);
}

void CReminderList::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        notes_.store(ar);
    } else {
        // "note" names the errors, as "a missing note" or "note key stored twice".
        notes_.load(ar, "note");
    }
    ar.field(nextId);
}
