#pragma once

// Which reminders are due on a day, and which notes fall on it. A reminder with N days of notice
// is due on each of the N days before its event; today's list also holds the events of today.
// "Today" is the process clock's (Clock.h).

#include <cstdint>
#include <vector>

class CNoteCalendar;
class CReminder;
class CReminderList;

class CReminderSchedule {
public:
    // The notes and the calendar (with its people and definitions) must outlive the schedule.
    CReminderSchedule(CReminderList& notes, const CNoteCalendar& calendar);

    // reminder, a date, whether an event on the date itself counts -> whether the reminder is
    // due that day. Suppressed notes are never due; a past event never is; a note with less
    // than one day of notice is due only on its day, and only when that day counts.
    bool IsDueOn(const CReminder& reminder, int month, int day, int year, bool countTheDay) const;

    // As IsDueOn, but the JDN of the event the reminder is due for (this month's or the next
    // month's occurrence), or 0 when it is not due.
    int32_t dueEventOn(const CReminder& reminder, int month, int day, int year, bool countTheDay) const;

    // Whether today's list (deferred reminders left out) has anything in it.
    bool AnyDueToday() const;

    // IDs of the reminders due today, events of today included, ordered by event date; equal
    // dates keep the notes list's order. Reminders deferred past today (markDate) are left out
    // unless includeDeferred.
    std::vector<uint16_t> DueToday(bool includeDeferred) const;

    // IDs of the reminders due on a date for events after it, ordered as DueToday.
    std::vector<uint16_t> DueOnDate(int month, int day, int year) const;

    // The notes that fall on a date, in the notes list's order, suppressed ones left out and
    // the catalogue's own holiday notes only when includeHolidayReminders. The list refers to
    // the notes list's notes; `remind` is not consulted.
    std::vector<CReminder*> RemindersOnDate(int month, int day, int year, bool includeHolidayReminders) const;

    // The catalogue's own holiday notes on a date, hidden ones included (the screens decide
    // what a hidden holiday shows, and the note editor offers every holiday), in the notes
    // list's order.
    std::vector<CReminder*> HolidayRemindersOnDate(int month, int day, int year) const;

    // Sets `remind` on the note and its whole series; switching off also clears their markDate.
    void SetReminderEnabled(CReminder& reminder, bool on);

private:
    // Whether a note may be in the due list of `date` at all, before its dates are looked at.
    bool mayBeDue(const CReminder& reminder, int month, int year) const;
    // dueEventOn for a due list of the date: 0 also for a note that may not be due at all, or
    // whose reminder is deferred past the date unless includeDeferred.
    int32_t listedEventOn(const CReminder& reminder, int month, int day, int year, bool countTheDay,
                          bool includeDeferred) const;
    std::vector<uint16_t> dueList(int month, int day, int year, bool countTheDay, bool includeDeferred) const;

    CReminderList& notes_;
    const CNoteCalendar& calendar_;
};
