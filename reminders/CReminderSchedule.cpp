/*
 * Decides which reminders are due on a day and which notes fall on it, using the calendar for each
 * note's dates and the notes list to go through the notes. dueEventOn does the main work: it finds
 * this month's occurrence and the next month's first one, drops those that are missing, excluded
 * or too far ahead, and returns the JDN that the notice period covers. listedEventOn puts mayBeDue
 * and the deferral check in front of it, and dueList collects the results and sorts them by event
 * JDN. The public lists only choose EventDay and Deferred, while the two note lists ask the
 * calendar directly and ignore notice.
 */
#include "CReminderSchedule.h"

#include "CNoteCalendar.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "Clock.h"
#include "Dates.h"

#include <algorithm>
#include <utility>

namespace {

// The next month's occurrence carries a notice across a month end only this far.
constexpr int64_t kLookAheadDays = 45;

// month, day, year from the occurrence rules -> the JDN of that occurrence, or 0 when there is
// none, or when the day does not exist in that month (the 31st of a monthly note in April).
int32_t occurrenceJulian(int month, int day, int year)
{
    return isValidDate(month, day, year) ? toJulian(month, day, year) : 0;
}

} // namespace

CReminderSchedule::CReminderSchedule(CReminderList& notes, const CNoteCalendar& calendar)
    : notes_(notes), calendar_(calendar)
{
}

bool CReminderSchedule::IsDueOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay) const
{
    return dueEventOn(reminder, month, day, year, eventDay) != 0;
}

int32_t CReminderSchedule::dueEventOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay) const
{
    if (reminder.isSuppressedOrHidden() || !isValidDate(month, day, year)) {
        return 0;
    }
    // asked is 64-bit, so each difference with an occurrence's JDN below is worked out in 64 bits.
    const int64_t asked = toJulian(month, day, year);
    const int thisMonth = calendar_.monthOf(reminder, month, year, false);
    const int32_t thisEvent =
        occurrenceJulian(thisMonth, calendar_.dayInMonth(reminder, thisMonth, day, year, false), year);

    // The next month's first occurrence, so that a notice reaches across the month's end.
    const Date next = nextMonth(Date{month, 1, year});
    const int nextEventMonth = calendar_.monthOf(reminder, next.month, next.year, false);
    int32_t nextEvent =
        occurrenceJulian(nextEventMonth, calendar_.dayInMonth(reminder, next.month, 1, next.year, false), next.year);
    // The next month's occurrence is kept only from 0 to 45 days ahead, and a missing one (0)
    // gives a large negative difference, so it stays 0. Example: asked on Jan 30 with the next
    // event on Feb 1 gives 2 days ahead, so it is kept.
    if (nextEvent - asked < 0 || nextEvent - asked > kLookAheadDays) {
        nextEvent = 0;
    }

    // An occurrence counts as excluded when it is missing or the calendar excludes its day. The
    // note drops out only when both occurrences are excluded.
    const bool thisExcluded = thisEvent == 0 || calendar_.excludedOn(reminder, thisEvent);
    const bool nextExcluded = nextEvent == 0 || calendar_.excludedOn(reminder, nextEvent);
    if (thisExcluded && nextExcluded) {
        return 0;
    }
    const CNoteCalendar::YearsSince years = calendar_.yearsSinceOfNote(reminder, year);
    // A note whose year count for the asked year is known and negative is not due.
    if (years.known && years.years < 0) {
        return 0;
    }
    // noticeDays is read as a signed 16-bit value. Example: with 5 days of notice, asking 3 days
    // before the event gives ahead 3, so the note is due.
    const int notice = static_cast<int16_t>(reminder.noticeDays);
    if (!thisExcluded) {
        const int64_t ahead = thisEvent - asked;
        // An event on the asked day counts only for EventDay::Counted; otherwise it must be 1 to
        // notice days ahead. A past event, with ahead below 0, matches neither test.
        if ((eventDay == EventDay::Counted && ahead == 0) || (ahead > 0 && ahead <= notice)) {
            return thisEvent;
        }
    }
    if (!nextExcluded) {
        const int64_t ahead = nextEvent - asked;
        // This needs at least one day ahead, so an event on the asked day is only ever reported
        // through thisEvent.
        if (ahead >= 1 && ahead <= notice) {
            return nextEvent;
        }
    }
    return 0;
}

bool CReminderSchedule::mayBeDue(const CReminder& reminder, int month, int year) const
{
    // Notes whose reminder is switched off are left out before any date work.
    if (reminder.isSuppressedOrHidden() || reminder.remind == 0) {
        return false;
    }
    if (reminder.repeats()) {
        return true;
    }
    // A one-off note counts in its own year, or in December for an event in January.
    const Date start = fromJulian(static_cast<int32_t>(reminder.startDate));
    // Example: a one-off note starting on Jan 5 of the next year may be due in this year's
    // December, because month is 12 and start.year equals year + 1.
    return start.year == year || (month == 12 && start.month == 1 && start.year == year + 1);
}

int32_t CReminderSchedule::listedEventOn(const CReminder& reminder, int month, int day, int year, EventDay eventDay,
                                         Deferred deferred) const
{
    // With Deferred::LeftOut, a note that remindActiveOn rejects for the asked JDN is dropped.
    if (!mayBeDue(reminder, month, year) ||
        (deferred == Deferred::LeftOut &&
         !CReminderList::remindActiveOn(reminder, static_cast<uint32_t>(toJulian(month, day, year))))) {
        return 0;
    }
    return dueEventOn(reminder, month, day, year, eventDay);
}

std::vector<uint16_t> CReminderSchedule::dueList(int month, int day, int year, EventDay eventDay,
                                                 Deferred deferred) const
{
    std::vector<std::pair<int32_t, uint16_t>> due; // event date, note ID
    for (const auto& [id, note] : notes_.entries()) {
        const int32_t event = listedEventOn(*note, month, day, year, eventDay, deferred);
        if (event != 0) {
            due.emplace_back(event, id);
        }
    }
    // The sort compares event JDNs only and is stable, so equal dates keep the order of entries().
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint16_t> ids;
    ids.reserve(due.size());
    for (const auto& entry : due) {
        ids.push_back(entry.second);
    }
    return ids;
}

bool CReminderSchedule::AnyDueToday() const
{
    const Date date = today();
    // any_of stops at the first due note instead of building the whole list.
    return std::any_of(notes_.entries().begin(), notes_.entries().end(), [&](const auto& entry) {
        return listedEventOn(*entry.second, date.month, date.day, date.year, EventDay::Counted, Deferred::LeftOut) != 0;
    });
}

std::vector<uint16_t> CReminderSchedule::DueToday(Deferred deferred) const
{
    const Date date = today();
    return dueList(date.month, date.day, date.year, EventDay::Counted, deferred);
}

std::vector<uint16_t> CReminderSchedule::DueOnDate(int month, int day, int year) const
{
    return dueList(month, day, year, EventDay::NotCounted, Deferred::Included);
}

std::vector<CReminder*> CReminderSchedule::RemindersOnDate(int month, int day, int year,
                                                           bool includeHolidayReminders) const
{
    std::vector<CReminder*> onDate;
    for (const auto& entry : notes_.entries()) {
        CReminder& note = *entry.second;
        if (note.isSuppressedOrHidden() ||
            (!includeHolidayReminders && (note.kind & CReminder::kHolidayOwnNote) != 0)) {
            continue;
        }
        // occursOn decides by the note's dates alone, so notice and remind play no part here.
        if (calendar_.occursOn(note, month, day, year)) {
            onDate.push_back(&note);
        }
    }
    return onDate;
}

std::vector<CReminder*> CReminderSchedule::HolidayRemindersOnDate(int month, int day, int year) const
{
    std::vector<CReminder*> onDate;
    for (const auto& entry : notes_.entries()) {
        CReminder& note = *entry.second;
        if ((note.kind & CReminder::kHolidayOwnNote) == 0) {
            continue;
        }
        // A holiday matches when the calendar puts it in the asked month and on the asked day.
        // Hidden notes are not filtered out.
        if (calendar_.monthOf(note, month, year, false) == month &&
            calendar_.dayInMonth(note, month, day, year, false) == day) {
            onDate.push_back(&note);
        }
    }
    return onDate;
}

void CReminderSchedule::SetReminderEnabled(CReminder& reminder, bool on)
{
    notes_.setRemind(reminder, on);
}
