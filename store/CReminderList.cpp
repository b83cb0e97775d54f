#include "CReminderList.h"

#include "Archive.h"
#include "CEvent.h"
#include "CPersonList.h"

#include <algorithm>
#include <set>
#include <utility>

const RecordClass CReminderList::kClass{"CReminderList", 100, false,
                                        []() -> CRecord* { return new CReminderList(); }};

std::vector<uint16_t> CReminderList::ids() const {
    std::vector<uint16_t> keys;
    keys.reserve(notes_.size());
    for (const auto& entry : notes_) keys.push_back(entry.first);
    return keys;
}

CReminder* CReminderList::lookup(uint16_t id) const {
    const auto it = notes_.find(id);
    return it == notes_.end() ? nullptr : it->second.get();
}

CReminder* CReminderList::add(std::unique_ptr<CReminder> note) {
    if (!note) return nullptr;
    const uint16_t key = note->id;
    const auto [it, added] = notes_.try_emplace(key, std::move(note));
    return added ? it->second.get() : nullptr;
}

bool CReminderList::remove(uint16_t id) {
    return notes_.erase(id) > 0;
}

void CReminderList::removePerson(uint16_t personId) {
    for (auto it = notes_.begin(); it != notes_.end();) {
        CPersonIDArray& people = it->second->people;
        if (!people.contains(personId)) {
            ++it;
            continue;
        }
        const bool onlyThisPerson = std::all_of(people.begin(), people.end(),
                                                [&](uint16_t id) { return id == personId; });
        if (it->second->eventId == CEvent::kBirthdayId || onlyThisPerson) {
            it = notes_.erase(it);
        } else {
            people.remove(personId);
            ++it;
        }
    }
}

void CReminderList::removeForPeople(const CPersonList& members) {
    for (const uint16_t personId : members.ids()) removePerson(personId);
}

bool CReminderList::remindActiveOn(const CReminder& note, uint32_t jdn) {
    return note.markDate == 0 || jdn >= note.markDate;
}

void CReminderList::setRemind(CReminder& note, bool on) {
    const auto apply = [on](CReminder& member) {
        member.remind = on ? 1 : 0;
        if (!on) member.markDate = 0;
    };
    apply(note);
    std::set<const CReminder*> visited{&note};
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

RemapTable CReminderList::renumber() {
    RemapTable table(ids());
    std::map<uint16_t, std::unique_ptr<CReminder>> renumbered;
    for (auto& [oldId, note] : notes_) {
        note->id = table.map(oldId);
        if (note->seriesPrevId != kNoId) note->seriesPrevId = table.map(note->seriesPrevId);
        if (note->seriesNextId != kNoId) note->seriesNextId = table.map(note->seriesNextId);
        const uint16_t key = note->id;
        renumbered.try_emplace(key, std::move(note));
    }
    notes_ = std::move(renumbered);
    nextId = table.nextId();
    return table;
}

void CReminderList::remapPeople(const RemapTable& table) {
    for (auto& entry : notes_) entry.second->people.remap(table);
}

void CReminderList::serialize(Archive& ar) {
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(notes_.size()));
        for (const auto& [id, note] : notes_) {
            ar.writeWord(id);
            ar.writeObject(note.get());
        }
    } else {
        notes_.clear();
        const uint32_t count = ar.readCount(4);  // a WORD key and a reference of at least a WORD
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t key = ar.readWord();
            std::unique_ptr<CReminder> note = ar.readOwnedObjectOf<CReminder>();
            if (!note) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing note");
            if (!notes_.try_emplace(key, std::move(note)).second) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "note key stored twice");
            }
        }
    }
    ar.field(nextId);
}
