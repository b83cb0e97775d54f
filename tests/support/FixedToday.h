#pragma once

// Fixes "today" for as long as the guard lives, so that a test never depends on the day it
// runs; the clock runs again when the guard goes, whatever way the test ends.

#include "dates/Clock.h"

#include <cstdint>

class FixedToday {
public:
    // The clock runs until moveTo fixes a day.
    FixedToday() = default;
    // jdn: the day today() answers, not 0.
    explicit FixedToday(int32_t jdn) { setFixedToday(jdn); }
    ~FixedToday() { clearFixedToday(); }

    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;

    // Another day for the rest of the guard's life.
    void moveTo(int32_t jdn) { setFixedToday(jdn); }
};
