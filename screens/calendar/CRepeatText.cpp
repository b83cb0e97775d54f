/*
 * Builds the long caption of a note's repeat rule as it applies to a given date, joining stored
 * planner strings with month, weekday and ordinal names. An empty result means the rule cannot
 * apply to that date, and the repeat settings then hide that choice.
 */
#include "CRepeatText.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CReminder.h"
#include "DateText.h"
#include "PlannerStrings.h"
#include "TextBytes.h"

namespace {

std::string text(int id)
{
    return std::string(plannerString(id));
}

// The nth weekday rules name weeks 1-4 only; the fifth is the "last" rule's.
bool inFirstFourWeeks(int day)
{
    return weekOfMonth(day) <= 4;
}

// The last such weekday of its month: in the fifth week, or in the fourth with no later one.
bool isLastWeekday(const Date& date)
{
    // No same weekday seven days later means this is the last one: the 25th of a 31-day month
    // gives 32 > 31, so it qualifies.
    return weekOfMonth(date.day) == 5 || date.day + 7 > daysInMonth(date.month, date.year);
}

std::string nthWeekday(const Date& date)
{
    return ordinal(weekOfMonth(date.day)) + " " + weekdayName(weekdayOfDate(date.month, date.day, date.year));
}

std::string weekdayOf(const Date& date)
{
    return weekdayName(weekdayOfDate(date.month, date.day, date.year));
}

} // namespace

std::string CRepeatText::longForm(const CReminder& note, const Date& eventDate, const CEventList& definitions)
{
    const Date& date = eventDate;
    // A month outside 1 to 12 or a day outside its month yields an empty caption for every type.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.month, date.year)) {
        return {};
    }
    switch (note.repeatType()) {
    case RepeatType::Once:
        return text(5219);
    case RepeatType::YearlyByDefinition: {
        const CEvent* definition = definitions.lookup(note.eventId);
        // A definition missing from the list gives an empty caption, as an impossible rule does.
        return definition == nullptr ? std::string() : text(5220) + definition->name;
    }
    case RepeatType::YearlyOnDate:
        return text(5220) + monthName(date.month, false) + " " + numberText(date.day);
    case RepeatType::YearlyNthWeekday:
        return inFirstFourWeeks(date.day) ? text(5222) + nthWeekday(date) + text(5223) + monthName(date.month, false)
                                          : std::string();
    case RepeatType::YearlyLastWeekday:
        return isLastWeekday(date) ? text(5225) + weekdayOf(date) + text(5223) + monthName(date.month, false)
                                   : std::string();
    case RepeatType::MonthlyOnDay:
        // Monthly on a day always has a caption, even for days that some months lack; passesChecks
        // warns about those instead.
        return text(5227) + ordinal(date.day);
    case RepeatType::MonthlyNthWeekday:
        return inFirstFourWeeks(date.day) ? text(5227) + nthWeekday(date) : std::string();
    case RepeatType::MonthlyLastWeekday:
        return isLastWeekday(date) ? text(5228) + weekdayOf(date) : std::string();
    case RepeatType::MonthlyLastDay:
        // The stored string ends in a blank, which would stand before the full stop after it.
        return date.day == daysInMonth(date.month, date.year) ? std::string(trimmedEnd(text(5229))) : std::string();
    case RepeatType::Weekly:
        return text(5231) + weekdayOf(date);
    case RepeatType::EveryOtherWeek:
        return text(5234) + weekdayOf(date);
    default:
        return {};
    }
}
