#pragma once

#include <cstdint>

// How a note repeats. The data file stores the number (a note's `repeat` field), so the values
// are fixed; CReminder::repeatType() and setRepeatType() are the one conversion.
enum class RepeatType : int16_t {
    Once = 0,               // does not repeat
    YearlyByDefinition = 1, // every year on the date of the followed definition (`eventId`)
    YearlyOnDate = 2,       // every year on the start's month and day
    YearlyNthWeekday = 3,   // every year on the nth weekday (weeks 1-4) of the start month
    YearlyLastWeekday = 4,  // every year on the last such weekday of the start month
    MonthlyOnDay = 5,       // every month on the start's day
    MonthlyNthWeekday = 6,  // every month on the nth weekday (weeks 1-4)
    MonthlyLastWeekday = 7, // every month on the last such weekday
    MonthlyLastDay = 8,     // on the last day of every month
    Weekly = 9,             // every week on the start's weekday
    EveryOtherWeek = 10,    // every other week on the start's weekday
};

inline constexpr int kRepeatTypeCount = 11;

// any stored value -> whether it is one of the repeat types 0-10 (a damaged file may hold others).
constexpr bool isRepeatType(int stored)
{
    return stored >= static_cast<int>(RepeatType::Once) && stored <= static_cast<int>(RepeatType::EveryOtherWeek);
}

// The monthly types, 5-8: they fall in every month from the start on.
constexpr bool isMonthlyType(RepeatType type)
{
    return type >= RepeatType::MonthlyOnDay && type <= RepeatType::MonthlyLastDay;
}

// The weekly types, 9 and 10: they fall on more than one day of a month.
constexpr bool isWeeklyType(RepeatType type)
{
    return type == RepeatType::Weekly || type == RepeatType::EveryOtherWeek;
}
