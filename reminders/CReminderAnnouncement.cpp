/*
 * Builds the reminder window's text for one due reminder. eventDay asks the calendar for the
 * event's month, then for its day in that month, and moves the year forward for a January event
 * seen in December. Announce turns that date into a heading, then adds the describer's one-line
 * text and the note's message, with a blank line between the parts.
 */
#include "CReminderAnnouncement.h"

#include "CNoteCalendar.h"
#include "CReminder.h"
#include "CReminderText.h"
#include "DateText.h"

#include <string_view>

namespace {

constexpr std::string_view kDontForget = "Don't forget for ";
constexpr std::string_view kToday = "Today";
constexpr std::string_view kBlankLine = "\r\n\r\n";

} // namespace

CReminderAnnouncement::CReminderAnnouncement(const CNoteCalendar& calendar, const CReminderText& text)
    : calendar_(calendar), text_(text)
{
}

Date CReminderAnnouncement::eventDay(const CReminder& reminder, Date shown) const
{
    const int month = calendar_.monthOf(reminder, shown.month, shown.year, true);
    const int day = calendar_.dayInMonth(reminder, month, shown.day, shown.year, true);
    const bool nextYear = month == 1 && shown.month == 12;
    return Date{month, day, nextYear ? shown.year + 1 : shown.year};
}

std::string CReminderAnnouncement::Announce(const CReminder& reminder, Date shown) const
{
    const Date event = eventDay(reminder, shown);
    std::string text(kDontForget);
    // The year is left out here because eventDay has already settled it.
    if (event.month == shown.month && event.day == shown.day) {
        text += kToday;
    } else {
        text += monthName(event.month, true) + ' ' + ordinal(event.day);
    }
    text += kBlankLine;
    // Five or more people give 4, so the describer lists four names and then "..."; three people
    // give -1, which the describer reads as all of them.
    const int maxNames = static_cast<int>(reminder.people.size()) >= kManyPeople ? kNamesShown : -1;
    text += text_.DescribeReminder(reminder, shown.month, shown.day, shown.year, false, maxNames);
    text += kBlankLine;
    text += reminder.message;
    return text;
}
