#pragma once

// When the timed reminder check is due. The 5000 ms timer asks at every tick; the check is due
// once a day, at the chosen minute, or at the first tick (or the start) after it when the
// machine slept or was off then. The day of the last timed run is kept in the settings, so
// that a clock set back never brings a second run on the same day, and two starts of the
// program on one day share it.

#include "ReminderTime.h"

#include "settings/CSettings.h"

#include <cstdint>
#include <functional>

class CTimedRuns {
public:
    // Ticks left out after a timed run: 13 ticks of 5 seconds, past the end of its minute.
    static constexpr int kTicksSkipped = 13;

    explicit CTimedRuns(CSettings& settings);

    // Reads the choice and the chosen time again (after the options were accepted).
    void readSettings();

    bool timeChosen() const;
    ClockTime reminderTime() const { return time_; }

    // One tick of the timer at now. False while the ticks after a run are skipped, while the
    // reminder screen is shown (asked only after the skipped ticks, since asking means asking the
    // other programs), or when no run is owed; true (and the run recorded for today) when the
    // timed run is to be made now.
    bool tick(const LocalMoment& now, const std::function<bool()>& reminderScreenShown);

    // At the program's start, whose own run stands for the timed one: whether a missed timed run
    // was owed today; it is recorded as made.
    bool takeOwedRunAtStart(const LocalMoment& now);

private:
    bool owed(const LocalMoment& now);

    CSettings& settings_;
    uint32_t choice_ = 0;
    ClockTime time_;
    int skipCounter_ = 0; // 0, or 1-13 while ticks are skipped
};
