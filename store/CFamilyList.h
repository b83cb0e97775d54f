#pragma once

#include "CFamily.h"
#include "NameListSink.h"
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

// Every household by ID; the list owns its households.
class CFamilyList : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    const RecordClass& recordClass() const override { return kClass; }
    // Loading replaces the entries; a null reference or a key stored twice is CorruptIndex.
    void serialize(Archive& ar) override;

    const std::map<uint16_t, std::unique_ptr<CFamily>>& entries() const { return families_.entries(); }
    size_t size() const { return families_.size(); }
    std::vector<uint16_t> ids() const { return families_.ids(); }

    CFamily* lookup(uint16_t id) const { return families_.lookup(id); }
    // Takes the household under family->id; nullptr (and the household is discarded) when the
    // ID is taken.
    CFamily* add(std::unique_ptr<CFamily> family) { return families_.add(std::move(family)); }
    // Removes the household and deletes it with every one of its members, who leave the
    // people list too. The members' notes are the caller's (CReminderList::removeForPeople).
    void removeFamily(uint16_t id, CPersonList& people);
    void deleteAll() { families_.clear(); }

    // Household IDs by name, ignoring case; equal names keep ID order.
    std::vector<uint16_t> sortedIds() const;
    // Number of real families (flag 0x0800).
    size_t countFamilies() const;
    // Fills a name list: per household in name order, a real family's entry person under the
    // family name, then the other members as "Last, First"; item data is the person ID. With
    // no household at all the list gets the one line "dummystring".
    void fillNameList(NameListSink& list, const CPersonList& people) const;

    // The ID for a new household: nextId, which then moves on.
    uint16_t allocateId() { return nextId++; }

    // Compaction of household IDs (keys and `id`); nextId follows. People's familyId must
    // then follow the returned table (CPersonList::remapFamilyIds).
    RemapTable renumber();
    // After the people were renumbered: entry person IDs and member keys follow the table.
    void remapPeople(const RemapTable& table);

    uint16_t nextId = 1; // ID of the next new household

private:
    void forgetMember(const CPerson& person);

    OwnedRecordMap<CFamily> families_;
};
