#pragma once

// What the reminder window says about one due reminder: for when it is ("Today" or "Jan 2nd"),
// who or what it is about, and the note's own message.

#include "Dates.h"

#include <string>

class CNoteCalendar;
class CReminder;
class CReminderText;

class CReminderAnnouncement {
public:
    // A reminder with this many people or more names only the first kNamesShown of them.
    static constexpr int kManyPeople = 5;
    static constexpr int kNamesShown = 4;

    // The calendar and the describer must outlive the announcement.
    CReminderAnnouncement(const CNoteCalendar& calendar, const CReminderText& text);

    // reminder, the day it is shown on -> "Don't forget for " and "Today" when its event falls on
    // that day, else the event's short month name and ordinal day; a blank line; its one-line
    // description (short names, four and "..." of five people or more), reached in the event's
    // year (next year's for a January event seen in December); a blank line; its message.
    // Lines end in "\r\n".
    std::string Announce(const CReminder& reminder, Date shown) const;

    // The day of the reminder's event seen from the shown day: this month's occurrence, or the
    // next one for an event in January seen in December (its year then the next).
    Date eventDay(const CReminder& reminder, Date shown) const;

private:
    const CNoteCalendar& calendar_;
    const CReminderText& text_;
};
