#pragma once

// The tray program's clock: the system's, or for runs that must not depend on the hour they run
// at (tests of the whole program), the calendar time written in the file that
// ALMANORA_CLOCK_FILE names, read afresh at each question so that the run's time can be moved.

#include <ctime>
#include <functional>

inline constexpr char kClockFileVariable[] = "ALMANORA_CLOCK_FILE";

// The clock the environment asks for.
std::function<std::time_t()> reminderClock();
