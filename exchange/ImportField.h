#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What a column of an imported file holds. The numbers 0 to 11 are the address book's own field
// codes; the rest are the fields other programs' exports carry.
enum class ImportField : uint8_t {
    None = 0, // "NONE OF THE ABOVE": the column is ignored
    FirstName = 1,
    LastName = 2,
    Street1 = 3,
    Street2 = 4,   // after a CR LF on the street
    Apartment = 5, // after the street, once the whole line is read
    City = 6,
    State = 7,
    Zip = 8,
    Country = 9,
    Phone = 10, // the person's and the household address's
    AdditionalInfo = 11,
    Email = 12,
    Birthday = 13,
    Anniversary = 14,
    MailingName = 15,
    BirthYear = 16, // the three birth columns of some exports
    BirthMonth = 17,
    BirthDay = 18,
};

inline constexpr size_t kImportFieldCount = 19;

// Every field in the order of the mapping dialog's label list, None last.
std::span<const ImportField> importFieldsInListOrder();

// The field's label (its string resource).
std::string_view importFieldLabel(ImportField field);

// How many characters of a value the field keeps.
size_t keptCharacters(ImportField field);
