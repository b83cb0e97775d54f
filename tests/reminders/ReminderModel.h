#pragma once

#include "CEventList.h"
#include "CNoteCalendar.h"
#include "CPersonList.h"
#include "CReminderList.h"
#include "CReminderSchedule.h"
#include "CReminderText.h"
#include "Dates.h"
#include "DefinitionDates.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Dates read as month/day/year in test messages.
inline void PrintTo(const Date& date, std::ostream* out)
{
    *out << date.month << '/' << date.day << '/' << date.year;
}

// Definitions of the small catalogue the reminder tests use.
inline constexpr uint16_t kIndependenceDay = 3; // 4 July every year
inline constexpr uint16_t kThanksgiving = 4;    // fourth Thursday of November
inline constexpr uint16_t kNoDefinition = 90;   // no definition has this ID

// Dates of that catalogue, by definition ID.
class TestDefinitionDates : public DefinitionDates {
public:
    MonthDay dateIn(const CEvent& definition, int year) const override;
};

// People, notes and the catalogue of one test, with the schedule and texts over them. Notes
// take their IDs from the list in the order they are added.
class ReminderModel {
public:
    ReminderModel();

    uint16_t addPerson(const std::string& first, const std::string& last, Date birthday,
                       Date anniversary = {-1, -1, -1}, uint16_t flags = CPerson::kIndividual);
    CReminder& addNote(CReminder note);
    // A birthday (eventId 1) or anniversary (eventId 2) note on the first person's date.
    CReminder& personDateNote(uint16_t eventId, std::vector<uint16_t> personIds, int16_t noticeDays);
    // A plain note of a repeat type, reminding with the notice given.
    CReminder& plainNote(int repeat, Date start, int16_t noticeDays, const std::string& subject = "Note");
    // The catalogue's own note of a holiday (kind 0x0010 plus the definition's rule bits).
    CReminder& holidayNote(uint16_t definitionId);

    // The days of [from, to] on which the note is due.
    std::vector<Date> dueDays(const CReminder& note, Date from, Date to, bool countTheDay) const;

    CEventList definitions;
    CPersonList people;
    CReminderList notes;
    TestDefinitionDates dates;
    CNoteCalendar calendar{definitions, people, dates};
    CReminderSchedule schedule{notes, calendar};
    CReminderText text{calendar};
};
