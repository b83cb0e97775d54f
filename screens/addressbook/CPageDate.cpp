/*
 * Keeps one birthday or anniversary while the page editor works on it. load turns a stored day
 * number into month, day and year (0 meaning no date) plus its reminder; the step methods and
 * takeYear change the values; storedDate turns them back. An unknown year is shown as the default
 * 1960 yet stored as 1876. keepDayInMonth runs after each change of month or year so the day never
 * passes the month's last day.
 */
#include "CPageDate.h"

#include "Dates.h"

#include <algorithm>
#include <charconv>

void CPageDate::load(uint32_t jdn, bool remind, int noticeDays)
{
    // The notice days are clamped even when no date is stored, e.g. 45 becomes 30 and 0 becomes 1.
    noticeDays_ = std::clamp(noticeDays, kFewestNoticeDays, kMostNoticeDays);
    // A reminder is kept only with a date.
    remind_ = jdn != 0 && remind;
    entered_ = jdn != 0;
    if (jdn == 0) {
        month_ = kDefaultMonth;
        day_ = kDefaultDay;
        year_ = kDefaultYear;
        yearKnown_ = false;
        return;
    }
    const Date date = fromJulian(static_cast<int32_t>(jdn));
    month_ = date.month;
    day_ = date.day;
    // Any year before 1880 means the year was not known; the arrows then show 1960.
    yearKnown_ = date.year >= kFirstKnownYear;
    year_ = yearKnown_ ? date.year : kDefaultYear;
    keepDayInMonth();
}

uint32_t CPageDate::storedDate() const
{
    if (!entered_) return 0;
    const int year = yearKnown_ ? year_ : kUnknownYear;
    // 29 February without a known year is kept on a leap year: 1876 is one.
    return static_cast<uint32_t>(toJulian(month_, std::min(day_, daysInMonth(month_, year)), year));
}

void CPageDate::setEntered(bool entered)
{
    entered_ = entered;
    if (!entered) {
        remind_ = false;
        month_ = kDefaultMonth;
        day_ = kDefaultDay;
        year_ = kDefaultYear;
        yearKnown_ = false;
    }
}

void CPageDate::keepDayInMonth()
{
    day_ = std::min(day_, daysInMonth(month_, year_));
}

void CPageDate::stepMonth(int direction)
{
    // Wraps round the year: December plus one gives (11 + 1 + 12) % 12 + 1 = 1, January minus one
    // gives 12; direction % 12 keeps larger steps in range.
    month_ = (month_ - 1 + direction % 12 + 12) % 12 + 1;
    keepDayInMonth();
}

void CPageDate::stepDay(int direction)
{
    const int days = daysInMonth(month_, year_);
    // Wraps within the month without changing it, e.g. the 31st of a 31-day month plus one gives
    // the 1st.
    day_ = (day_ - 1 + direction % days + days) % days + 1;
}

void CPageDate::stepYear(int direction)
{
    // Years are clamped rather than wrapped.
    year_ = std::clamp(year_ + direction, kFirstYear, kLastYear);
    keepDayInMonth();
}

bool CPageDate::yearAccepted(std::string_view typed)
{
    int year = 0;
    // The whole text must be a number, so an empty text, a trailing letter or a leading blank is
    // refused.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), year);
    return error == std::errc() && end == typed.data() + typed.size() && year >= kFirstYear && year <= kLastYear;
}

bool CPageDate::takeYear(std::string_view typed)
{
    if (!yearAccepted(typed)) {
        // A refused year falls back to 1960, and the day is cut back for it.
        year_ = kDefaultYear;
        keepDayInMonth();
        return false;
    }
    std::from_chars(typed.data(), typed.data() + typed.size(), year_);
    keepDayInMonth();
    return true;
}

bool CPageDate::isDefault() const
{
    return month_ == kDefaultMonth && day_ == kDefaultDay && year_ == kDefaultYear;
}

void CPageDate::stepNotice(int direction)
{
    noticeDays_ = std::clamp(noticeDays_ + direction, kFewestNoticeDays, kMostNoticeDays);
}
