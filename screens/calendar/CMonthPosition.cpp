/*
 * Keeps the shown month inside the year range. Out-of-range arguments are corrected on
 * construction, and each step reports whether it moved.
 */
#include "CMonthPosition.h"

#include <algorithm>

CMonthPosition::CMonthPosition(int month, int year)
    : month_(month >= 1 && month <= 12 ? month : 1), year_(std::clamp(year, kFirstYear, kLastKnownYear))
{
}

bool CMonthPosition::stepMonth(int delta)
{
    if ((delta < 0 && !hasPreviousMonth()) || (delta > 0 && !hasNextMonth()) || delta == 0) {
        return false;
    }
    // Months counted from January of year 0: stepping carries the year.
    const int index = year_ * 12 + (month_ - 1) + (delta < 0 ? -1 : 1);
    // Example: December 2004 stepped forward gives index 2004*12+11+1 = 24060, so the year is 2005
    // and the month 24060%12+1 = 1. Only one month is moved, whatever the size of delta.
    year_ = index / 12;
    month_ = index % 12 + 1;
    return true;
}

bool CMonthPosition::stepYear(int delta)
{
    if ((delta < 0 && !hasPreviousYear()) || (delta > 0 && !hasNextYear()) || delta == 0) {
        return false;
    }
    year_ += delta < 0 ? -1 : 1;
    return true;
}

bool CMonthPosition::showMonth(int month)
{
    if (month < 1 || month > 12 || month == month_) {
        return false;
    }
    month_ = month;
    return true;
}
