/*
 * Reads and writes the data file's four collections through one Archive, and renumbers a
 * collection while rewriting the IDs that other collections hold for it. Storing writes people,
 * households, definitions and notes in that order. Loading goes through load, which reads into a
 * separate model, checks the household links with checkLinks and swaps the result in only after
 * every read and check has passed. storeToBytes and loadFromBytes wrap serialize around a memory
 * sink or source, and the legacy layout has to be on the archive before serialize reads any
 * record.
 */
#include "CDataModel.h"

#include "ByteStreams.h"

#include <set>
#include <utility>

void CDataModel::serialize(Archive& ar)
{
    if (ar.isLoading()) {
        load(ar);
        return;
    }
    people.serialize(ar);
    households.serialize(ar);
    definitions.serialize(ar);
    notes.serialize(ar);
}

void CDataModel::load(Archive& ar)
{
    // Reading into a fresh model means an ArchiveError thrown by any read or check below leaves
    // this model's collections as they were.
    CDataModel loaded;
    loaded.people.serialize(ar);
    loaded.households.serialize(ar);
    loaded.definitions.serialize(ar);
    loaded.notes.serialize(ar);
    loaded.checkLinks();
    // The loaded list carries the version read from the file, but the version of the tables now in
    // memory is kept so that the next store writes it.
    loaded.definitions.currentTablesVersion = definitions.currentTablesVersion;
    std::swap(people, loaded.people);
    std::swap(households, loaded.households);
    std::swap(definitions, loaded.definitions);
    std::swap(notes, loaded.notes);
}

// A household refers to people it does not own: each must be the people list's own object
// under the same key, and in one household only, or deleting one could leave another holding
// a freed person. A household's entry person must exist.
void CDataModel::checkLinks() const
{
    // Holds every person pointer met so far across all households; a failed insert means the same
    // person sits in two households.
    std::set<const CPerson*> seen;
    for (const auto& [familyId, family] : households.entries()) {
        for (const auto& [personId, person] : family->members.entries()) {
            // Compares pointers, not only keys: the member must be the very object that the people
            // list holds under that key.
            if (people.lookup(personId) != person) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a household member outside the people list");
            }
            if (!seen.insert(person).second) {
                throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a person in two households");
            }
        }
        if (family->entryPersonId != kNoId && people.lookup(family->entryPersonId) == nullptr) {
            throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing household entry person");
        }
    }
}

std::vector<uint8_t> CDataModel::storeToBytes()
{
    MemorySink sink;
    {
        // The inner scope ends the archive after its flush and before the sink's bytes are taken.
        Archive ar(sink);
        serialize(ar);
        ar.flush();
    }
    return sink.takeBytes();
}

void CDataModel::loadFromBytes(const std::vector<uint8_t>& bytes, LegacyLayout legacy)
{
    MemorySource source(bytes);
    Archive ar(source);
    // Set before serialize so the records read during the load see the legacy layout.
    ar.legacy = legacy;
    serialize(ar);
}

void CDataModel::renumberPeople()
{
    // People are compacted first; households and notes refer to people by ID, so both then apply
    // the same table.
    const RemapTable table = people.renumber();
    households.remapPeople(table);
    notes.remapPeople(table);
}

void CDataModel::renumberHouseholds()
{
    const RemapTable table = households.renumber();
    people.remapFamilyIds(table);
}

void CDataModel::renumberNotes()
{
    notes.renumber();
}
