#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CNoteCalendar;
class CReminder;
class CReminderList;
class CReminderText;

// One line of a day block: a note of the day as the grid writes it.
struct CDayLine {
    uint16_t id = 0;         // the note's ID in the notes list
    QString text;            // its description with short names and all names
    bool personDate = false; // a birthday or wedding anniversary: written in dark red
    bool written = true;     // false for a person's holiday entry whose holiday's own line stands for it
    bool sundown = false;    // a holiday that begins at sundown of the day before
};

// The month grid's cache: for each day of one month the notes falling on it (holiday notes
// included, suppressed notes left out) ordered by their descriptions, ignoring case. Built once
// per month change or data change; drawing only reads it.
class CDayLists {
public:
    static constexpr int kMaxDays = 31;

    // Rebuilds every day of month 1-12 of year from the notes list. Hot path: runs at every
    // month change over the whole notes list, so each note is dated once or once per week.
    void rebuild(const CReminderList& notes, const CNoteCalendar& calendar, const CReminderText& text, int month,
                 int year);
    void clear();

    // day 1-31 -> its lines in display order; an empty list for any other day.
    const std::vector<CDayLine>& day(int day) const;
    // The number of lines a day writes (the entries a holiday's own line stands for left out).
    int writtenCount(int day) const;
    // Whether some note of the month is a holiday that begins at sundown of the day before.
    bool sundown() const { return sundown_; }

private:
    // The days of the month on which a note falls, each once.
    static std::vector<int> daysOf(const CReminder& note, const CNoteCalendar& calendar, int month, int year);

    std::array<std::vector<CDayLine>, kMaxDays> days_;
    bool sundown_ = false;
};
