#pragma once

#include "CPerson.h"
#include "Record.h"
#include "RecordIds.h"
#include "RemapTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// People by person ID. The application's people list owns every CPerson; a family's member
// list refers to the same objects under the same keys and never deletes them.
class CPersonList : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    enum class Ownership { Owning, Referring };

    explicit CPersonList(Ownership ownership = Ownership::Owning) : ownership_(ownership) { }
    ~CPersonList() override;
    CPersonList(CPersonList&& other) noexcept;
    CPersonList& operator=(CPersonList&& other) noexcept;
    CPersonList(const CPersonList&) = delete;
    CPersonList& operator=(const CPersonList&) = delete;

    const RecordClass& recordClass() const override { return kClass; }
    // Loading replaces the entries. An owning list takes the objects it reads; a referring
    // list points at objects someone else must own (CDataModel checks that the people list
    // does). A null reference or a key stored twice is CorruptIndex.
    void serialize(Archive& ar) override;

    bool owns() const { return ownership_ == Ownership::Owning; }
    const std::map<uint16_t, CPerson*>& entries() const { return people_; }
    size_t size() const { return people_.size(); }
    bool empty() const { return people_.empty(); }
    std::vector<uint16_t> ids() const;

    CPerson* lookup(uint16_t id) const;
    // The first person (in ID order) whose first and last names both match, ignoring case.
    CPerson* findByName(std::string_view firstName, std::string_view lastName) const;

    // Owning list: takes the person under person->id. Returns it, or nullptr (and the person
    // is discarded) when the ID is taken or the list only refers.
    CPerson* add(std::unique_ptr<CPerson> person);
    // Referring list: refers to `person` under person.id. False when the ID is taken or the
    // list owns its people.
    bool add(CPerson& person);
    // Takes the entry out. An owning list deletes the person when `deleteObject` is set and
    // otherwise hands it to the caller; a referring list never deletes and returns nullptr.
    std::unique_ptr<CPerson> remove(uint16_t id, bool deleteObject);
    // Empties the list; an owning list deletes the people.
    void deleteAll();

    // IDs of everyone but household entries, by first name or by "last, first", ignoring
    // case; equal names keep ID order. Empty when there is nobody to list.
    std::vector<uint16_t> sortedIds(bool byLastName) const;
    // "Last, First" when lastFirst, else "First Last".
    static std::string displayName(const CPerson& person, bool lastFirst);

    // The ID for a new person: nextId, which then moves on.
    uint16_t allocateId() { return nextId++; }

    // Compaction of the people list: new IDs from 1 in the old order, written into the keys
    // and the people's `id`; nextId follows. The table rewrites what refers to people.
    RemapTable renumber();
    // A member list after the people were renumbered: its keys follow the table.
    void remapKeys(const RemapTable& table);
    // After the households were renumbered: every person's familyId follows the table.
    void remapFamilyIds(const RemapTable& table);

    uint16_t nextId = 1; // ID of the next new person

private:
    void loadEntries(Archive& ar);

    std::map<uint16_t, CPerson*> people_;
    Ownership ownership_;
};
