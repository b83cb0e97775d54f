#pragma once

// Birthdays and anniversaries in the forms address-book exports write them.

#include "Dates.h"

#include <cstdint>
#include <string_view>

// The year stored for a person's date whose year is not known, as the page editor stores it:
// below 1880, and a leap year, so that 29 February is kept.
inline constexpr int kUnknownPersonYear = 1876;

enum class PersonDateResult {
    None,    // empty, or a form that says "no date" ("0/0/00")
    Date,    // `date` holds it
    Invalid, // text that is no date of any known form, or no day of the calendar
};

struct ParsedPersonDate {
    PersonDateResult result = PersonDateResult::None;
    Date date{-1, -1, -1}; // year kUnknownPersonYear when the text gives none

    // JDN to store in the person; 0 unless result is Date.
    uint32_t julian() const;
};

// text -> the date it writes: "YYYY-MM-DD", "--MM-DD" (no year), "M/D/YYYY", "M/D/YY" (the year
// of those two digits that is not after thisYear), "June-15-1960" or "June-15" with or without
// a leading "Birth." or "Anniv." and parentheses, as the export writes it. A year before 1880
// is taken as not known; a year after 2100 is Invalid.
ParsedPersonDate parsePersonDate(std::string_view text, int thisYear);

// The three columns of a birth date (year, month and day numbers; the year may be empty) -> the
// date; all empty is None.
ParsedPersonDate personDateFromParts(std::string_view year, std::string_view month, std::string_view day);
