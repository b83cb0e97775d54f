/*
 * Control ids of the note page, shared by its template and its screen. Several values also appear
 * in other templates (1049, 1050 and 1147 on the month calendar, 1201 on the repeat settings), so
 * an id names a control only together with its template.
 */
#pragma once

// The controls of the note page (template 130).

namespace ids::note {

inline constexpr int kTemplate = 130;
inline constexpr int kTitle = 1201;
inline constexpr int kDateLine = 1055;
inline constexpr int kSubjectCaption = 1053;
inline constexpr int kSubject = 1134;
inline constexpr int kMessageCaption = 1054;
inline constexpr int kMessage = 1135;
inline constexpr int kMessageUp = 1265;
inline constexpr int kMessageDown = 1266;
inline constexpr int kPeople = 1148;
inline constexpr int kAddressBook = 1138;
// kRepeatNote is the button that opens the repeat settings; kRepeatText is the static that shows
// the description.
inline constexpr int kRepeatNote = 1136;
inline constexpr int kRepeatText = 1052;
inline constexpr int kEntryNotice = 1029;
inline constexpr int kRemindMe = 1139;
// The reminder row's controls, from "for" to the days-before text, sit to the right of Remind me
// on one line.
inline constexpr int kFor = 1049;
inline constexpr int kFewerDays = 1142;
inline constexpr int kMoreDays = 1143;
inline constexpr int kDays = 1144;
inline constexpr int kDaysBefore = 1046;
inline constexpr int kDeleteNote = 1137;
inline constexpr int kPrint = 1050;
// The Keep and Delete groups cover the same area as Save and Delete Note in the template, standing
// in for them when they are shown.
inline constexpr int kKeepCaption = 1048;
inline constexpr int kKeepThisDate = 1141;
inline constexpr int kKeepForward = 1140;
inline constexpr int kDeleteCaption = 1047;
inline constexpr int kDeleteForward = 1145;
inline constexpr int kDeleteAll = 1147;

} // namespace ids::note
