#include "CDayFlags.h"

#include "CEvent.h"
#include "CNoteCalendar.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "Dates.h"

#include <algorithm>
#include <limits>

namespace {

// The next month's occurrence carries a notice across the month's end only this far, as in the
// due lists.
constexpr int kLookAheadDays = 45;

// Whether the note may be in a due list of this month at all: it reminds, and a one-off note
// only in its own year, or in December for its event in January.
bool mayBeDue(const CReminder& note, int month, int year)
{
    if (note.remind == 0) {
        return false;
    }
    if (note.repeats()) {
        return true;
    }
    const Date start = fromJulian(static_cast<int32_t>(note.startDate));
    return start.year == year || (month == 12 && start.month == 1 && start.year == year + 1);
}

// month, day, year from the occurrence rules -> the JDN of the occurrence, or 0 when there is
// none or the day does not exist in that month.
int occurrence(int month, int day, int year)
{
    const bool isDate = month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, year);
    return isDate ? toJulian(month, day, year) : 0;
}

} // namespace

void CDayFlags::clear()
{
    reminder_ = {};
    birthday_ = {};
    anniversary_ = {};
}

void CDayFlags::compute(const CReminderList& notes, const CNoteCalendar& calendar, int month, int year)
{
    clear();
    if (month < 1 || month > 12) {
        return;
    }
    for (const auto& entry : notes.entries()) {
        const CReminder& note = *entry.second;
        if (note.isSuppressedOrHidden()) {
            continue;
        }
        if (note.isBirthdayOrAnniversary()) {
            markPersonDate(note, calendar, month, year);
        }
        markNotice(note, calendar, month, year);
    }
}

void CDayFlags::markPersonDate(const CReminder& note, const CNoteCalendar& calendar, int month, int year)
{
    if (calendar.monthOf(note, month, year, false) != month) {
        return;
    }
    const int day = calendar.dayInMonth(note, month, 15, year, false);
    if (!calendar.occursOn(note, month, day, year)) {
        return;
    }
    Days& days = note.eventId == CEvent::kBirthdayId ? birthday_ : anniversary_;
    days[static_cast<size_t>(day - 1)] = true;
}

// The days on which the note's reminder is due, for events after the day: the notice period
// before this month's occurrence (wherever in the year it lies) and before the next month's
// first occurrence.
void CDayFlags::markNotice(const CReminder& note, const CNoteCalendar& calendar, int month, int year)
{
    const int notice = static_cast<int16_t>(note.noticeDays);
    if (notice < 1 || !mayBeDue(note, month, year)) {
        return;
    }
    const CNoteCalendar::YearsSince years = calendar.yearsSinceOfNote(note, year);
    if (years.known && years.years < 0) {
        return;
    }
    const int first = toJulian(month, 1, year);
    const int lastDay = daysInMonth(month, year);

    const Date next = nextMonth(Date{month, 1, year});
    const int nextEventMonth = calendar.monthOf(note, next.month, next.year, false);
    const int nextEvent =
        occurrence(nextEventMonth, calendar.dayInMonth(note, next.month, 1, next.year, false), next.year);
    if (nextEvent != 0 && !calendar.excludedOn(note, nextEvent)) {
        markBefore(nextEvent, notice, first, lastDay, kLookAheadDays);
    }

    const int eventMonth = calendar.monthOf(note, month, year, false);
    // Weekly notes fall on a different day depending on the day they are asked from.
    if (!note.isWeekly()) {
        const int event = occurrence(eventMonth, calendar.dayInMonth(note, eventMonth, 1, year, false), year);
        if (event != 0 && !calendar.excludedOn(note, event)) {
            markBefore(event, notice, first, lastDay, std::numeric_limits<int>::max());
        }
        return;
    }
    // A weekly note's event is its first occurrence on or after the day asked.
    for (int day = 1; day <= lastDay; ++day) {
        const int event = occurrence(eventMonth, calendar.dayInMonth(note, eventMonth, day, year, false), year);
        const int ahead = event - (first + day - 1);
        if (event != 0 && ahead >= 1 && ahead <= notice && !calendar.excludedOn(note, event)) {
            reminder_[static_cast<size_t>(day - 1)] = true;
        }
    }
}

void CDayFlags::markBefore(int event, int notice, int firstOfMonth, int lastDay, int maxAhead)
{
    const int from = std::max(firstOfMonth, event - std::min(notice, maxAhead));
    const int to = std::min(firstOfMonth + lastDay - 1, event - 1);
    for (int jdn = from; jdn <= to; ++jdn) {
        reminder_[static_cast<size_t>(jdn - firstOfMonth)] = true;
    }
}
