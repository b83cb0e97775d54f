#pragma once

// The calendar screens as a user finds them, built over a filled month at a chosen display size,
// for the tests that look at their text and for the screenshots.

#include <QSize>

#include <functional>

class CalendarModel;
class CMainDialog;

// Lays the screens out for a display of that size (shared fonts included) while it lives; the
// screen tests' 1024 x 768 comes back afterwards.
class DisplaySize {
public:
    explicit DisplaySize(QSize size);
    ~DisplaySize();
    DisplaySize(const DisplaySize&) = delete;
    DisplaySize& operator=(const DisplaySize&) = delete;
};

// Notes on most days of December 2004: birthdays, weekly and monthly notes with reminders, a
// crowded Christmas Eve, a person's holiday entry and a subject of the full 64 characters.
void fillDecember2004(CalendarModel& data);

// Shows each screen in turn, shown and painted, and hands it to use with a name for it: the month
// calendar with a note picked, the display options, a new note with a long message, a stored
// weekly note (the series buttons), the repeat settings in stop-date mode, the series question
// and the save-changes question.
void forEachBuiltScreen(CalendarModel& data, const std::function<void(const char* name, CMainDialog& screen)>& use);
