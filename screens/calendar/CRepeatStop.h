#pragma once

#include "Dates.h"
#include "RepeatType.h"

#include <cstdint>

// When a repetition stops, as the repeat settings reckon it: a stop date moved by its arrows,
// or a duration counted in the repeat type's unit. The duration's internal count c stands for
// c - 1 units after the start, so a count of 1 ends the series on its start date.
class CRepeatStop {
public:
    enum class Unit { Years, Months, Weeks };

    // The yearly types count years, the monthly ones months, the weekly ones weeks.
    static Unit unitOf(RepeatType repeatType);
    // The largest internal count for the type's unit: 100 years, 120 months or 520 weeks.
    static int maximumOf(RepeatType repeatType);
    // The string of the unit's name (5273 year, 5274 month, 5275 week).
    static int unitStringOf(RepeatType repeatType);

    // start JDN, internal count -> start plus count - 1 units; a month move keeps the day within
    // the month, and a date that lands on 29 February is moved to 28 February.
    static int32_t stopFromDuration(int32_t start, int count, RepeatType repeatType);
    // start and stop JDNs -> the internal count for the whole days between them, within 1 and
    // the type's maximum.
    static int durationFromStop(int32_t start, int32_t stop, RepeatType repeatType);

    // The stop-date arrows: stop JDN, start JDN, direction (+1 or -1) -> the moved stop date, or
    // the same date when the move would go before the start (or, for years, past kLastKnownYear). A year
    // move that lands on 29 February gives 28 February.
    static int32_t moveDay(int32_t stop, int32_t start, int direction);
    static int32_t moveMonth(int32_t stop, int32_t start, int direction);
    static int32_t moveYear(int32_t stop, int32_t start, int direction);

private:
    static Date withoutLeapDay(Date date);
    static int32_t accepted(int32_t moved, int32_t stop, int32_t start);
};
