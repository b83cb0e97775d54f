#pragma once

// The built-in catalogue as this test program expects it, typed here on its own, and the dates
// its rules give, worked out with the standard library's calendar instead of the calendar engine.

#include "CEvent.h"
#include "CEventList.h"
#include "CHolidayCalendar.h"
#include "CReminderList.h"
#include "Dates.h"
#include "HolidayTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace expected {

enum class How {
    PersonDate,
    Fixed,                 // month, day
    NthWeekday,            // nth (5 = last), weekday, month
    Easter,                // days after Easter
    Table,                 // table id
    LastFullWeekWednesday, // month
    SundayAfterFirstSeptemberMonday,
    TuesdayAfterFirstMonday, // month
};

struct Rule {
    How how;
    int month = -1;
    int day = -1; // the day of a fixed date, or the days after Easter
    int nth = -1;
    int weekday = -1;
    uint16_t tableId = 0xFFFF;
};

struct Definition {
    uint16_t id;
    std::string_view name;
    uint16_t kind;
    int occasion;
    Rule rule;
};

// The 94 definitions in creation order.
std::span<const Definition> catalogue();

// The date the rule gives in year, or kNoMonthDay.
MonthDay dateOf(const Rule& rule, int year);

} // namespace expected

// The movable-date tables of the built libCalendra.so, loaded once for the test program; empty
// (not loaded) when loading failed.
const HolidayTables& shippedTables();

// A test over the default catalogue built from the shipped tables.
class CatalogueFixture : public testing::Test {
protected:
    void SetUp() override;

    // The default definition of that name; throws std::invalid_argument when there is none.
    const CEvent& named(std::string_view name) const;

    CEventList definitions;
    CReminderList notes;
    CHolidayCalendar calendar{shippedTables()};
};
