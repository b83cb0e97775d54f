#pragma once

#include "CAddress.h"
#include "CPersonList.h"
#include "Record.h"
#include "RecordIds.h"

#include <cstdint>
#include <string>

// The outcome of CFamily::addMember.
enum class AddMemberResult {
    Added,
    FamilyFull, // already 26 entries: the screens say message 5270
    IdInUse,    // a member with that person ID is there already
};

// A household: a real family sharing one address, or the one-person household of an
// individual. Its members are the people list's own objects; the household never deletes them.
class CFamily : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    // Bits of `flags`.
    static constexpr uint16_t kIndividualHousehold = 0x0400;
    static constexpr uint16_t kRealFamily = 0x0800;
    // A family holds at most 25 members besides its household entry.
    static constexpr size_t kMaxEntries = 26;

    CFamily() = default;
    // A new household. With kRealFamily it also creates its household entry person (ID from
    // people.nextId), puts it in the people list and among the members; should a damaged list
    // already hold that ID, the family is left without an entry person (entryPersonId 0xFFFF).
    CFamily(std::string familyName, const CAddress& postalAddress, std::string info, uint16_t householdFlags,
            uint16_t householdId, CPersonList& people);

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    bool isRealFamily() const { return (flags & kRealFamily) != 0; }

    // ID of the first member (in ID order) that is not the household entry, or 0xFFFF.
    uint16_t firstRealMemberId() const;
    AddMemberResult addMember(CPerson& person);
    // False when no member has that ID. Never deletes the person.
    bool removeMember(uint16_t personId);

    std::string name;               // family name; for an individual "Last, First"
    uint16_t id = kNoId;            // key in CFamilyList
    uint16_t entryPersonId = kNoId; // household entry person of a real family; 0xFFFF none
    uint16_t flags = 0;             // kIndividualHousehold or kRealFamily
    std::string additionalInfo;
    CAddress address;                                       // stored in place
    CPersonList members{CPersonList::Ownership::Referring}; // stored in place
};
