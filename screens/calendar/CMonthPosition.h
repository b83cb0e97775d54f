#pragma once

#include "Dates.h"

// The month the calendar shows, kept within January 1800 to December of the last known year. Every step beyond
// the ends is refused; the queries say which of the four arrows lead anywhere.
class CMonthPosition {
public:
    static constexpr int kFirstYear = 1800; // before the first known year: the calendar shows its dates too

    // month 1-12 (else January), any year: the nearest month within the range.
    CMonthPosition(int month, int year);

    int month() const { return month_; }
    int year() const { return year_; }

    // Each returns false, changing nothing, when the step would leave the range.
    bool stepMonth(int delta); // -1 or +1, carrying the year at the year's ends
    bool stepYear(int delta);  // -1 or +1, keeping the month
    // month 1-12: false when it is already shown or out of range.
    bool showMonth(int month);

    bool hasPreviousMonth() const { return year_ > kFirstYear || month_ > 1; }
    bool hasNextMonth() const { return year_ < kLastKnownYear || month_ < 12; }
    bool hasPreviousYear() const { return year_ > kFirstYear; }
    bool hasNextYear() const { return year_ < kLastKnownYear; }

    friend bool operator==(const CMonthPosition&, const CMonthPosition&) = default;

private:
    int month_;
    int year_;
};
