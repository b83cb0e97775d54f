#pragma once

class CEvent;

// A month and day of some year; -1 in both when there is no such date.
struct MonthDay {
    int month;  // 1-12, or -1
    int day;    // 1-31, or -1
};

// Where a definition falls in a given year: the holiday catalogue answers it from the date
// rules and the movable-date tables. The store only asks.
class DefinitionDates {
public:
    virtual ~DefinitionDates() = default;
    // The date of `definition` in `year`, or {-1, -1} when it has none that year.
    virtual MonthDay dateIn(const CEvent& definition, int year) const = 0;
};
