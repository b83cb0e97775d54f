#pragma once

#include <cstdint>
#include <string_view>

// A birthday or an anniversary as the page editor works on it: the date shown by the arrows,
// whether a date is entered at all, whether its year is known, and its reminder.
class CPageDate {
public:
    static constexpr int kDefaultMonth = 6;
    static constexpr int kDefaultDay = 15;
    static constexpr int kDefaultYear = 1960;
    static constexpr int kUnknownYear = 1876; // stored for a date whose year was not entered
    static constexpr int kFirstYear = 1880;
    static constexpr int kLastYear = 2100;
    static constexpr int kFewestNoticeDays = 1;
    static constexpr int kMostNoticeDays = 30;

    // Working values of a stored date (jdn 0: none) and its note's reminder.
    void load(uint32_t jdn, bool remind, int noticeDays);

    // The date to store: 0 when none is entered; the year kUnknownYear when it is not known.
    uint32_t storedDate() const;

    // Entering a date on, or off (which forgets the date and its reminder).
    void setEntered(bool entered);
    bool entered() const { return entered_; }
    void setYearKnown(bool known) { yearKnown_ = known; }
    bool yearKnown() const { return yearKnown_; }

    // Steps within the calendar; 29 February of a year without it becomes the 28th.
    void stepMonth(int direction);
    void stepDay(int direction);
    void stepYear(int direction);
    // A typed year: one from 1880 to 2100 is taken, any other leaves 1960. False when refused.
    bool takeYear(std::string_view typed);
    static bool yearAccepted(std::string_view typed);

    int month() const { return month_; }
    int day() const { return day_; }
    int year() const { return year_; }
    // Whether the date is still the default June 15, 1960.
    bool isDefault() const;

    bool remind() const { return remind_; }
    void setRemind(bool remind) { remind_ = remind; }
    int noticeDays() const { return noticeDays_; }
    // One day more or less notice, kept within 1 to 30.
    void stepNotice(int direction);

private:
    void keepDayInMonth();

    int month_ = kDefaultMonth;
    int day_ = kDefaultDay;
    int year_ = kDefaultYear;
    bool entered_ = false;
    bool yearKnown_ = false;
    bool remind_ = false;
    int noticeDays_ = 7;
};
