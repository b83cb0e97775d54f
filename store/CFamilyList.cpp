/*
 * Owns the households in an ID-keyed map and keeps the household side consistent when people are
 * deleted or renumbered. removeFamily takes each member out of its household, then out of every
 * other household through forgetMember, and only after that deletes it from the people list.
 * Name-ordered output comes from sortedIds. renumber returns a table that the caller applies to
 * people's familyId, and remapPeople applies a people table to entry IDs and member keys.
 */
#include "CFamilyList.h"

#include "Archive.h"
#include "CPersonList.h"
#include "TextCompare.h"

#include <algorithm>

const RecordClass CFamilyList::kClass{"CFamilyList", 100, false, []() -> CRecord* { return new CFamilyList(); }};

void CFamilyList::removeFamily(uint16_t id, CPersonList& people)
{
    CFamily* family = lookup(id);
    if (family == nullptr) return;
    for (const uint16_t personId : family->members.ids()) {
        // The pointer is read before removeMember so it can still be matched against other
        // households and the people list.
        const CPerson* person = family->members.lookup(personId);
        family->removeMember(personId);
        forgetMember(*person);
        // Deletes only when the people list holds this exact object under that ID; otherwise the
        // person is dropped from the households and nothing is freed.
        if (people.lookup(personId) == person) people.remove(personId, true);
    }
    families_.remove(id);
}

// No other household may keep pointing at a person about to be deleted.
void CFamilyList::forgetMember(const CPerson& person)
{
    for (const auto& entry : families_.entries()) {
        CPersonList& members = entry.second->members;
        for (const uint16_t key : members.ids()) {
            // Matches by address, so the same person held under a different key in another
            // household is found as well.
            if (members.lookup(key) == &person) members.remove(key, false);
        }
    }
}

std::vector<uint16_t> CFamilyList::sortedIds() const
{
    std::vector<const CFamily*> rows;
    rows.reserve(families_.size());
    for (const auto& entry : families_.entries()) rows.push_back(entry.second.get());
    // The map yields ascending IDs, and stable_sort keeps that order among equal names.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CFamily* a, const CFamily* b) { return TextCompare::less(a->name, b->name); });
    std::vector<uint16_t> sorted;
    sorted.reserve(rows.size());
    for (const CFamily* family : rows) sorted.push_back(family->id);
    return sorted;
}

size_t CFamilyList::countFamilies() const
{
    return static_cast<size_t>(std::count_if(entries().begin(), entries().end(),
                                             [](const auto& entry) { return entry.second->isRealFamily(); }));
}

void CFamilyList::fillNameList(NameListSink& list, const CPersonList& people) const
{
    list.clear();
    if (entries().empty()) {
        // The placeholder line carries kNoId as its item data.
        list.addItem("dummystring", kNoId);
        return;
    }
    for (const uint16_t familyId : sortedIds()) {
        const CFamily& family = *lookup(familyId);
        // A family's entry person is listed only while the people list still holds it.
        if (family.isRealFamily() && people.lookup(family.entryPersonId) != nullptr) {
            list.addItem(family.name, family.entryPersonId);
        }
        for (const auto& [personId, person] : family.members.entries()) {
            // Entry persons are skipped here because the family line above already stands for
            // them.
            if (person->isHouseholdEntry()) continue;
            list.addItem(CPersonList::displayName(*person, true), personId);
        }
    }
}

RemapTable CFamilyList::renumber()
{
    const RemapTable table = families_.renumber();
    // allocateId continues from the table's next ID after compaction.
    nextId = table.nextId();
    return table;
}

void CFamilyList::remapPeople(const RemapTable& table)
{
    for (const auto& entry : families_.entries()) {
        CFamily& family = *entry.second;
        // 0xFFFF is left alone so a family without an entry person does not gain one through the
        // table.
        if (family.entryPersonId != kNoId) family.entryPersonId = table.map(family.entryPersonId);
        family.members.remapKeys(table);
    }
}

void CFamilyList::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        families_.store(ar);
    } else {
        families_.load(ar, "household");
    }
    // nextId follows the entries in both directions, so storing and loading read and write it in
    // the same place.
    ar.field(nextId);
}
