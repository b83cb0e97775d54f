#pragma once

// The tray program's own texts and the names by which the other programs find it.

namespace traytexts {

// The hidden main window: the class and title by which a second start finds the first.
inline constexpr char kWindowClass[] = "VRMREMIND";
inline constexpr char kWindowTitle[] = "Vorivez Reminders ";
// The options dialog's class, so that it is found and brought forward like the main window.
inline constexpr char kOptionsWindowClass[] = "VRMOPTIONS";
// The registered message by which a second start asks the first for its options.
inline constexpr char kShowOptionsMessage[] = "VRMREMIND_SHOWOPTIONS";

inline constexpr char kNotInstalled[] = "The Vorivez calendar is not installed.";
inline constexpr char kTrayTip[] = "Almanora Reminders ";

inline constexpr char kCheckForReminders[] = "C&heck for Reminders";
inline constexpr char kRunAlmanora[] = "&Run Almanora";
inline constexpr char kOptions[] = "&Options...";
inline constexpr char kClose[] = "&Close";

inline constexpr char kOptionsTitle[] = "Almanora Options ";
inline constexpr char kPromptGroup[] = "Prompt for Reminders";
inline constexpr char kOnlyAtStartup[] = "&Only at Startup";
inline constexpr char kStartupAndTime[] = "&Startup && Time";
inline constexpr char kBeginAtGroup[] = "Begin at";
inline constexpr char kHour[] = "Hour";
inline constexpr char kMinute[] = "Minute";
inline constexpr char kAmPm[] = "AM/PM";
inline constexpr char kStartAtLogOn[] = "Start when I log on";

} // namespace traytexts
