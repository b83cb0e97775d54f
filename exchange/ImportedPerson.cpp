/*
 * Reads one data line into a fresh person and address. Each mapped column's trimmed, shortened
 * value goes into an array indexed by field code. Those values are then copied into the person's
 * and the address's members, with the street built from three fields and the dates parsed.
 */
#include "ImportedPerson.h"

#include "FieldText.h"
#include "PersonDateParser.h"
#include "TextCodec.h"

#include <algorithm>
#include <array>

namespace {

using Values = std::array<std::string, kImportFieldCount>;

const std::string& valueOf(const Values& values, ImportField field)
{
    return values[static_cast<size_t>(field)];
}

std::string streetOf(const Values& values)
{
    std::string street = valueOf(values, ImportField::Street1);
    const std::string& second = valueOf(values, ImportField::Street2);
    if (!second.empty()) street += "\r\n" + second;
    const std::string& apartment = valueOf(values, ImportField::Apartment);
    // The apartment follows a blank, or stands alone when there is no street; street "1 Main St"
    // with apartment "4B" gives "1 Main St 4B".
    if (!apartment.empty()) street += street.empty() ? apartment : " " + apartment;
    return street;
}

// The date of a date column, or 0; `unreadable` is set for text in no known form.
uint32_t dateOf(const ParsedPersonDate& parsed, bool& unreadable)
{
    // The flag is only ever set here, never cleared, so one bad date among several keeps it true.
    if (parsed.result == PersonDateResult::Invalid) unreadable = true;
    return parsed.julian();
}

} // namespace

ImportedPerson readImportedPerson(const std::vector<std::string>& fields, const std::vector<ImportField>& mapping,
                                  int thisYear)
{
    Values values;
    // Only columns that both the line and the mapping have are read, so the other fields stay
    // empty.
    const size_t columns = std::min(fields.size(), mapping.size());
    for (size_t column = 0; column < columns; ++column) {
        const ImportField field = mapping[column];
        // When two columns map to one field, the later column's value replaces the earlier one.
        if (field == ImportField::None) continue;
        values[static_cast<size_t>(field)] =
            utf8PrefixOfCharacters(withoutBlanks(fields[column]), keptCharacters(field));
    }
    ImportedPerson imported;
    auto& person = imported.person = std::make_unique<CPerson>();
    person->firstName = valueOf(values, ImportField::FirstName);
    person->lastName = valueOf(values, ImportField::LastName);
    person->phone = valueOf(values, ImportField::Phone);
    person->additionalInfo = valueOf(values, ImportField::AdditionalInfo);
    person->email = valueOf(values, ImportField::Email);
    person->mailingName = valueOf(values, ImportField::MailingName);
    person->birthday =
        dateOf(parsePersonDate(valueOf(values, ImportField::Birthday), thisYear), imported.unreadableDate);
    // The three birth columns are consulted only when the Birthday column gave no date, including
    // when it was unreadable.
    if (person->birthday == 0) {
        person->birthday = dateOf(personDateFromParts(valueOf(values, ImportField::BirthYear),
                                                      valueOf(values, ImportField::BirthMonth),
                                                      valueOf(values, ImportField::BirthDay)),
                                  imported.unreadableDate);
    }
    person->anniversary =
        dateOf(parsePersonDate(valueOf(values, ImportField::Anniversary), thisYear), imported.unreadableDate);
    imported.address.street = streetOf(values);
    imported.address.city = valueOf(values, ImportField::City);
    imported.address.state = valueOf(values, ImportField::State);
    imported.address.zip = valueOf(values, ImportField::Zip);
    imported.address.country = valueOf(values, ImportField::Country);
    // The address takes the person's phone, as the Phone field belongs to both.
    imported.address.phone = person->phone;
    return imported;
}
