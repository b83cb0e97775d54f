/*
 * Converts between a stop date and a duration count for the repeat settings, counting years,
 * months or weeks according to the repeat type's place in RepeatType's order. Dates go through
 * fromJulian and toJulian, month arithmetic clamps the day to the target month, and arrow moves
 * never put the stop before the start.
 */
#include "CRepeatStop.h"

#include <algorithm>

namespace {

constexpr int kDaysPerYear = 365;
constexpr int kDaysPerMonth = 30;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;

Date addMonths(Date date, int months)
{
    const int index = date.month - 1 + months;
    // Floor division of the zero-based month index gives the year carry: January minus one month
    // gives index -1, year -12 / 12 = -1, month 12. 31 January plus one gives month 2 with the day
    // clamped to that February's length.
    const int year = date.year + (index >= 0 ? index / kMonthsPerYear : (index - 11) / kMonthsPerYear);
    const int month = index - (year - date.year) * kMonthsPerYear + 1;
    return Date{month, std::min(date.day, daysInMonth(month, year)), year};
}

} // namespace

CRepeatStop::Unit CRepeatStop::unitOf(RepeatType repeatType)
{
    // Relies on RepeatType's declared order, with the weekly types last and the monthly ones just
    // before them.
    if (repeatType >= RepeatType::Weekly) {
        return Unit::Weeks;
    }
    return repeatType >= RepeatType::MonthlyOnDay ? Unit::Months : Unit::Years;
}

int CRepeatStop::maximumOf(RepeatType repeatType)
{
    switch (unitOf(repeatType)) {
    case Unit::Years:
        return 100;
    case Unit::Months:
        return 120;
    case Unit::Weeks:
        return 520;
    }
    return 100;
}

int CRepeatStop::unitStringOf(RepeatType repeatType)
{
    switch (unitOf(repeatType)) {
    case Unit::Years:
        return 5273;
    case Unit::Months:
        return 5274;
    case Unit::Weeks:
        return 5275;
    }
    return 5273;
}

Date CRepeatStop::withoutLeapDay(Date date)
{
    if (date.month == 2 && date.day == 29) {
        date.day = 28;
    }
    return date;
}

int32_t CRepeatStop::stopFromDuration(int32_t start, int count, RepeatType repeatType)
{
    // Counts below 1 act as 1, which gives back the start date itself.
    const int units = std::max(count, 1) - 1;
    const Date from = fromJulian(start);
    switch (unitOf(repeatType)) {
    case Unit::Years:
        return toJulian(withoutLeapDay(Date{from.month, from.day, from.year + units}));
    case Unit::Months:
        return toJulian(withoutLeapDay(addMonths(from, units)));
    case Unit::Weeks:
        return toJulian(withoutLeapDay(fromJulian(start + units * kDaysPerWeek)));
    }
    return start;
}

int CRepeatStop::durationFromStop(int32_t start, int32_t stop, RepeatType repeatType)
{
    const int days = std::max(stop - start, 0);
    int count = 1;
    switch (unitOf(repeatType)) {
    case Unit::Years:
        count = days / kDaysPerYear + 1;
        break;
    case Unit::Months:
        // Months are approximated with 365-day years and 30-day months: 400 days gives 12 + 35 /
        // 30 = 13 months, so count 14.
        count = kMonthsPerYear * (days / kDaysPerYear) + (days % kDaysPerYear) / kDaysPerMonth + 1;
        break;
    case Unit::Weeks:
        count = days / kDaysPerWeek + 1;
        break;
    }
    return std::clamp(count, 1, maximumOf(repeatType));
}

int32_t CRepeatStop::accepted(int32_t moved, int32_t stop, int32_t start)
{
    // A move before the start is refused by returning the old stop date unchanged.
    return moved < start ? stop : moved;
}

int32_t CRepeatStop::moveDay(int32_t stop, int32_t start, int direction)
{
    return accepted(stop + (direction < 0 ? -1 : 1), stop, start);
}

int32_t CRepeatStop::moveMonth(int32_t stop, int32_t start, int direction)
{
    return accepted(toJulian(addMonths(fromJulian(stop), direction < 0 ? -1 : 1)), stop, start);
}

int32_t CRepeatStop::moveYear(int32_t stop, int32_t start, int direction)
{
    const Date date = fromJulian(stop);
    // A forward year move stops at kLastKnownYear and returns the date unmoved.
    if (direction > 0 && date.year >= kLastKnownYear) {
        return stop;
    }
    const Date moved = withoutLeapDay(Date{date.month, date.day, date.year + (direction < 0 ? -1 : 1)});
    return accepted(toJulian(moved), stop, start);
}
