#pragma once

#include <string>
#include <vector>

class CNoteCalendar;
class CPerson;
class CReminder;
class CReminderList;

// The text of one day's notes as the card program prints it into a calendar: one line per
// note that falls on the day, in the notes list's order, each ended by "\n".
class CDayTexts {
public:
    // The notes and the calendar must outlive this object.
    CDayTexts(const CReminderList& notes, const CNoteCalendar& calendar);

    // The texts of every day of month/year, day 1 first.
    std::vector<std::string> monthTexts(int month, int year) const;

    // The line of a note that falls on a day of `year` (without its "\n").
    std::string noteLine(const CReminder& note, int year) const;

private:
    std::string personDateLine(const CReminder& note, int year) const;
    std::string peopleText(const CReminder& note) const;
    static std::string shortName(const CPerson& person);

    const CReminderList& notes_;
    const CNoteCalendar& calendar_;
};
