#pragma once

// The tray program's settings, in the section it shares with the planner.

#include "settings/SettingNames.h"

#include <cstdint>

namespace traysettings {

// 1: remind at start-up and at the chosen time; 0: only at start-up.
inline constexpr NumberSetting kChoice{"Vorivez", "dwChoice", 1};
// The chosen time of day as a calendar time in seconds; only its local hour and minute count.
// 0: not chosen, which means 8:00 AM.
inline constexpr NumberSetting kTime{"Vorivez", "dwTime", 0};
// The local date (a Julian day number) of the last timed run; 0: none yet. Kept so that a time
// missed while the machine slept or was off is caught up once, and never twice in a day.
inline constexpr NumberSetting kLastTimedRunDay{"Vorivez", "dwLastTimedRun", 0};

inline constexpr uint32_t kStartupAndTime = 1;
inline constexpr uint32_t kOnlyAtStartup = 0;

} // namespace traysettings
