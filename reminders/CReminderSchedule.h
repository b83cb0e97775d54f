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
    // Whether an event on the asked day itself makes its reminder due (today's list counts it).
    enum class EventDay { NotCounted, Counted };
    // Whether a due list holds the reminders deferred past its day (markDate).
    enum class Deferred { LeftOut, Included };

    // The notes and the calendar (with its people and definitions) must outlive the schedule.
    CReminderSchedule(CReminderList& notes, const CNoteCalendar& calendar);

    // reminder, a date, whether an event on the date itself counts -> whether the reminder is
    // due that day. Suppressed notes are never due; a past event never is; a note with less
    // than one day of notice is due only on its day, and only when that day counts.
    bool IsDueOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay) const;

    // As IsDueOn, but the JDN of the event the reminder is due for (this month's or the next
    // month's occurrence), or 0 when it is not due.
    int32_t dueEventOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay) const;

    // Whether today's list (deferred reminders left out) has anything in it.
    bool AnyDueToday() const;

    // IDs of the reminders due today, events of today included, ordered by event date; equal
    // dates keep the notes list's order. Reminders deferred past today (markDate) are left out
    // unless Deferred::Included.
    std::vector<uint16_t> DueToday(Deferred deferred) const;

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
    // whose reminder is deferred past the date unless Deferred::Included.
    int32_t listedEventOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay,
                          Deferred deferred) const;
    std::vector<uint16_t> dueList(int month, int day, int year, EventDay eventDay, Deferred deferred) const;

    CReminderList& notes_;
    const CNoteCalendar& calendar_;
};
