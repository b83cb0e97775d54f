#pragma once

// The controls of the reminder window (template 120).

namespace ids::reminders {

inline constexpr int kTemplate = 120;
inline constexpr int kText = 1323;   // the reminder's text, drawn over the art
inline constexpr int kTextUp = 1324; // scroll the text by a line
inline constexpr int kTextDown = 1325;
inline constexpr int kPrevious = 1203; // the previous reminder
inline constexpr int kNext = 1141;     // the next reminder
inline constexpr int kMoreReminders = 1049;
inline constexpr int kWeekday = 1315; // the leaf: today's weekday, month and day
inline constexpr int kMonth = 1034;
inline constexpr int kDay = 1046;
inline constexpr int kDontRemind = 1139; // "Don't Remind Me"
inline constexpr int kPrint = 1050;
inline constexpr int kCardProgram = 1060;
inline constexpr int kGoToCalendar = 1054;
inline constexpr int kTextHolder = 1322; // off-window field holding the text; keeps the focus

} // namespace ids::reminders
