#pragma once

#include "CEvent.h"
#include "Record.h"
#include "RecordIds.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CReminderList;
class DefinitionDates;

// The holiday definitions in creation order; the list owns them.
//
// Stored form: the object list, the version word of the loaded movable-date tables, nextId,
// then every definition's fields once more without tags. Loading reads that second copy into
// the same objects; a copy whose ID differs from the first is CorruptIndex, so a file that
// lacks the second copy fails.
class CEventList : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    static constexpr uint16_t kShippedTablesVersion = 2;

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    const std::vector<std::unique_ptr<CEvent>>& definitions() const { return events_; }
    size_t size() const { return events_.size(); }

    // Appends the definition and returns it.
    CEvent& add(std::unique_ptr<CEvent> definition);
    // Appends the definition together with its holiday note: no person, the definition's
    // kind, no notice, no reminder, the next note ID of `notes`.
    CEvent& add(std::unique_ptr<CEvent> definition, CReminderList& notes, const DefinitionDates& dates);
    // The definition with that ID (the first one, should a damaged file repeat an ID).
    CEvent* lookup(uint16_t id) const;
    // The ID for a new definition: nextId, which then moves on.
    uint16_t allocateId() { return nextId++; }
    void deleteAll();

    uint16_t nextId = 1; // ID of the next new definition
    // The tables version the list was last stored with (as loaded).
    uint16_t tablesVersion = kShippedTablesVersion;
    // The version of the movable-date tables now loaded; this is what storing writes.
    uint16_t currentTablesVersion = kShippedTablesVersion;

private:
    void loadDefinitions(Archive& ar);
    void loadSecondCopy(Archive& ar);

    std::vector<std::unique_ptr<CEvent>> events_;
    mutable std::unordered_map<uint16_t, CEvent*> index_; // built on the first lookup
    mutable bool indexed_ = false;
};
