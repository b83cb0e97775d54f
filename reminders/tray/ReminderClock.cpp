/*
 * Picks the clock once per call: the system time, or a file's number read again each time it is
 * asked.
 */
#include "ReminderClock.h"

#include <cstdlib>
#include <fstream>
#include <string>

std::function<std::time_t()> reminderClock()
{
    const char* file = std::getenv(kClockFileVariable);
    if (file == nullptr || *file == '\0') return [] { return std::time(nullptr); };
    return [path = std::string(file)] {
        long long seconds = 0;
        // A missing file or no number there leaves 0.
        std::ifstream(path) >> seconds;
        return static_cast<std::time_t>(seconds);
    };
}
