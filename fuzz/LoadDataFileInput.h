#pragma once

#include <cstddef>
#include <cstdint>

// Loads one whole data file from `size` bytes, as the planner does, and stores the result
// again when it loaded. A decoding error is an expected outcome; anything else escaping,
// a crash or a sanitizer report is a fault.
void loadDataFileInput(const uint8_t* data, size_t size);
