#pragma once

// The controls of the month calendar (template 116) and of the display options (template 144).

namespace ids::month {

inline constexpr int kTemplate = 116;
inline constexpr int kFirstMonthButton = 1070; // JAN; DEC is 1081
inline constexpr int kLastMonthButton = 1081;
inline constexpr int kMonthTitle = 1034;
inline constexpr int kPreviousMonth = 1094;
inline constexpr int kNextMonth = 1095;
inline constexpr int kYearTitle = 1068;
inline constexpr int kPreviousYear = 1082;
inline constexpr int kNextYear = 1083;
inline constexpr int kTitleBand = 1209; // placeholders of the grid's three bands
inline constexpr int kWeekdayBand = 1210;
inline constexpr int kDayArea = 1211;
inline constexpr int kNeighbourBand = 1212; // placeholder of the neighbour months below the grid
inline constexpr int kDetailsTitle = 1036;
inline constexpr int kDetailsList = 1319;
inline constexpr int kDetailsNote = 1323;
inline constexpr int kDetailsText = 1322; // off-screen holder of the Details note's text
inline constexpr int kNoteUp = 1324;
inline constexpr int kNoteDown = 1325;
inline constexpr int kOpenNote = 1272; // transparent button over the Details note
inline constexpr int kAddNote = 1147;
inline constexpr int kOptions = 1049;
inline constexpr int kPrint = 1050;
inline constexpr int kAddressBook = 1048;

} // namespace ids::month

namespace ids::options {

inline constexpr int kTemplate = 144;
inline constexpr int kHolidaysCaption = 1202;
inline constexpr int kHolidayList = 1008;
inline constexpr int kSelectAll = 4;
inline constexpr int kUnselectAll = 5;
inline constexpr int kIconsCaption = 1203;
inline constexpr int kReminderIcons = 1254;
inline constexpr int kBirthdayIcons = 1255;
inline constexpr int kAnniversaryIcons = 1256;

} // namespace ids::options
