#pragma once

#include "Dates.h"

#include <cstdint>
#include <string>
#include <vector>

class CPlannerContext;
class CReminder;

// One line of the month calendar's Details list and its item value.
struct CDetailsLine {
    std::string text;
    uint32_t value; // see CDetailsLines

    friend bool operator==(const CDetailsLine&, const CDetailsLine&) = default;
};

// The Details list of a date: an Events section (the day's holidays, then the notes falling on
// it) and a Reminders section (the reminders due that day, by event date). The item values are
// the contract between the list, picking a line and finding the line again after an edit: the
// high half is the section, the low half the note's ID.
class CDetailsLines {
public:
    static constexpr uint32_t kNoNoteValue = 0;           // headings and the blank line
    static constexpr uint32_t kHolidayValue = 0x0001FFFF; // a holiday of the day
    static constexpr int kEventsSection = 1;
    static constexpr int kRemindersSection = 2;

    // The lines of the date, in list order. Holidays hidden from the calendar are left out.
    static std::vector<CDetailsLine> build(CPlannerContext& context, int month, int day, int year);

    static uint32_t valueOf(int section, uint16_t noteId) { return static_cast<uint32_t>(section) << 16 | noteId; }
    static int sectionOf(uint32_t value) { return static_cast<int>(value >> 16); }
    static uint16_t noteIdOf(uint32_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
    // Whether a line can stay picked: it names a note (headings, the blank line and holidays do not).
    static bool isPickable(uint32_t value) { return value != kNoNoteValue && noteIdOf(value) != 0xFFFF; }

    // The date of the event that a reminder due on the date is for (the date itself when it is
    // not due then).
    static Date reminderEvent(const CPlannerContext& context, const CReminder& note, int month, int day, int year);
};
