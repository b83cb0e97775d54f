#include "CHolidayCalendar.h"

#include "CEvent.h"
#include "MovableHolidayRules.h"

#include <cstdint>

namespace {

constexpr int kMonday = 1;
constexpr int kWednesday = 3;
constexpr int kSeptember = 9;

// jdn, year -> its month and day when the day lies in that year, else kNoMonthDay.
// The arithmetic runs in 64 bits so that no year makes it overflow; a JDN outside 32 bits is no day.
MonthDay monthDayIn(int64_t jdn, int year)
{
    if (jdn <= 0 || jdn > INT32_MAX) return kNoMonthDay;
    const Date date = fromJulian(static_cast<int32_t>(jdn));
    return date.year == year ? MonthDay{date.month, date.day} : kNoMonthDay;
}

// month, day, year -> the date as given when it is a real day of that year, else kNoMonthDay.
MonthDay fixedDate(int month, int day, int year)
{
    if (!isValidDate(month, day, year)) return kNoMonthDay;
    return MonthDay{month, day};
}

// month 1-12, nth 1-5, weekday 0-6 -> that day of month; any of them out of range gives kNoMonthDay.
MonthDay nthWeekdayDate(int month, int nth, int weekday, int year)
{
    const int day = nthWeekday(month, year, weekday, nth);
    return day == -1 ? kNoMonthDay : MonthDay{month, day};
}

// month 1-12 -> the Wednesday of the last week (Sunday to Saturday) that lies wholly in the month.
MonthDay lastFullWeekWednesday(int month, int year)
{
    const int lastWednesday = nthWeekday(month, year, kWednesday, 5);
    if (lastWednesday == -1) return kNoMonthDay;
    // Its week is whole only when Thursday to Saturday still fall in the month.
    const bool weekIsWhole = daysInMonth(month, year) - lastWednesday >= 3;
    return MonthDay{month, weekIsWhole ? lastWednesday : lastWednesday - 7};
}

// The Sunday after the first Monday of September.
MonthDay sundayAfterFirstSeptemberMonday(int year)
{
    const int firstMonday = nthWeekday(kSeptember, year, kMonday, 1);
    return firstMonday == -1 ? kNoMonthDay : MonthDay{kSeptember, firstMonday + 6};
}

// month 1-12 -> the Tuesday after the first Monday of the month.
MonthDay tuesdayAfterFirstMonday(int month, int year)
{
    const int firstMonday = nthWeekday(month, year, kMonday, 1);
    return firstMonday == -1 ? kNoMonthDay : MonthDay{month, firstMonday + 1};
}

} // namespace

MonthDay CHolidayCalendar::definitionDate(const CEvent& definition, int year) const
{
    const uint16_t kind = definition.kind;
    if (!definition.hasRule()) return fixedDate(definition.month, definition.day, year);
    if ((kind & CEvent::kNthWeekday) != 0)
        return nthWeekdayDate(definition.month, definition.nth, definition.weekday, year);
    if ((kind & CEvent::kTableDate) != 0) return movableDate(definition.tableId, year);
    if ((kind & CEvent::kEasterRelative) != 0) return easterRelative(definition.day, year);
    if ((kind & CEvent::kLastFullWeekWednesday) != 0) return lastFullWeekWednesday(definition.month, year);
    if ((kind & CEvent::kSundayAfterFirstSeptemberMonday) != 0) return sundayAfterFirstSeptemberMonday(year);
    return tuesdayAfterFirstMonday(definition.month, year);
}

MonthDay CHolidayCalendar::easterRelative(int daysAfterEaster, int year) const
{
    const MonthDay easter = movableDate(kEasterTableId, year);
    if (!easter.hasDate()) return kNoMonthDay;
    return monthDayIn(int64_t{toJulian(easter.month, easter.day, year)} + daysAfterEaster, year);
}

MonthDay CHolidayCalendar::movableDate(uint16_t tableId, int year) const
{
    const MonthDay published = tables_.tableDate(tableId, year);
    return published.hasDate() ? published : movableHolidayRuleDate(tableId, year, tables_);
}
