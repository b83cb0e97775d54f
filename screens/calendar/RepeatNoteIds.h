/*
 * Control ids of the repeat settings, used by its template and by the table that maps its radio
 * buttons to repeat types.
 */
#pragma once

// The controls of the repeat settings (template 133).

namespace ids::repeat {

inline constexpr int kTemplate = 133;
// The eleven repeat choices follow in the template's order, under the YEARLY, MONTHLY and WEEKLY
// captions.
inline constexpr int kNoRepeat = 1147;
inline constexpr int kTitle = 1201;
inline constexpr int kYearlyCaption = 1203;
inline constexpr int kYearlyDate = 1150;
inline constexpr int kYearlyNth = 1151;
inline constexpr int kYearlyLast = 1152;
inline constexpr int kYearlyHoliday = 1149;
inline constexpr int kMonthlyCaption = 1204;
inline constexpr int kMonthlyDay = 1154;
inline constexpr int kMonthlyNth = 1155;
inline constexpr int kMonthlyLast = 1156;
inline constexpr int kMonthlyLastDay = 1157;
inline constexpr int kWeeklyCaption = 1205;
inline constexpr int kWeekly = 1159;
inline constexpr int kOtherWeek = 1160;
inline constexpr int kHolidayCaption = 1035;
inline constexpr int kHolidayList = 1008;
inline constexpr int kStopCaption = 1206;
// The three stop modes are radio buttons; the month, day and year rows below them edit the stop
// date.
inline constexpr int kNoStop = 1161;
inline constexpr int kStopDate = 1162;
inline constexpr int kDuration = 1163;
inline constexpr int kStopMonth = 1034;
inline constexpr int kStopDay = 1067;
inline constexpr int kStopYear = 1068;
inline constexpr int kMonthBack = 1246;
inline constexpr int kDayBack = 1247;
inline constexpr int kYearBack = 1248;
inline constexpr int kMonthOn = 1249;
inline constexpr int kDayOn = 1250;
inline constexpr int kYearOn = 1251;
// The duration row (count, its arrows and the unit) starts at the same y (274) as the stop month
// row.
inline constexpr int kCount = 1069;
inline constexpr int kCountBack = 1253;
inline constexpr int kCountOn = 1256;
inline constexpr int kUnit = 1070;

} // namespace ids::repeat
