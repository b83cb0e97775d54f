/*
 * Holds one table, in the mapping dialog's list order, giving each field its label string id and
 * how many characters it keeps. The list order, the labels and the kept lengths are all read from
 * that table.
 */
#include "ImportField.h"

#include "CoreStrings.h"

#include <array>
#include <limits>

namespace {

struct FieldTraits {
    ImportField field;
    int labelId;
    size_t kept;
};

// The kept length of fields whose values are never cut, such as the date columns and the
// apartment.
constexpr size_t kAll = std::numeric_limits<size_t>::max();

constexpr std::array<FieldTraits, kImportFieldCount> kListOrder = {{
    {ImportField::FirstName, 5250, 32},
    {ImportField::LastName, 5252, 32},
    {ImportField::Street1, 5254, 128},
    {ImportField::Street2, 5251, 128},
    {ImportField::Apartment, 5255, kAll},
    {ImportField::City, 5256, 32},
    {ImportField::State, 5257, 32},
    {ImportField::Zip, 5258, 32},
    {ImportField::Country, 5259, 32},
    {ImportField::Phone, 5260, 32},
    {ImportField::AdditionalInfo, 5253, 1024},
    {ImportField::Email, 5450, 128},
    {ImportField::Birthday, 5150, kAll},
    {ImportField::Anniversary, 5151, kAll},
    {ImportField::MailingName, 5451, 64},
    {ImportField::BirthYear, 5452, kAll},
    {ImportField::BirthMonth, 5453, kAll},
    {ImportField::BirthDay, 5454, kAll},
    {ImportField::None, 5261, 0},
}};

// Built at compile time from the table, so the span handed out follows the table's order.
constexpr std::array<ImportField, kImportFieldCount> fieldsOf()
{
    std::array<ImportField, kImportFieldCount> fields{};
    for (size_t i = 0; i < kListOrder.size(); ++i) fields[i] = kListOrder[i].field;
    return fields;
}

constexpr std::array<ImportField, kImportFieldCount> kFields = fieldsOf();

const FieldTraits& traitsOf(ImportField field)
{
    for (const FieldTraits& traits : kListOrder) {
        if (traits.field == field) return traits;
    }
    // A field not in the table falls back to the last row, None's, which keeps 0 characters.
    return kListOrder.back();
}

} // namespace

std::span<const ImportField> importFieldsInListOrder()
{
    return kFields;
}

std::string_view importFieldLabel(ImportField field)
{
    return coreString(traitsOf(field).labelId);
}

size_t keptCharacters(ImportField field)
{
    return traitsOf(field).kept;
}
