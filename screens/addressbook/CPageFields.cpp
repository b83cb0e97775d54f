/*
 * Copies between the page editor's text fields and the records they show: showPerson and
 * showFamily fill the fields, and commitPerson and commitFamily write the trimmed texts back.
 * setup must run first, since it gives each field its limit and connects the edit watch. filling_
 * is raised while fields are filled, so only the user's edits set modified_, and both showing and
 * committing clear it. A street is kept as one string whose two lines are joined by a CRLF.
 */
#include "CPageFields.h"

#include "BookIds.h"
#include "CAddressBookPages.h"
#include "CFamily.h"
#include "CMainDialog.h"
#include "CMyEdit.h"

#include <array>
#include <string_view>
#include <utility>

namespace e = ids::book::edit;

namespace {

constexpr int kNameLimit = 40;
constexpr int kLineLimit = 80;
constexpr int kShortLimit = 20;
constexpr int kInfoLimit = 2000;

// The year field takes four characters and is the one field not watched for edits.
constexpr std::array<std::pair<int, int>, 15> kLimits{{
    {e::kFirstName, kNameLimit},
    {e::kLastName, kNameLimit},
    {e::kFamilyName, kNameLimit},
    {e::kPhone, kNameLimit},
    {e::kEmail, kLineLimit},
    {e::kMailingName, kLineLimit},
    {e::kAltMailingName, kLineLimit},
    {e::kStreet1, kLineLimit},
    {e::kStreet2, kLineLimit},
    {e::kCity, kNameLimit},
    {e::kState, kNameLimit},
    {e::kZip, kShortLimit},
    {e::kCountry, kNameLimit},
    {e::kInfo, kInfoLimit},
    {e::kYear, 4},
}};

constexpr std::string_view kLineBreak = "\r\n";

} // namespace

void CPageFields::setup()
{
    for (const auto& [id, limit] : kLimits) {
        auto* edit = screen_.controlAs<CMyEdit>(id);
        edit->setLimit(limit);
        if (id != e::kYear) {
            // modified_ stays set once an edit is made, until a show or a commit clears it;
            // changes made while filling are ignored.
            QObject::connect(edit, &QPlainTextEdit::textChanged, &screen_,
                             [this] { modified_ = modified_ || !filling_; });
        }
    }
}

QString CPageFields::text(int fieldId) const
{
    // Blanks at both ends are trimmed, so a field of spaces reads as empty.
    return screen_.controlAs<CMyEdit>(fieldId)->toPlainText().trimmed();
}

std::string CPageFields::field(int fieldId) const
{
    return text(fieldId).toStdString();
}

void CPageFields::setText(int fieldId, const std::string& text)
{
    screen_.controlAs<CMyEdit>(fieldId)->setText(QString::fromStdString(text));
}

void CPageFields::showAddress(const CFamily& page)
{
    const std::string& street = page.address.street;
    // The street is split at its first CRLF, e.g. "12 Oak St\r\nApt 3" fills the two lines with
    // "12 Oak St" and "Apt 3"; with no break the second line is empty, and any later breaks stay
    // in it.
    const size_t lineBreak = street.find(kLineBreak);
    setText(e::kStreet1, street.substr(0, lineBreak));
    setText(e::kStreet2, lineBreak == std::string::npos ? std::string() : street.substr(lineBreak + kLineBreak.size()));
    setText(e::kCity, page.address.city);
    setText(e::kState, page.address.state);
    setText(e::kZip, page.address.zip);
    setText(e::kCountry, page.address.country);
}

void CPageFields::showPerson(const CPerson& person, const CFamily& page)
{
    filling_ = true;
    setText(e::kFirstName, person.firstName);
    setText(e::kLastName, person.lastName);
    // A page that is not a real family shows an empty family name.
    setText(e::kFamilyName, page.isRealFamily() ? page.name : std::string());
    setText(e::kPhone, person.phone);
    setText(e::kEmail, person.email);
    setText(e::kMailingName, person.mailingName);
    setText(e::kAltMailingName, person.altMailingName);
    setText(e::kInfo, person.additionalInfo);
    showAddress(page);
    filling_ = false;
    // Cleared only after filling, so the shown record starts unmodified.
    modified_ = false;
}

void CPageFields::showFamily(const CFamily& family, const CPerson& entry)
{
    filling_ = true;
    setText(e::kFamilyName, family.name);
    // A family has no first or last name of its own, so both fields are blanked.
    setText(e::kFirstName, std::string());
    setText(e::kLastName, std::string());
    setText(e::kPhone, family.address.phone);
    setText(e::kEmail, entry.email);
    setText(e::kMailingName, entry.mailingName);
    setText(e::kAltMailingName, entry.altMailingName);
    setText(e::kInfo, family.additionalInfo);
    showAddress(family);
    filling_ = false;
    modified_ = false;
}

void CPageFields::commitAddress(CFamily& page)
{
    const std::string second = field(e::kStreet2);
    page.address.street = field(e::kStreet1);
    // The break is added only when a second line was typed, so a one-line street is stored with
    // none.
    if (!second.empty()) page.address.street += std::string(kLineBreak) + second;
    page.address.city = field(e::kCity);
    page.address.state = field(e::kState);
    page.address.zip = field(e::kZip);
    page.address.country = field(e::kCountry);
}

void CPageFields::commitPerson(CPerson& person, CFamily& page, bool individual)
{
    person.firstName = field(e::kFirstName);
    person.lastName = field(e::kLastName);
    person.phone = field(e::kPhone);
    person.email = field(e::kEmail);
    person.mailingName = field(e::kMailingName);
    person.additionalInfo = field(e::kInfo);
    // Only an individual's page takes its name, phone and address from the person; a member of a
    // family leaves the family page untouched.
    if (individual) {
        CAddressBookPages::nameIndividualPage(page, person);
        page.address.phone = person.phone;
        commitAddress(page);
    }
    modified_ = false;
}

void CPageFields::commitFamily(CFamily& family, CPerson& entry)
{
    family.name = field(e::kFamilyName);
    family.address.phone = field(e::kPhone);
    family.additionalInfo = field(e::kInfo);
    commitAddress(family);
    // The household entry carries the family name as both its first and last name, and copies the
    // family's phone and information.
    entry.firstName = family.name;
    entry.lastName = family.name;
    entry.phone = family.address.phone;
    entry.additionalInfo = family.additionalInfo;
    entry.email = field(e::kEmail);
    entry.mailingName = field(e::kMailingName);
    entry.altMailingName = field(e::kAltMailingName);
    modified_ = false;
}
