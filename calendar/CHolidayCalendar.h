#pragma once

#include "Dates.h"
#include "DefinitionDates.h"
#include "HolidayTables.h"

#include <cstdint>

class CEvent;

// Dates a holiday definition in any year, by the rule its kind names: a fixed date, the nth
// weekday of a month, a movable-date table, Easter plus some days, or one of three special
// rules. The tables must outlive the calendar.
//
// A movable holiday (a table definition, and Easter for the Easter-relative ones) takes the
// shipped table's date where the table has one; in every other year from kFirstKnownYear to
// kLastKnownYear its rule dates it (MovableHolidayRules.h).
//
// Odd data never gives a made-up date: whatever a rule needs (month, nth, weekday, a table
// entry) that is missing or out of range gives no date in any year, a fixed date is given only
// in years in which it is a real day (29 February only in leap years), and an Easter offset that
// leaves Easter's year gives no date in that year.
class CHolidayCalendar : public DefinitionDates {
public:
    static constexpr uint16_t kEasterTableId = 4000;

    explicit CHolidayCalendar(const HolidayTables& tables) : tables_(tables) { }

    // definition, any year -> its month and day that year, or kNoMonthDay. The first rule of
    // kind that applies decides, in the order: no rule bit (fixed date), nth weekday, table,
    // Easter-relative, Wednesday of the last full week, Sunday after the first Monday of
    // September, Tuesday after the first Monday.
    MonthDay definitionDate(const CEvent& definition, int year) const;

    MonthDay dateIn(const CEvent& definition, int year) const override { return definitionDate(definition, year); }

    // table id, any year -> the table's date that year, else the rule's, else kNoMonthDay.
    MonthDay movableDate(uint16_t tableId, int year) const;

private:
    MonthDay easterRelative(int daysAfterEaster, int year) const;

    const HolidayTables& tables_;
};
