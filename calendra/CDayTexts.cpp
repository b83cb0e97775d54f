#include "CDayTexts.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CNoteCalendar.h"
#include "CPerson.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "DateText.h"
#include "Dates.h"
#include "TextBytes.h"

namespace {

constexpr size_t kMaxPeopleNamed = 2;

} // namespace

CDayTexts::CDayTexts(const CReminderList& notes, const CNoteCalendar& calendar) : notes_(notes), calendar_(calendar)
{
}

// Hot path of the card program's month: a note whose month is another one is asked once, not
// once per day.
std::vector<std::string> CDayTexts::monthTexts(int month, int year) const
{
    std::vector<const CReminder*> candidates;
    for (const auto& [id, note] : notes_.entries()) {
        if (!note->isSuppressedOrHidden() && calendar_.monthOf(*note, month, year, false) == month) {
            candidates.push_back(note.get());
        }
    }
    const int days = daysInMonth(month, year);
    std::vector<std::string> texts(static_cast<size_t>(days > 0 ? days : 0));
    for (int day = 1; day <= days; ++day) {
        std::string& text = texts[static_cast<size_t>(day - 1)];
        for (const CReminder* note : candidates) {
            if (!calendar_.occursOn(*note, month, day, year)) continue;
            text += noteLine(*note, year);
            text += '\n';
        }
    }
    return texts;
}

std::string CDayTexts::noteLine(const CReminder& note, int year) const
{
    if (note.isBirthdayOrAnniversary()) {
        return personDateLine(note, year);
    }
    const CEvent* definition = calendar_.definitions().lookup(note.eventId);
    const bool holiday = note.isCatalogueHoliday();
    std::string line = holiday && definition != nullptr ? definition->name : note.subject;
    if (!note.people.empty()) line += " (" + peopleText(note) + ")";
    return line;
}

// "Ann S. - 1st Birthday", "John & Mary - 10th Anniversary": names, then the years reached
// when they are known and at least one, then the definition's name.
std::string CDayTexts::personDateLine(const CReminder& note, int year) const
{
    const CPersonList& people = calendar_.people();
    const CPerson* first = note.people.empty() ? nullptr : people.lookup(note.people[0]);
    const CPerson* second = note.people.size() == 2 ? people.lookup(note.people[1]) : nullptr;
    std::string line;
    if (note.eventId == CEvent::kAnniversaryId && first != nullptr && second != nullptr) {
        line = first->firstName + " & " + second->firstName;
    } else if (first != nullptr) {
        line = shortName(*first);
    }
    line += " - ";
    const CNoteCalendar::YearsSince years = calendar_.yearsSinceOfNote(note, year);
    if (years.known && years.years > 0) line += ordinal(years.years) + " ";
    const CEvent* definition = calendar_.definitions().lookup(note.eventId);
    line += definition != nullptr ? definition->name : note.subject;
    return line;
}

// At most two of the note's people by short name (a household entry by its first name, the
// family's name), then "..." when the note concerns more.
std::string CDayTexts::peopleText(const CReminder& note) const
{
    std::string text;
    size_t named = 0;
    for (const uint16_t id : note.people) {
        if (named == kMaxPeopleNamed) break;
        const CPerson* person = calendar_.people().lookup(id);
        if (person == nullptr) continue;
        if (named > 0) text += ", ";
        text += person->isHouseholdEntry() ? person->firstName : shortName(*person);
        ++named;
    }
    if (note.people.size() > kMaxPeopleNamed) text += "...";
    return text;
}

std::string CDayTexts::shortName(const CPerson& person)
{
    return person.firstName + " " + std::string(utf8Initial(person.lastName)) + ".";
}
