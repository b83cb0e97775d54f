#pragma once

// The planner's exit codes, so that a script or launcher can tell what happened: 0 for a
// normal end, a code of its own for each way the program stops short.
enum class ExitCode {
    Normal = 0,
    UnavailableMode = 2, // a switch of a mode this build cannot run yet
    NoDisplay = 8,       // a mode with screens started where there is no display
};
