/*
 * Enters one person together with a one-person household. It first checks that both lists still
 * have a free next ID, so nothing is allocated or added when it fails.
 */
#include "IndividualEntry.h"

#include "CFamilyList.h"
#include "CPersonList.h"

CPerson* addIndividual(CPersonList& people, CFamilyList& households, std::unique_ptr<CPerson> person, CAddress address)
{
    if (people.nextId > kLastValidId || households.nextId > kLastValidId) return nullptr;
    // A next ID that is already in use also counts as no ID left.
    if (people.lookup(people.nextId) != nullptr || households.lookup(households.nextId) != nullptr) return nullptr;
    address.phone = person->phone;
    auto household = std::make_unique<CFamily>(person->lastName + ", " + person->firstName, address, std::string(),
                                               CFamily::kIndividualHousehold, households.allocateId(), people);
    person->id = people.allocateId();
    person->familyId = household->id;
    person->flags = CPerson::kIndividual;
    // The returned pointer is what addMember gets, since person has been moved into the list.
    CPerson* entered = people.add(std::move(person));
    household->addMember(*entered);
    households.add(std::move(household));
    return entered;
}
