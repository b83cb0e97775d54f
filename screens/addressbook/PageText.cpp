/*
 * Builds the texts of an address book index line: the page name, the address on one line and the
 * phone column. appendPart trims each address part, skips it when nothing is left, and puts ", "
 * only between parts that were kept.
 */
#include "PageText.h"

#include "CFamily.h"
#include "TextBytes.h"

namespace {

constexpr std::size_t kPhoneColumnCharacters = 26;
constexpr std::size_t kPhoneKeptCharacters = 23;

void appendPart(std::string& line, std::string_view part)
{
    // A part made only of blanks is left out, so no doubled ", " appears.
    const std::string_view kept = trimmed(part);
    if (kept.empty()) return;
    if (!line.empty()) line += ", ";
    line += kept;
}

} // namespace

std::string pageDisplayName(const CFamily& page, bool longForm)
{
    if (!page.isRealFamily()) return page.name;
    std::string text = page.name + " - ";
    bool anyMember = false;
    for (const auto& [id, member] : page.members.entries()) {
        if (member->isHouseholdEntry()) continue;
        text += member->firstName;
        if (longForm && member->lastName != page.name) text += " " + member->lastName;
        text += ", ";
        anyMember = true;
    }
    // Removes the ", " after the last member. A family that has only its household entry keeps
    // "Name - ".
    if (anyMember) text.resize(text.size() - 2);
    return text;
}

std::string oneLineAddress(const CAddress& address)
{
    std::string line;
    std::string_view street = address.street;
    while (!street.empty()) {
        // Each line break in the street ends a part. "\r\n" leaves an empty part in between, which
        // appendPart skips, so "1 High St\r\nFlat 2" gives "1 High St, Flat 2".
        const std::size_t end = street.find_first_of("\r\n");
        appendPart(line, street.substr(0, end));
        street = end == std::string_view::npos ? std::string_view() : street.substr(end + 1);
    }
    for (const std::string* part : {&address.city, &address.state, &address.zip, &address.country}) {
        appendPart(line, *part);
    }
    return line;
}

std::string phoneColumnText(std::string_view phone)
{
    // A longer number becomes 23 characters plus "...", which is 26 in all, the same width as the
    // longest number kept whole.
    if (utf8Length(phone) <= kPhoneColumnCharacters) return std::string(phone);
    return std::string(utf8PrefixOfCharacters(phone, kPhoneKeptCharacters)) + "...";
}
