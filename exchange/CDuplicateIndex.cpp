/*
 * Keeps two ordered sets, one of first and last name pairs and one of e-mail addresses, both
 * ordered through TextCompare. The constructor fills them from the person list, contains checks
 * either set, and add records a newly entered person.
 */
#include "CDuplicateIndex.h"

#include "CPersonList.h"
#include "TextCompare.h"

bool CDuplicateIndex::NameLess::operator()(const Name& a, const Name& b) const
{
    const int first = TextCompare::compare(a.first, b.first);
    // Last names are compared only when the first names compare equal.
    return first != 0 ? first < 0 : TextCompare::less(a.second, b.second);
}

bool CDuplicateIndex::TextLess::operator()(const std::string& a, const std::string& b) const
{
    return TextCompare::less(a, b);
}

CDuplicateIndex::CDuplicateIndex(const CPersonList& people)
{
    for (const auto& [id, person] : people.entries()) {
        if (!person->isHouseholdEntry()) add(*person);
    }
}

bool CDuplicateIndex::contains(const CPerson& person) const
{
    if (names_.contains({person.firstName, person.lastName})) return true;
    // An empty address never matches, since add never stores one.
    return !person.email.empty() && emails_.contains(person.email);
}

void CDuplicateIndex::add(const CPerson& person)
{
    names_.emplace(person.firstName, person.lastName);
    if (!person.email.empty()) emails_.insert(person.email);
}
