/*
 * Turns a reminder into its one-line description and its notice line, looking up people and event
 * definitions in the calendar's lists. DescribeReminder uses personDateText for a birthday or
 * anniversary whose first person exists, and plainText for every other note. Both build names
 * through personName, couple and peopleList. NoticeLine picks its parts by openedAs and remind,
 * and reuses peopleList in the short style.
 */
#include "CReminderText.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CNoteCalendar.h"
#include "CPerson.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "DateText.h"
#include "TextBytes.h"
#include "TextCompare.h"

#include <string_view>

namespace {

// The texts of the descriptions and the notice line.
constexpr std::string_view kEventSeparator = " - ";
constexpr std::string_view kCoupleJoin = " & ";
constexpr std::string_view kNameJoin = ", ";
constexpr std::string_view kMoreNames = "...";
constexpr std::string_view kDaysNotice = " Days Notice";
constexpr std::string_view kDayNotice = " Day Notice";
constexpr std::string_view kNoticeFor = " for";
constexpr std::string_view kNoticeNames = ": ";
// The person-date definitions' names, for a list that has lost its definition.
constexpr std::string_view kBirthdayName = "Birthday";
constexpr std::string_view kAnniversaryName = "Anniversary";

// The section of the month screen a note was opened from (`openedAs`).
constexpr uint16_t kOpenedForNotice = 1;
constexpr uint16_t kOpenedForPeople = 2;

// Two name parts with a blank between them, or the one that is there.
std::string joinedName(std::string_view first, std::string_view second)
{
    // Example: ("Ann", "Lee") gives "Ann Lee", ("Ann", "") gives "Ann", and ("", "Lee") gives
    // "Lee".
    std::string name(first);
    if (!name.empty() && !second.empty()) {
        name += ' ';
    }
    name += second;
    return name;
}

} // namespace

CReminderText::CReminderText(const CNoteCalendar& calendar) : calendar_(calendar)
{
}

std::string CReminderText::personName(const CPerson& person, bool fullNames)
{
    // A household entry is named by its first name alone, in either style.
    if (person.isHouseholdEntry()) {
        return person.firstName;
    }
    if (fullNames) {
        return joinedName(person.firstName, person.lastName);
    }
    // The short style takes the first character of the last name, so "Ann" and "Lee" give "Ann
    // L."; an empty last name leaves only the first name, with no dot.
    const std::string_view initial = utf8Initial(person.lastName);
    return joinedName(person.firstName, initial.empty() ? std::string() : std::string(initial) + ".");
}

std::string CReminderText::couple(const CPerson& first, const CPerson& second, bool fullNames) const
{
    std::string names;
    // The short style gives "John & Mary". The full style gives "John & Mary Smith" for equal last
    // names and "John Smith & Mary Jones" for different ones.
    if (!fullNames) {
        names = first.firstName;
    } else if (TextCompare::equal(first.lastName, second.lastName)) {
        names = first.firstName;
    } else {
        names = personName(first, true);
    }
    names += kCoupleJoin;
    names += fullNames ? personName(second, true) : second.firstName;
    return names;
}

std::string CReminderText::peopleList(const CReminder& reminder, bool fullNames, int maxNames) const
{
    std::string list;
    int listed = 0;
    for (const uint16_t id : reminder.people) {
        const CPerson* person = calendar_.people().lookup(id);
        // IDs that no longer resolve are skipped and do not count toward maxNames.
        if (person == nullptr) {
            continue;
        }
        // The limit is checked only when one more existing person is left. So with maxNames 4,
        // exactly four people get no "...", while five get four names and "..."; maxNames 0 gives
        // just "...".
        if (maxNames >= 0 && listed == maxNames) {
            list += kMoreNames;
            break;
        }
        if (listed > 0) {
            list += kNameJoin;
        }
        list += personName(*person, fullNames);
        ++listed;
    }
    return list;
}

std::string CReminderText::definitionName(uint16_t definitionId) const
{
    if (const CEvent* definition = calendar_.definitions().lookup(definitionId)) {
        return definition->name;
    }
    // When the definition is missing, the birthday ID gives "Birthday" and any other ID gives
    // "Anniversary".
    return std::string(definitionId == CEvent::kBirthdayId ? kBirthdayName : kAnniversaryName);
}

// Birthday or anniversary of the note's first person (and spouse): the names, " - ", the age or
// years married reached in `year` when that year is known, and the definition's name.
std::string CReminderText::personDateText(const CReminder& reminder, const CPerson& first, int year,
                                          bool fullNames) const
{
    const bool anniversary = reminder.eventId == CEvent::kAnniversaryId;
    // A second person is used only for anniversaries; if that person cannot be found, the text
    // names the first person alone.
    const CPerson* second =
        anniversary && reminder.people.size() > 1 ? calendar_.people().lookup(reminder.people[1]) : nullptr;
    std::string text = second != nullptr ? couple(first, *second, fullNames) : personName(first, fullNames);
    text += kEventSeparator;
    using PersonDate = CNoteCalendar::PersonDate;
    const CNoteCalendar::YearsSince years =
        CNoteCalendar::yearsSince(first, anniversary ? PersonDate::Anniversary : PersonDate::Birthday, year);
    // The count is shown only when it is known and at least 1, giving something like "40th
    // Birthday"; otherwise only "Birthday" follows the separator.
    if (years.known && years.years >= 1) {
        text += ordinal(years.years);
        text += ' ';
    }
    text += definitionName(reminder.eventId);
    return text;
}

std::string CReminderText::plainText(const CReminder& reminder, bool fullNames, int maxNames) const
{
    std::string text = reminder.subject;
    // A catalogue holiday shows its definition's name instead of the subject when the definition
    // is found.
    if (reminder.isCatalogueHoliday()) {
        if (const CEvent* holiday = calendar_.definitions().lookup(reminder.eventId)) {
            text = holiday->name;
        }
    }
    const std::string names = peopleList(reminder, fullNames, maxNames);
    if (!names.empty()) {
        // Example: "Lunch (Ann L., Bob K.)"; a note without listed people keeps its bare subject.
        text += " (" + names + ")";
    }
    return text;
}

std::string CReminderText::DescribeReminder(const CReminder& reminder, int month, int /*day*/, int year, bool fullNames,
                                            int maxNames) const
{
    // first is null for notes that are not person dates, for notes without people, and when the
    // first person is unknown; all of these go to plainText.
    const CPerson* first = reminder.isBirthdayOrAnniversary() && !reminder.people.empty()
                               ? calendar_.people().lookup(reminder.people[0])
                               : nullptr;
    if (first == nullptr) {
        return plainText(reminder, fullNames, maxNames);
    }
    // A January event described from December is next year's.
    const bool nextYear = month == 12 && calendar_.monthOf(reminder, month, year, true) == 1;
    return personDateText(reminder, *first, nextYear ? year + 1 : year, fullNames);
}

std::string CReminderText::noticeDaysText(int days)
{
    // Example: 1 gives "1 Day Notice" and 0 gives "0 Days Notice".
    return numberText(days) + std::string(days == 1 ? kDayNotice : kDaysNotice);
}

CReminderText::Notice CReminderText::NoticeLine(const CReminder& reminder) const
{
    Notice line;
    const bool forPeople = !reminder.isBirthdayOrAnniversary() && !reminder.people.empty();
    // openedAs 2 shows names only for notes that have people and are not person dates. openedAs 1
    // needs remind to be on. Any other value leaves both parts empty.
    if (reminder.openedAs == kOpenedForPeople && forPeople) {
        line.names = peopleList(reminder, false, -1);
    } else if (reminder.openedAs == kOpenedForNotice && reminder.remind != 0) {
        line.notice = noticeDaysText(static_cast<int16_t>(reminder.noticeDays));
        if (forPeople) {
            line.notice += kNoticeFor;
            line.notice += kNoticeNames;
            line.names = peopleList(reminder, false, -1);
        }
    }
    return line;
}
