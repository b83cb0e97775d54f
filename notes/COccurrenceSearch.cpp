/*
 * Finds a note's nearest date before or after a day by testing each day in turn. Each Julian day
 * number becomes a month, day and year for the calendar's occursOn. Both searches return at the
 * first hit, so the date found is the nearest one.
 */
#include "COccurrenceSearch.h"

#include "CNoteCalendar.h"
#include "CReminder.h"
#include "Dates.h"

#include <algorithm>

COccurrenceSearch::COccurrenceSearch(const CNoteCalendar& calendar) : calendar_(calendar)
{
}

bool COccurrenceSearch::fallsOn(const CReminder& note, int32_t day) const
{
    if (day <= 0) {
        return false;
    }
    const Date date = fromJulian(day);
    return calendar_.occursOn(note, date.month, date.day, date.year);
}

// A day by day walk: a few thousand cheap tests at most, and the answer is by construction the
// one the month grid shows.
int32_t COccurrenceSearch::previous(const CReminder& note, int32_t day) const
{
    const int64_t start = note.startDate;
    // The bounds are worked in 64 bits, and the lower one is the latest of kReach days back, the
    // note's start and day 1; for day 1000 with start 900, days 999 down to 900 are tested.
    const int64_t from = std::max<int64_t>({int64_t{day} - kReach, start, 1});
    for (int64_t candidate = int64_t{day} - 1; candidate >= from; --candidate) {
        if (fallsOn(note, static_cast<int32_t>(candidate))) {
            return static_cast<int32_t>(candidate);
        }
    }
    return 0;
}

int32_t COccurrenceSearch::next(const CReminder& note, int32_t day) const
{
    int64_t to = int64_t{day} + kReach;
    // An end date caps the walk only for a repeating note; the INT32_MAX test keeps the cast back
    // to 32 bits in range.
    if (note.endDate != 0 && note.repeats()) {
        to = std::min<int64_t>(to, note.endDate);
    }
    for (int64_t candidate = int64_t{day} + 1; candidate <= to && candidate <= INT32_MAX; ++candidate) {
        if (fallsOn(note, static_cast<int32_t>(candidate))) {
            return static_cast<int32_t>(candidate);
        }
    }
    return 0;
}
