#pragma once

#include "CEventList.h"
#include "CNoteCalendar.h"
#include "CNoteSeries.h"
#include "CPersonList.h"
#include "CReminderList.h"
#include "Dates.h"
#include "DefinitionDates.h"
#include "RecordIds.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline constexpr Date kOpen{-1, -1, -1}; // a segment without an end
inline constexpr uint16_t kNone = kNoId; // no series link

// One stored segment as the tests compare it.
struct Segment {
    uint16_t id;
    Date start;
    Date end;
    uint16_t prev;
    uint16_t next;
    int repeat;
    std::string subject;
    std::string message;

    friend bool operator==(const Segment&, const Segment&) = default;
};

void PrintTo(const Segment& segment, std::ostream* out);

// Holiday dates are not needed here: person dates come from the notes themselves.
class NoHolidayDates : public DefinitionDates {
public:
    MonthDay dateIn(const CEvent&, int) const override { return kNoMonthDay; }
};

// The notes list of one test with the series edits over it.
class NoteSeriesModel {
public:
    static constexpr Date kFirstTuesday{3, 7, 2000}; // Tuesday 7 March 2000

    NoteSeriesModel();

    // A plain note under the next ID: repeat type, first date, end (kOpen for none).
    uint16_t addNote(int repeat, Date start, Date end = kOpen, const std::string& subject = "Lunch");
    // A birthday entry for a person born on `birthday`, starting on that date.
    uint16_t addBirthday(Date birthday, Date end = kOpen);
    // The weekly "Lunch" note from kFirstTuesday after This Date Only gave 21 March the
    // subject "Lunch at 1": notes 1 (7-14 March), 2 (21 March), 3 (28 March on).
    void addSplitWeeklyNote();

    // The page's working copy of a stored note.
    CReminder copyOf(uint16_t id) const;
    // Every chain of the list, each first to last, ordered by the lowest ID in it.
    std::vector<std::vector<Segment>> chains();

    CEventList definitions;
    CPersonList people;
    CReminderList notes;
    NoHolidayDates dates;
    CNoteCalendar calendar{definitions, people, dates};
    CNoteSeries series{notes, calendar};
};
