#pragma once

// The rules that date the holidays of the movable-date tables in the years the shipped tables
// leave blank: every table id of the shipped index has one. The rules themselves are the date
// core's arithmetic (CalendarRules.h); this file says which day of which calendar each holiday is.

#include "Dates.h"

#include <cstdint>

class HolidayTables;

// table id, year -> the holiday's date that year by rule, or kNoMonthDay for a table id no rule
// knows, a year outside kFirstKnownYear-kLastKnownYear, Holocaust Remembrance Day before 1951, or
// Chinese New Year in a year the library's year table does not cover. An Islamic date that falls
// twice in one Gregorian year gives the later of the two.
MonthDay movableHolidayRuleDate(uint16_t tableId, int year, const HolidayTables& tables);
