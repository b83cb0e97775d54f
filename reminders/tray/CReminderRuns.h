#pragma once

// Starting the planner from the tray program, never waiting for it: for the reminders (the
// first and the timed runs with "-s", which shows the reminder screen only when something is
// due; a run asked for by the user with "-r", which shows it in any case), or plainly.

#include "platform/WindowFinder.h"

#include <string>

class CReminderRuns {
public:
    enum class Outcome {
        Started,
        PlannerForward, // a planner window was there and was brought to the front instead
        NotInstalled,   // the planner is not in its folder: the caller warns
        StartFailed,
    };

    // plannerPath: the "VEVExecutablePath" setting, a path inside the planner's folder.
    CReminderRuns(std::string plannerPath, const platform::WindowFinder& finder);

    // Whether the planner's folder holds the planner under the name the reminders start it by.
    bool plannerInstalled() const;

    // The next RunReminders uses "-s" as a timed run does.
    void markTimedRun() { timedRun_ = true; }

    // RunReminders: brings a shown reminder screen forward instead of starting another;
    // otherwise starts the planner with "-s" for the first run and a timed run, "-r" for any
    // other. The first-run and timed-run flags are cleared once a run gets that far.
    Outcome runReminders();

    // The "Run Almanora" command: brings the planner's main screen forward, or starts the
    // planner without a switch.
    Outcome runPlanner() const;

private:
    std::string reminderProgram() const;

    std::string plannerFolder_;
    const platform::WindowFinder& finder_;
    bool firstRun_ = true;
    bool timedRun_ = false;
};
