#pragma once

#include "CReminder.h"
#include "OwnedRecordMap.h"
#include "Record.h"
#include "RecordIds.h"
#include "RemapTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CPersonList;

// Every note by ID; the list owns its notes.
class CReminderList : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    const RecordClass& recordClass() const override { return kClass; }
    // Loading replaces the entries; a null reference or a key stored twice is CorruptIndex.
    void serialize(Archive& ar) override;

    const std::map<uint16_t, std::unique_ptr<CReminder>>& entries() const { return notes_.entries(); }
    size_t size() const { return notes_.size(); }
    std::vector<uint16_t> ids() const { return notes_.ids(); }

    CReminder* lookup(uint16_t id) const { return notes_.lookup(id); }
    // Takes the note under note->id (the caller took it from allocateId). nullptr, and the
    // note is discarded, when the ID is taken.
    CReminder* add(std::unique_ptr<CReminder> note) { return notes_.add(std::move(note)); }
    // Deletes the note; false when there is none with that ID.
    bool remove(uint16_t id) { return notes_.remove(id); }
    void deleteAll() { notes_.clear(); }

    // Takes a person off every note. Birthday notes of the person go; anniversary and other
    // notes go when the person is their only person, else they just lose the person.
    void removePerson(uint16_t personId);
    // removePerson for every member of a household being deleted.
    void removeForPeople(const CPersonList& members);

    // Whether the note's reminder counts on day `jdn`: no mark, or on or after the mark.
    static bool remindActiveOn(const CReminder& note, uint32_t jdn);
    // Sets `remind` on the note and on every note of its series; switching off also clears
    // their markDate. Links to missing notes, and loops, end the walk.
    void setRemind(CReminder& note, bool on);

    // The ID for a new note: nextId, which then moves on.
    uint16_t allocateId() { return nextId++; }

    // Compaction of note IDs (keys, `id` and series links); nextId follows.
    RemapTable renumber();
    // After the people were renumbered: every note's people follow the table.
    void remapPeople(const RemapTable& table);

    uint16_t nextId = 1; // ID of the next new note

private:
    OwnedRecordMap<CReminder> notes_;
};
