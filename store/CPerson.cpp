/*
 * Stores a person's fields in a fixed order, with two variants when loading: a legacy short person
 * stops after additionalInfo, and a record whose class schema is below 200 has no emailAlias.
 * Storing always writes the full current layout.
 */
#include "CPerson.h"

#include "Archive.h"

#include <utility>

const RecordClass CPerson::kClass{"CPerson", 200, true, []() -> CRecord* { return new CPerson(); }};

CPerson::CPerson(std::string first, std::string last, std::string phoneNumber, std::string info, uint16_t personFlags,
                 uint16_t householdId, uint16_t personId)
    : firstName(std::move(first)), lastName(std::move(last)), id(personId), familyId(householdId),
      phone(std::move(phoneNumber)), flags(personFlags), additionalInfo(std::move(info))
{
}

void CPerson::serialize(Archive& ar)
{
    ar.field(firstName);
    ar.field(lastName);
    ar.field(id);
    ar.field(familyId);
    ar.field(phone);
    ar.field(flags);
    ar.field(birthday);
    ar.field(anniversary);
    ar.field(additionalInfo);
    // The older product's person ends here; what it lacks stays empty.
    const bool shortRecord = ar.isLoading() && ar.legacy.shortPerson;
    if (!shortRecord) {
        ar.field(mailingName);
        ar.field(altMailingName);
        ar.field(email);
    }
    if (ar.isStoring()) {
        ar.field(emailAlias);
        return;
    }
    // -1: loaded without a class record of its own, so in the current layout.
    const int schema = ar.objectSchema();
    // Schema 100 clears emailAlias; 200 or above, or -1, reads it.
    if (schema >= 200 || schema == -1) {
        ar.field(emailAlias);
    } else {
        emailAlias.clear();
    }
}
