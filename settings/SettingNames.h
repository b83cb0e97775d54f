#pragma once

// Every setting the planner reads or writes: its section (a subkey of the settings key), its
// value name and its default when the value is missing.

#include <cstdint>
#include <string_view>

struct NumberSetting {
    std::string_view section;
    std::string_view name;
    uint32_t defaultValue;
};

struct StringSetting {
    std::string_view section;
    std::string_view name; // the default is always empty
};

namespace settings {

// Folders written by the installation step only. An empty install or data folder stops the
// planner.
inline constexpr StringSetting kInstallPath{"Installer", "InstallPath"};
inline constexpr StringSetting kExecutablePath{"Installer", "VEVExecutablePath"}; // folder of planner
inline constexpr StringSetting kDataPath{"Paths", "DataPath"};                    // folder of PLANR32.DAT
inline constexpr StringSetting kHelpPath{"Paths", "VEVHelpPath"};                 // folder of the help files

// Non-zero: the month calendar shows reminder, birthday and anniversary marks.
inline constexpr NumberSetting kDisplayReminders{"Vorivez", "DisplayReminders", 1};
inline constexpr NumberSetting kDisplayBirth{"Vorivez", "DisplayBirth", 1};
inline constexpr NumberSetting kDisplayAnniv{"Vorivez", "DisplayAnniv", 1};
// Non-zero: ask before adding a note that looks like a birthday or an anniversary.
inline constexpr NumberSetting kQueryBdayAnniv{"Vorivez", "QueryBdayAnniv", 1};
// Non-zero: the next open of the data file takes over the older product's file; cleared after
// every successful load.
inline constexpr NumberSetting kImportOndrel{"Vorivez", "ImportOndrel", 0};
// Flags for testing, set by hand only (kDebugHouseholdCheck, kDebugCompactAlways).
inline constexpr NumberSetting kDebugInfo{"Vorivez", "DebugInfo", 0};

// Bits of kDebugInfo.
inline constexpr uint32_t kDebugHouseholdCheck = 1; // check households after the main screen closes
inline constexpr uint32_t kDebugCompactAlways = 2;  // compaction threshold 1: compact at every start

} // namespace settings
