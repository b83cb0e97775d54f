#pragma once

#include <array>

class CNoteCalendar;
class CReminder;
class CReminderList;

// The marks of each day of a month: a reminder falls due that day, a birthday or a wedding
// anniversary falls on it. A day carries the reminder mark exactly when the month screen's
// Reminders section lists something for it, and a birthday or anniversary mark exactly when the
// day's lines hold such an entry.
class CDayFlags {
public:
    static constexpr int kMaxDays = 31;

    // Every note of the list, for month 1-12 of year. Hot path: runs at every month change over
    // the whole notes list, so each note is dated a handful of times, never once per day.
    void compute(const CReminderList& notes, const CNoteCalendar& calendar, int month, int year);
    void clear();

    // day 1-31 -> the mark; false for any other day.
    bool reminder(int day) const { return flag(reminder_, day); }
    bool birthday(int day) const { return flag(birthday_, day); }
    bool anniversary(int day) const { return flag(anniversary_, day); }

private:
    using Days = std::array<bool, kMaxDays>;

    static bool flag(const Days& days, int day) { return day >= 1 && day <= kMaxDays && days[day - 1]; }
    void markPersonDate(const CReminder& note, const CNoteCalendar& calendar, int month, int year);
    void markNotice(const CReminder& note, const CNoteCalendar& calendar, int month, int year);
    // Marks the days of the month from `notice` days before the event (a JDN) to the day before it.
    void markBefore(int event, int notice, int firstOfMonth, int lastDay, int maxAhead);

    Days reminder_{};
    Days birthday_{};
    Days anniversary_{};
};
