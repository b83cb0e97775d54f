#pragma once

#include "Dates.h"

class CEvent;

// Where a definition falls in a given year: the holiday catalogue answers it from the date
// rules and the movable-date tables. The store only asks.
class DefinitionDates {
public:
    virtual ~DefinitionDates() = default;
    // The date of `definition` in `year`, or kNoMonthDay when it has none that year.
    virtual MonthDay dateIn(const CEvent& definition, int year) const = 0;
};
