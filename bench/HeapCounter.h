#pragma once

#include <cstddef>

// Bytes the program holds through operator new right now, and the most it held since the
// last resetHeapPeak(). Linked into a benchmark, it counts every allocation of the program.
size_t heapInUse();
size_t heapPeak();
void resetHeapPeak();
