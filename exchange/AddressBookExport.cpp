/*
 * Builds the address-book export as CSV text: a header row of twelve label strings, then one row
 * per person who is not a household entry, in the order the person list yields them. Each row's
 * address comes from the person's household. writePerson writes twelve fields in the header's
 * order and ends the record, and both dates go through writeDate.
 */
#include "AddressBookExport.h"

#include "CCsvWriter.h"
#include "CFamilyList.h"
#include "CPersonList.h"
#include "CoreStrings.h"
#include "DateText.h"

#include <array>

namespace {

constexpr std::array kColumnLabels = {5252, 5250, 5254, 5251, 5256, 5257, 5258, 5259, 5260, 5150, 5151, 5253};
constexpr int kBirthPrefix = 5148;
constexpr int kAnniversaryPrefix = 5149;
constexpr std::string_view kLineBreak = "\r\n";

void writeDate(CCsvWriter& writer, int prefixId, uint32_t jdn)
{
    // A JDN of 0 means no date, so the field is left empty instead of holding a prefix with no
    // date text.
    if (jdn == 0) {
        writer.plain("");
        return;
    }
    writer.quoted(std::string(coreString(prefixId)) + personDateText(static_cast<int32_t>(jdn), true));
}

void writePerson(CCsvWriter& writer, const CPerson& person, const CAddress& address)
{
    // The street is split at its first CR LF, so "12 Main St\r\nApt 4" gives "12 Main St" and "Apt
    // 4". With no break, npos makes the first substr the whole street and leaves the second field
    // empty.
    const size_t lineBreak = address.street.find(kLineBreak);
    const std::string_view street = address.street;
    writer.quoted(person.lastName);
    writer.quoted(person.firstName);
    writer.quoted(street.substr(0, lineBreak));
    writer.quoted(lineBreak == std::string::npos ? std::string_view() : street.substr(lineBreak + kLineBreak.size()));
    writer.quoted(address.city);
    writer.quoted(address.state);
    writer.quoted(address.zip);
    writer.quoted(address.country);
    writer.quoted(person.phone);
    writeDate(writer, kBirthPrefix, person.birthday);
    writeDate(writer, kAnniversaryPrefix, person.anniversary);
    writer.quoted(person.additionalInfo);
    writer.endRecord();
}

} // namespace

bool hasPeopleToExport(const CPersonList& people)
{
    for (const auto& [id, person] : people.entries()) {
        if (!person->isHouseholdEntry()) return true;
    }
    return false;
}

std::string exportAddressBook(const CPersonList& people, const CFamilyList& households)
{
    CCsvWriter writer;
    for (const int label : kColumnLabels) writer.plain(coreString(label));
    writer.endRecord();
    const CAddress noAddress;
    for (const auto& [id, person] : people.entries()) {
        if (person->isHouseholdEntry()) continue;
        // A person whose household is not found still gets a row, with every address field empty.
        const CFamily* household = households.lookup(person->familyId);
        writePerson(writer, *person, household != nullptr ? household->address : noAddress);
    }
    return writer.bytes();
}
