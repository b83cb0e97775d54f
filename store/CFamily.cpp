/*
 * Creates, stores and edits a household. The constructor creates a real family's entry person in
 * the caller's people list and then refers to it from members. Membership changes go through
 * members, which refers to people and never deletes them. The address and the member list are
 * stored in place after the household's own fields.
 */
#include "CFamily.h"

#include "Archive.h"

#include <utility>

const RecordClass CFamily::kClass{"CFamily", 100, false, []() -> CRecord* { return new CFamily(); }};

CFamily::CFamily(std::string familyName, const CAddress& postalAddress, std::string info, uint16_t householdFlags,
                 uint16_t householdId, CPersonList& people)
    : name(std::move(familyName)), id(householdId), flags(householdFlags), additionalInfo(std::move(info)),
      address(postalAddress)
{
    // An individual household gets no entry person, so entryPersonId stays 0xFFFF.
    if (!isRealFamily()) return;
    auto entry = std::make_unique<CPerson>(name, name, address.phone, additionalInfo, CPerson::kHouseholdEntry, id,
                                           people.allocateId());
    CPerson* added = people.add(std::move(entry));
    // A null result means the people list already held that ID; the family then keeps no entry
    // person.
    if (added == nullptr) return;
    members.add(*added);
    entryPersonId = added->id;
}

void CFamily::serialize(Archive& ar)
{
    ar.field(name);
    ar.field(id);
    ar.field(entryPersonId);
    ar.field(flags);
    ar.field(additionalInfo);
    address.serialize(ar);
    members.serialize(ar);
}

uint16_t CFamily::firstRealMemberId() const
{
    // members iterates in ID order, so this returns the lowest ID that is not the household entry.
    for (const auto& [personId, person] : members.entries()) {
        if (!person->isHouseholdEntry()) return personId;
    }
    return kNoId;
}

AddMemberResult CFamily::addMember(CPerson& person)
{
    // The limit counts the entry person as well: with 26 entries present, any further member is
    // refused before its ID is checked.
    if (members.size() >= kMaxEntries) return AddMemberResult::FamilyFull;
    return members.add(person) ? AddMemberResult::Added : AddMemberResult::IdInUse;
}

bool CFamily::removeMember(uint16_t personId)
{
    if (members.lookup(personId) == nullptr) return false;
    // The false argument leaves the person in being, since the household does not own its members.
    members.remove(personId, false);
    return true;
}
