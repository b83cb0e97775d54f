#pragma once

// Where a note falls: in which month of a year, on which day of a month, and whether on a given
// date at all. The month screen, the printed pages, the reminder checks and the card program's
// day texts all ask one CNoteCalendar, so they always agree.

#include "Dates.h"
#include "DefinitionDates.h"

#include <cstdint>

class CEventList;
class CPerson;
class CPersonList;
class CReminder;

class CNoteCalendar {
public:
    // Which of a person's dates yearsSince counts from.
    enum class PersonDate { Birthday, Anniversary };

    // Years from a person's date to a year; `known` is false when the date has no year (or
    // there is no date), and then `years` is 0.
    struct YearsSince {
        int years;
        bool known;
    };

    // The lists and the catalogue must outlive the calendar; it keeps references only.
    CNoteCalendar(const CEventList& definitions, const CPersonList& people, const DefinitionDates& dates);

    const CEventList& definitions() const { return definitions_; }
    const CPersonList& people() const { return people_; }

    // note, any JDN -> true when the note cannot fall on that day: before its start or after
    // its end (repeating notes), outside its start year (one-off notes), no day at all (0), or
    // a note without a usable start date or repeat type.
    bool excludedOn(const CReminder& note, int32_t jdn) const;

    // note, month 1-12, year -> the month (1-12) in which the note falls in the frame of
    // month/year, or -1. allowBefore lets yearly and monthly rules answer for years before the
    // start year; the calendar views pass false.
    int monthOf(const CReminder& note, int month, int year, bool allowBefore) const;

    // note, month 1-12, fromDay, year -> the day of `month` on which the note falls, or -1.
    // Weekly notes answer their first day on or after fromDay, or their last day in the month
    // when there is none later (callers compare). Yearly and one-off notes answer their own
    // day whatever the month: monthOf says whether it is the month.
    int dayInMonth(const CReminder& note, int month, int fromDay, int year, bool allowBefore) const;

    // note, year -> the day / month of a yearly note in that year, or -1.
    int dayInYear(const CReminder& note, int year) const;
    int monthInYear(const CReminder& note, int year) const;

    // person, date field, year (0 for the current year) -> years since the person's date.
    static YearsSince yearsSince(const CPerson& person, PersonDate field, int year);

    // The yearsSince of a birthday or anniversary note's first person, counted from the
    // person date the note follows; unknown for any other note or a missing person.
    YearsSince yearsSinceOfNote(const CReminder& note, int year) const;

    // note, a date -> whether the note falls on that date. Dates that do not exist (30
    // February, month 13) have no notes.
    bool occursOn(const CReminder& note, int month, int day, int year) const;

private:
    // The start date of a note taken apart once per question.
    struct Start {
        int32_t jdn; // startDate; 0 for a note that has no start
        Date date;
        int weekday; // 0-6
    };

    static Start startOf(const CReminder& note);
    // A start date within 31 bits, and for a note that is not a holiday note a start that is not
    // 0 and a repeat type 0-10: without them a note falls nowhere. A holiday note's dates come
    // from its definition, so its start may be 0 (no date in the definition's start year).
    static bool usable(const CReminder& note);
    // yearOfDay is the year of jdn; only one-off notes read it.
    bool excludedOn(const CReminder& note, const Start& start, int32_t jdn, int yearOfDay) const;
    int monthOf(const CReminder& note, const Start& start, int month, int year, bool allowBefore) const;
    int dayInMonth(const CReminder& note, const Start& start, int month, int fromDay, int year, bool allowBefore) const;
    MonthDay holidayDate(const CReminder& note, int year) const;
    // Whether a table holiday's note starts where the catalogue starts it, on the holiday's date
    // in the tables' first year. The years before that are dated by rule, and such a start does
    // not hide them; a later start, as a series edit sets it, still does.
    bool startsWithTheTables(const CReminder& note, const Start& start) const;

    const CEventList& definitions_;
    const CPersonList& people_;
    const DefinitionDates& dates_;
};
