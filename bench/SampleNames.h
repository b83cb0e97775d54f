#pragma once

// Names for the benchmarks' sample people, accents and an apostrophe among them, picked in turn.

#include <cstddef>

inline const char* const kSampleFirstNames[] = {"Anna", "Bert", "Chloé", "David", "Emma", "Frank", "Greta", "Hugo"};
inline const char* const kSampleLastNames[] = {"Smith", "Jones", "Müller", "García", "O'Neill", "Nguyen", "Dubois"};

// names, i >= 0 -> the i-th name, counting round the list.
template <size_t N>
const char* pickName(const char* const (&names)[N], int i)
{
    return names[static_cast<size_t>(i) % N];
}
