#pragma once

// The templates and controls of the import's windows.

namespace ids::exchange {

// The mapping of the columns (template 170).
inline constexpr int kMappingTemplate = 170;
inline constexpr int kMappingTitle = 1501;
inline constexpr int kPickLabelText = 1502; // "Pick a Label from the list ..."
inline constexpr int kSampleText = 1503;    // the text of the column to match
inline constexpr int kLabelList = 1504;     // the labels still free
inline constexpr int kAssignButton = 1505;  // ">>"
inline constexpr int kAssignmentList = 1506;
inline constexpr int kRestartButton = 1507;
inline constexpr int kUndoButton = 1508;
inline constexpr int kRemindCheckBox = 1509;
inline constexpr int kRemindDays = 1510;
inline constexpr int kRemindText = 1511;

// The two questions (templates 171 and 172): a title, the message, the buttons.
inline constexpr int kFirstLineTemplate = 171;
inline constexpr int kDuplicateTemplate = 172;
inline constexpr int kQuestionTitle = 1201;
inline constexpr int kQuestionMessage = 1207;
inline constexpr int kLabelButton = 1520;
inline constexpr int kDataButton = 1521;
inline constexpr int kYesAllButton = 1522;
inline constexpr int kNoAllButton = 1523;

// The progress window (template 173).
inline constexpr int kProgressTemplate = 173;
inline constexpr int kProgressText = 1530;
inline constexpr int kProgressBar = 1531; // where the bar is drawn

} // namespace ids::exchange
