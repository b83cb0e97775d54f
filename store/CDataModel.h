#pragma once

#include "Archive.h"
#include "CEventList.h"
#include "CFamilyList.h"
#include "CPersonList.h"
#include "CReminderList.h"

#include <cstdint>
#include <vector>

// The four collections of the data file, in file order. One archive spans all four, so a
// person of the people list is stored once and the households refer back to it.
class CDataModel {
public:
    // Storing writes the four collections. Loading reads them into a new model, checks the
    // links between them and only then replaces this one: on ArchiveError the model is left
    // as it was. The tables version to store with survives a load.
    void serialize(Archive& ar);

    std::vector<uint8_t> storeToBytes();
    // Replaces the model with the one in `bytes`; throws ArchiveError as serialize does.
    void loadFromBytes(const std::vector<uint8_t>& bytes, LegacyLayout legacy = {});

    // Compaction of one collection with the rewrites that follow it elsewhere.
    void renumberPeople();     // households' entry persons and member keys, notes' people
    void renumberHouseholds(); // people's familyId
    void renumberNotes();      // series links

    CPersonList people{CPersonList::Ownership::Owning};
    CFamilyList households;
    CEventList definitions;
    CReminderList notes;

private:
    void load(Archive& ar);
    void checkLinks() const;
};
