#pragma once

#include "Record.h"
#include "RecordIds.h"

#include <cstdint>
#include <string>

// One person of the address book: an individual, a member of a family, or the household entry
// that stands for a whole family in lists and on notes.
class CPerson : public CRecord {
public:
    static const RecordClass kClass; // schema 200, versionable: schema 100 lacks emailAlias

    // Bits of `flags`.
    static constexpr uint16_t kHouseholdEntry = 0x0200; // stands for its family
    static constexpr uint16_t kIndividual = 0x0400;
    static constexpr uint16_t kFamilyMember = 0x0800;

    CPerson() = default;
    CPerson(std::string first, std::string last, std::string phoneNumber, std::string info, uint16_t personFlags,
            uint16_t householdId, uint16_t personId);

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    bool isHouseholdEntry() const { return (flags & kHouseholdEntry) != 0; }

    std::string firstName;
    std::string lastName;
    uint16_t id = kNoId;       // key in the person maps; 0xFFFF until assigned
    uint16_t familyId = kNoId; // household (CFamily) the person belongs to; 0xFFFF none
    std::string phone;
    uint16_t flags = 0;       // kHouseholdEntry, kIndividual, kFamilyMember
    uint32_t birthday = 0;    // JDN, 0 none; a year below kFirstKnownYear: not known
    uint32_t anniversary = 0; // JDN of the wedding anniversary, 0 none; year as for birthday
    std::string additionalInfo;
    std::string mailingName;
    std::string altMailingName; // kept empty for individuals
    std::string email;
    std::string emailAlias; // absent from records stored with schema 100
};
