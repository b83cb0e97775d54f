#pragma once

// The one "today" of the process. Everything that needs the current date asks here, so that a
// test can fix the day and nothing depends on the day it runs.

#include "Dates.h"

#include <cstdint>

// -> today's date in the local time zone, or the fixed day when one is set.
Date today();

// -> today as a JDN, local time zone, or the fixed day when one is set.
int32_t todayJulian();

// JDN other than 0 -> today() answers that day from now on; 0 lets the clock run again.
void setFixedToday(int32_t jdn);

// -> today() follows the local date again.
void clearFixedToday();
