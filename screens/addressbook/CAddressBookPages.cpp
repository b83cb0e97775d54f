/*
 * Carries out the address book's record changes on the model's people, households and notes
 * collections. Methods that create records first check idsLeft, then add the CFamily and/or
 * CPerson records and link them with addMember. Methods that remove records take out notes first,
 * then the membership, then the record itself. None of these methods marks the data file modified.
 */
#include "CAddressBookPages.h"

#include "CDataModel.h"
#include "RecordIds.h"

#include <memory>

// True when drawing `people` ids upward from the people table's nextId, and `households` ids from
// the households table's nextId, both stay within kLastValidId. With nextId equal to kLastValidId,
// one more record fits and two do not; a count of 0 always passes for that table.
bool CAddressBookPages::idsLeft(int people, int households) const
{
    return model_.people.nextId + people - 1 <= kLastValidId &&
           model_.households.nextId + households - 1 <= kLastValidId;
}

CPerson* CAddressBookPages::addIndividual()
{
    if (!idsLeft(1, 1)) return nullptr;
    // The household is created first so that its id can be given to the person as familyId.
    CFamily* page = model_.households.add(std::make_unique<CFamily>(std::string(), CAddress(), std::string(),
                                                                    CFamily::kIndividualHousehold,
                                                                    model_.households.allocateId(), model_.people));
    if (page == nullptr) return nullptr;
    CPerson* person =
        model_.people.add(std::make_unique<CPerson>(std::string(), std::string(), std::string(), std::string(),
                                                    CPerson::kIndividual, page->id, model_.people.allocateId()));
    // When the person cannot be added, the new page is removed again, so no individual page is
    // left without its person.
    if (person == nullptr) {
        model_.households.removeFamily(page->id, model_.people);
        return nullptr;
    }
    page->addMember(*person);
    return person;
}

CFamily* CAddressBookPages::addFamily()
{
    if (!idsLeft(1, 1)) return nullptr;
    return model_.households.add(std::make_unique<CFamily>(
        std::string(), CAddress(), std::string(), CFamily::kRealFamily, model_.households.allocateId(), model_.people));
}

int CAddressBookPages::memberCount(const CFamily& family)
{
    int count = 0;
    // Skips the household entry, so kMaxMembers limits only the real members.
    for (const auto& [id, member] : family.members.entries()) {
        if (!member->isHouseholdEntry()) ++count;
    }
    return count;
}

CPerson* CAddressBookPages::addMember(CFamily& family)
{
    // Only a person id is needed here, because the family record already exists.
    if (memberCount(family) >= kMaxMembers || !idsLeft(1, 0)) return nullptr;
    CPerson* person =
        model_.people.add(std::make_unique<CPerson>(std::string(), family.name, std::string(), std::string(),
                                                    CPerson::kFamilyMember, family.id, model_.people.allocateId()));
    if (person == nullptr) return nullptr;
    family.addMember(*person);
    return person;
}

void CAddressBookPages::removePage(uint16_t pageId)
{
    const CFamily* page = model_.households.lookup(pageId);
    if (page == nullptr) return;
    // Notes naming the members are removed while the page still lists those members; the household
    // and its people are removed afterwards.
    model_.notes.removeForPeople(page->members);
    model_.households.removeFamily(pageId, model_.people);
}

void CAddressBookPages::removeMember(CFamily& family, uint16_t personId)
{
    // The order is notes, then family membership, then the person record itself.
    model_.notes.removePerson(personId);
    family.removeMember(personId);
    model_.people.remove(personId, true);
}

CFamily* CAddressBookPages::moveOutOfFamily(CFamily& family, CPerson& member)
{
    if (!idsLeft(0, 1)) return nullptr;
    // The new individual page gets the family's address.
    CFamily* page = model_.households.add(std::make_unique<CFamily>(std::string(), family.address, std::string(),
                                                                    CFamily::kIndividualHousehold,
                                                                    model_.households.allocateId(), model_.people));
    if (page == nullptr) return nullptr;
    // The member is taken out of the old family before its flags and familyId are changed to the
    // new page.
    family.removeMember(member.id);
    member.flags = CPerson::kIndividual;
    member.familyId = page->id;
    page->addMember(member);
    // For example, lastName "Smith" and firstName "Ann" give the page name "Smith, Ann".
    nameIndividualPage(*page, member);
    return page;
}

bool CAddressBookPages::changeToFamily(CFamily& page, CPerson& person)
{
    if (!idsLeft(1, 0)) return false;
    // The page's flags and name are changed before the household entry is created. The entry takes
    // page.name as both first and last name, plus the page's phone and additional info.
    // person.flags is changed whether or not the entry was added; the return value reports only
    // the add.
    page.flags = CFamily::kRealFamily;
    page.name = person.lastName;
    auto entry = std::make_unique<CPerson>(page.name, page.name, page.address.phone, page.additionalInfo,
                                           CPerson::kHouseholdEntry, page.id, model_.people.allocateId());
    entry->mailingName = person.mailingName;
    CPerson* added = model_.people.add(std::move(entry));
    if (added != nullptr) {
        page.members.add(*added);
        page.entryPersonId = added->id;
    }
    person.flags = CPerson::kFamilyMember;
    return added != nullptr;
}

void CAddressBookPages::nameIndividualPage(CFamily& page, const CPerson& person)
{
    page.name = person.lastName + ", " + person.firstName;
}

bool CAddressBookPages::moveIntoFamily(CFamily& family, CPerson& person)
{
    // Refuses when the family is full, when the person is already in it, or when the person is a
    // household entry.
    if (memberCount(family) >= kMaxMembers || person.familyId == family.id || person.isHouseholdEntry()) return false;
    if (CFamily* old = model_.households.lookup(person.familyId)) {
        old->removeMember(person.id);
        // An individual's old page is removed once its person leaves. A real family is kept, even
        // if no members remain.
        if (!old->isRealFamily()) model_.households.removeFamily(old->id, model_.people);
    }
    person.flags = CPerson::kFamilyMember;
    person.familyId = family.id;
    // True only when addMember reports Added.
    return family.addMember(person) == AddMemberResult::Added;
}
