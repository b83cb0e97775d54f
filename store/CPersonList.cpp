/*
 * Keeps people in a std::map from 16-bit ID to raw CPerson pointer; the ownership flag fixed at
 * construction decides whether deleteAll, remove, remapKeys and loading free the objects or only
 * forget them. An owning list accepts people through the unique_ptr add and deletes them in its
 * destructor, while a referring list accepts plain references. renumber builds a RemapTable from
 * the current keys, rekeys the map and returns the table, which remapKeys and remapFamilyIds apply
 * elsewhere. serialize writes the count, key/object pairs and then nextId, and reads them back in
 * that order.
 */
#include "CPersonList.h"

#include "Archive.h"
#include "TextCompare.h"

#include <algorithm>
#include <utility>

const RecordClass CPersonList::kClass{"CPersonList", 100, false, []() -> CRecord* { return new CPersonList(); }};

CPersonList::~CPersonList()
{
    deleteAll();
}

// The moved-from map is only valid but unspecified, so clearing it makes sure an owning source's
// destructor deletes none of the people this list now holds.
CPersonList::CPersonList(CPersonList&& other) noexcept
    : CRecord(other), nextId(other.nextId), people_(std::move(other.people_)), ownership_(other.ownership_)
{
    other.people_.clear();
}

CPersonList& CPersonList::operator=(CPersonList&& other) noexcept
{
    if (this != &other) {
        // Frees this list's own people (when it owns them) before the other list's pointers
        // overwrite the map.
        deleteAll();
        people_ = std::move(other.people_);
        other.people_.clear();
        ownership_ = other.ownership_;
        nextId = other.nextId;
    }
    return *this;
}

std::vector<uint16_t> CPersonList::ids() const
{
    std::vector<uint16_t> keys;
    keys.reserve(people_.size());
    for (const auto& entry : people_) keys.push_back(entry.first);
    return keys;
}

CPerson* CPersonList::lookup(uint16_t id) const
{
    if (people_.empty()) return nullptr;
    const auto it = people_.find(id);
    return it == people_.end() ? nullptr : it->second;
}

CPerson* CPersonList::findByName(std::string_view firstName, std::string_view lastName) const
{
    for (const auto& [key, person] : people_) {
        if (TextCompare::equal(person->firstName, firstName) && TextCompare::equal(person->lastName, lastName)) {
            return person;
        }
    }
    return nullptr;
}

CPerson* CPersonList::add(std::unique_ptr<CPerson> person)
{
    // Checks run before release, so a rejected person is still held by the unique_ptr and is
    // deleted when the call returns.
    if (!owns() || !person || people_.contains(person->id)) return nullptr;
    CPerson* added = person.release();
    people_.emplace(added->id, added);
    return added;
}

bool CPersonList::add(CPerson& person)
{
    if (owns()) return false;
    // emplace never overwrites, so a taken ID leaves the existing entry and returns false.
    return people_.emplace(person.id, &person).second;
}

std::unique_ptr<CPerson> CPersonList::remove(uint16_t id, bool deleteObject)
{
    const auto it = people_.find(id);
    if (it == people_.end()) return nullptr;
    CPerson* person = it->second;
    // The entry is erased first, so a referring list forgets it; only an owning list wraps the
    // pointer, and reset deletes it, making the result nullptr unless the caller takes the person.
    people_.erase(it);
    if (!owns()) return nullptr;
    std::unique_ptr<CPerson> taken(person);
    if (deleteObject) taken.reset();
    return taken;
}

void CPersonList::deleteAll()
{
    if (owns()) {
        for (auto& entry : people_) delete entry.second;
    }
    people_.clear();
}

std::vector<uint16_t> CPersonList::sortedIds(bool byLastName) const
{
    struct Row {
        std::string key;
        uint16_t id;
    };
    std::vector<Row> rows;
    // Rows are built in map order, that is by ascending ID, and stable_sort keeps that order among
    // equal keys: IDs 3 and 7 both named "Ann" come out 3, 7.
    for (const auto& [id, person] : people_) {
        if (person->isHouseholdEntry()) continue;
        rows.push_back({byLastName ? displayName(*person, true) : person->firstName, id});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return TextCompare::less(a.key, b.key); });
    std::vector<uint16_t> sorted;
    sorted.reserve(rows.size());
    for (const Row& row : rows) sorted.push_back(row.id);
    return sorted;
}

std::string CPersonList::displayName(const CPerson& person, bool lastFirst)
{
    if (lastFirst) return person.lastName + ", " + person.firstName;
    return person.firstName + " " + person.lastName;
}

RemapTable CPersonList::renumber()
{
    // Example: keys 2, 5 and 9 become 1, 2 and 3, each person's id is rewritten to match, and
    // nextId becomes 4.
    RemapTable table(ids());
    std::map<uint16_t, CPerson*> renumbered;
    for (const auto& [oldId, person] : people_) {
        person->id = table.map(oldId);
        renumbered.emplace(person->id, person);
    }
    people_ = std::move(renumbered);
    nextId = table.nextId();
    return table;
}

void CPersonList::remapKeys(const RemapTable& table)
{
    // Keys missing from the table all map to 0xFFFF, so two such members clash and only the first
    // survives.
    std::map<uint16_t, CPerson*> remapped;
    for (const auto& [oldId, person] : people_) {
        // Only a member missing from the people list can clash here; a list that merely
        // refers loses nothing by forgetting it.
        const bool added = remapped.emplace(table.map(oldId), person).second;
        if (!added && owns()) delete person;
    }
    people_ = std::move(remapped);
}

void CPersonList::remapFamilyIds(const RemapTable& table)
{
    // kNoId is 0xFFFF, at or above the table size, so a person without a household keeps kNoId.
    for (auto& entry : people_) entry.second->familyId = table.map(entry.second->familyId);
}

void CPersonList::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(people_.size()));
        for (const auto& [id, person] : people_) {
            ar.writeWord(id);
            ar.writeObject(person);
        }
    } else {
        loadEntries(ar);
    }
    // nextId follows the entries in both directions, so the stored field order is the same on
    // writing and reading.
    ar.field(nextId);
}

void CPersonList::loadEntries(Archive& ar)
{
    // Loading replaces the entries; an owning list deletes the people it held before reading.
    deleteAll();
    const uint32_t count = ar.readCount(4); // a WORD key and a reference of at least a WORD
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t key = ar.readWord();
        if (owns()) {
            std::unique_ptr<CPerson> person = ar.readOwnedObjectOf<CPerson>();
            if (!person) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing person");
            // The duplicate check comes after reading, so on the throw the unique_ptr deletes the
            // extra person; entries already loaded stay in the map.
            if (people_.contains(key)) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "person key stored twice");
            }
            people_.emplace(key, person.release());
        } else {
            // A referring list keeps the raw pointer and never deletes it, so the object must be
            // owned elsewhere.
            CPerson* person = ar.readObjectOf<CPerson>();
            if (person == nullptr) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing family member");
            }
            if (!people_.emplace(key, person).second) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "member key stored twice");
            }
        }
    }
}
