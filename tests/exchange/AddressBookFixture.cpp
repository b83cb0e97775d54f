/*
 * Builds address book entries the way the program enters them. personOf turns an Entry into a
 * CPerson, sending both dates through toJulian. individual hands that person to addIndividual with
 * a Springfield address. family makes a real family household in Shelbyville and gives each member
 * fresh ids, the household's id and the family-member flag before the member joins it.
 */
#include "AddressBookFixture.h"

#include "IndividualEntry.h"

std::unique_ptr<CPerson> personOf(const AddressBookFixture::Entry& entry)
{
    auto person = std::make_unique<CPerson>();
    person->firstName = entry.first;
    person->lastName = entry.last;
    person->birthday = static_cast<uint32_t>(toJulian(entry.birthday));
    person->anniversary = static_cast<uint32_t>(toJulian(entry.anniversary));
    person->email = entry.email;
    return person;
}

CPerson& AddressBookFixture::individual(const Entry& entry, const std::string& street)
{
    CAddress address;
    address.street = street;
    address.city = "Springfield";
    return *addIndividual(model.people, model.households, personOf(entry), address);
}

CFamily& AddressBookFixture::family(const std::string& name, const std::string& street,
                                    std::initializer_list<Entry> members)
{
    CAddress address;
    address.street = street;
    address.city = "Shelbyville";
    // The household id is allocated before the household is added, so members built below can
    // point at it.
    auto household = std::make_unique<CFamily>(name, address, std::string(), CFamily::kRealFamily,
                                               model.households.allocateId(), model.people);
    for (const Entry& entry : members) {
        auto person = personOf(entry);
        // Each member gets its id and familyId before model.people takes ownership.
        person->id = model.people.allocateId();
        person->familyId = household->id;
        person->flags = CPerson::kFamilyMember;
        // addMember gets the reference returned by add, so the member lives in model.people and
        // the household only refers to it.
        household->addMember(*model.people.add(std::move(person)));
    }
    return *model.households.add(std::move(household));
}
