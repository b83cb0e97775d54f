/*
 * Keeps the holiday definitions in a vector it owns, with an ID index built on first lookup.
 * Adding or deleting definitions marks the index stale, and the next lookup rebuilds it. Loading
 * follows the file order in three steps: the tagged object list, two header words whose order
 * depends on the file's age, then the untagged second copy, which is read over the same objects.
 */
#include "CEventList.h"

#include "Archive.h"
#include "CReminderList.h"
#include "DefinitionDates.h"

#include <utility>

const RecordClass CEventList::kClass{"CEventList", 100, false, []() -> CRecord* { return new CEventList(); }};

CEvent& CEventList::add(std::unique_ptr<CEvent> definition)
{
    events_.push_back(std::move(definition));
    indexed_ = false;
    return *events_.back();
}

CEvent& CEventList::add(std::unique_ptr<CEvent> definition, CReminderList& notes, const DefinitionDates& dates)
{
    // The definition is appended first because the note is built from it; remind is then set to 0
    // after construction.
    CEvent& added = add(std::move(definition));
    auto note = std::make_unique<CReminder>(kNoId, added, added.kind, uint16_t{0}, notes.allocateId(), dates);
    note->remind = 0;
    notes.add(std::move(note));
    return added;
}

CEvent* CEventList::lookup(uint16_t id) const
{
    // An empty list answers nullptr without building the index.
    if (events_.empty()) return nullptr;
    if (!indexed_) {
        index_.clear();
        // try_emplace keeps the first definition under a repeated ID, so lookup returns the
        // earliest one.
        for (const auto& event : events_) index_.try_emplace(event->id, event.get());
        indexed_ = true;
    }
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

void CEventList::deleteAll()
{
    events_.clear();
    index_.clear();
    indexed_ = false;
}

void CEventList::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(events_.size()));
        for (const auto& event : events_) ar.writeObject(event.get());
        // Writes currentTablesVersion, not the tablesVersion that was loaded.
        ar.writeWord(currentTablesVersion);
        ar.writeWord(nextId);
        for (const auto& event : events_) event->serialize(ar);
        return;
    }
    loadDefinitions(ar);
    // Older files have the two words the other way round; a next ID of 1 gives that away.
    const uint16_t first = ar.readWord();
    const uint16_t second = ar.readWord();
    // Words 5 then 1: the second is 1, so nextId is 5 and tablesVersion is 1. Words 2 then 9:
    // tablesVersion is 2 and nextId is 9.
    tablesVersion = second == 1 ? uint16_t{1} : first;
    nextId = second == 1 ? first : second;
    loadSecondCopy(ar);
}

void CEventList::loadDefinitions(Archive& ar)
{
    // deleteAll also clears the index, so a lookup cannot return a pointer from the previous
    // contents.
    deleteAll();
    const uint32_t count = ar.readCount(2); // a reference takes at least a WORD
    events_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The list owns what it reads here, and a null reference would leave a hole in it, so that
        // case fails the load.
        std::unique_ptr<CEvent> event = ar.readOwnedObjectOf<CEvent>();
        if (!event) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing definition");
        events_.push_back(std::move(event));
    }
}

void CEventList::loadSecondCopy(Archive& ar)
{
    for (const auto& event : events_) {
        const uint16_t firstId = event->id;
        event->serialize(ar);
        // The bytes read as this definition's copy carry an ID; if it differs from the first
        // copy's ID, those bytes were something else.
        if (event->id != firstId) {
            throw ArchiveError(ArchiveErrorKind::CorruptIndex, "definitions without their second copy");
        }
    }
}
