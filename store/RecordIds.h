#pragma once

#include <cstdint>

// IDs of people, households, definitions and notes are 16-bit, handed out from 1 by each
// collection and never reused until compaction renumbers them.
inline constexpr uint16_t kNoId = 0xFFFF;        // "none" in every ID field
inline constexpr uint16_t kLastValidId = 0xFEFF; // IDs run from 1 to this
