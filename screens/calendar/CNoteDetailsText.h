#pragma once

#include "Dates.h"

#include <string>

class CPlannerContext;
class CReminder;

// The full text of a note picked in the Details list, as the Details note shows it: the event's
// date, the note's title, its message, its notice line and how it repeats.
class CNoteDetailsText {
public:
    // note picked from section 1 (Events) or 2 (Reminders) of the Details list of the date ->
    // its text, paragraphs separated by blank lines. The event is the date itself for an event
    // and the event the reminder is due for for a reminder.
    static std::string compose(const CPlannerContext& context, const CReminder& note, int section, int month, int day,
                               int year);

    // The event's date as the text opens with it and the note page heads it: "NOVEMBER 25, 2004".
    static std::string eventHeading(const Date& event);
};
