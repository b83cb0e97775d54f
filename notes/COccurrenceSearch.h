#pragma once

#include <cstdint>

class CNoteCalendar;
class CReminder;

// The dates of one note next to a given date, found with the calendar's own rule so that the
// series edits split a note exactly where the calendar shows it.
class COccurrenceSearch {
public:
    // Days searched on either side: the eight years between two leap days around 2100, so a
    // note on 29 February still finds its neighbours.
    static constexpr int32_t kReach = 9 * 366;

    // The calendar must outlive the search.
    explicit COccurrenceSearch(const CNoteCalendar& calendar);

    // note, JDN -> whether the note falls on that day (within its own start and end).
    bool fallsOn(const CReminder& note, int32_t day) const;

    // note, JDN -> the note's last date before `day` / first date after it, within the note's
    // own start and end and kReach days; 0 when there is none.
    int32_t previous(const CReminder& note, int32_t day) const;
    int32_t next(const CReminder& note, int32_t day) const;

private:
    const CNoteCalendar& calendar_;
};
