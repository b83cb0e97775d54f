#include "CFamilyList.h"

#include "Archive.h"
#include "CPersonList.h"
#include "TextCompare.h"

#include <algorithm>
#include <utility>

const RecordClass CFamilyList::kClass{"CFamilyList", 100, false,
                                      []() -> CRecord* { return new CFamilyList(); }};

std::vector<uint16_t> CFamilyList::ids() const {
    std::vector<uint16_t> keys;
    keys.reserve(families_.size());
    for (const auto& entry : families_) keys.push_back(entry.first);
    return keys;
}

CFamily* CFamilyList::lookup(uint16_t id) const {
    const auto it = families_.find(id);
    return it == families_.end() ? nullptr : it->second.get();
}

CFamily* CFamilyList::add(std::unique_ptr<CFamily> family) {
    if (!family) return nullptr;
    const uint16_t key = family->id;
    const auto [it, added] = families_.try_emplace(key, std::move(family));
    return added ? it->second.get() : nullptr;
}

void CFamilyList::removeFamily(uint16_t id, CPersonList& people) {
    const auto it = families_.find(id);
    if (it == families_.end()) return;
    CFamily& family = *it->second;
    for (const uint16_t personId : family.members.ids()) {
        const CPerson* person = family.members.lookup(personId);
        family.removeMember(personId);
        forgetMember(*person);
        if (people.lookup(personId) == person) people.remove(personId, true);
    }
    families_.erase(it);
}

// No other household may keep pointing at a person about to be deleted.
void CFamilyList::forgetMember(const CPerson& person) {
    for (auto& entry : families_) {
        CPersonList& members = entry.second->members;
        for (const uint16_t key : members.ids()) {
            if (members.lookup(key) == &person) members.remove(key, false);
        }
    }
}

std::vector<uint16_t> CFamilyList::sortedIds() const {
    std::vector<const CFamily*> rows;
    rows.reserve(families_.size());
    for (const auto& entry : families_) rows.push_back(entry.second.get());
    std::stable_sort(rows.begin(), rows.end(), [](const CFamily* a, const CFamily* b) {
        return TextCompare::less(a->name, b->name);
    });
    std::vector<uint16_t> sorted;
    sorted.reserve(rows.size());
    for (const CFamily* family : rows) sorted.push_back(family->id);
    return sorted;
}

size_t CFamilyList::countFamilies() const {
    return static_cast<size_t>(std::count_if(families_.begin(), families_.end(), [](const auto& entry) {
        return entry.second->isRealFamily();
    }));
}

void CFamilyList::fillNameList(NameListSink& list, const CPersonList& people) const {
    list.clear();
    if (families_.empty()) {
        list.addItem("dummystring", kNoId);
        return;
    }
    for (const uint16_t familyId : sortedIds()) {
        const CFamily& family = *lookup(familyId);
        if (family.isRealFamily() && people.lookup(family.entryPersonId) != nullptr) {
            list.addItem(family.name, family.entryPersonId);
        }
        for (const auto& [personId, person] : family.members.entries()) {
            if (person->isHouseholdEntry()) continue;
            list.addItem(CPersonList::displayName(*person, true), personId);
        }
    }
}

RemapTable CFamilyList::renumber() {
    RemapTable table(ids());
    std::map<uint16_t, std::unique_ptr<CFamily>> renumbered;
    for (auto& [oldId, family] : families_) {
        family->id = table.map(oldId);
        const uint16_t key = family->id;
        renumbered.try_emplace(key, std::move(family));
    }
    families_ = std::move(renumbered);
    nextId = table.nextId();
    return table;
}

void CFamilyList::remapPeople(const RemapTable& table) {
    for (auto& entry : families_) {
        CFamily& family = *entry.second;
        if (family.entryPersonId != kNoId) family.entryPersonId = table.map(family.entryPersonId);
        family.members.remapKeys(table);
    }
}

void CFamilyList::serialize(Archive& ar) {
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(families_.size()));
        for (const auto& [id, family] : families_) {
            ar.writeWord(id);
            ar.writeObject(family.get());
        }
    } else {
        families_.clear();
        const uint32_t count = ar.readCount(4);  // a WORD key and a reference of at least a WORD
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t key = ar.readWord();
            std::unique_ptr<CFamily> family = ar.readOwnedObjectOf<CFamily>();
            if (!family) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing household");
            if (!families_.try_emplace(key, std::move(family)).second) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "household key stored twice");
            }
        }
    }
    ar.field(nextId);
}
