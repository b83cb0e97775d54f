#pragma once

#include "Dates.h"

#include <string>

class CEventList;
class CReminder;

// How a note's repetition reads in full ("Repeats every month on the 2nd Tuesday"), for the
// date of one of its events.
class CRepeatText {
public:
    // note, the date of an event of it, the definitions (for notes that repeat on a holiday) ->
    // the long form of its repeat description; empty when the note's repeat type cannot apply
    // to that date (the nth weekday of a fifth week, the last day of a month on another day) or
    // the type is unknown.
    static std::string longForm(const CReminder& note, const Date& eventDate, const CEventList& definitions);
};
