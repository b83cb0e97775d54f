#include "MovableHolidayRules.h"

#include "CalendarRules.h"
#include "HolidayTables.h"

namespace {

// The table ids of the shipped index.
enum TableId : uint16_t {
    kEaster = 4000,
    kPassover = 4001,
    kShavuot = 4002,
    kRoshHashanah = 4003,
    kYomKippur = 4004,
    kSukkot = 4005,
    kSimchatTorah = 4006,
    kHanukkah = 4007,
    kPurim = 4008,
    kMotheringSunday = 4009,
    kVictoriaDay = 4010,
    kFirstDayOfAdvent = 4011,
    kOrthodoxHolyFriday = 4012,
    kOrthodoxEaster = 4013,
    kRamadanTable = 4014,
    kEidAlFitr = 4016,
    kEidAlAdha = 4018,
    kChineseNewYear = 4019,
    kHolocaustRemembranceDay = 4020,
};

constexpr int kHebrewYearsBeforeNisan = 3760; // Nisan of Hebrew year G + 3760 falls in spring of G
constexpr int kFirstHolocaustRemembranceYear = 1951;
constexpr int kFriday = 5;
constexpr int kSunday = 0;

MonthDay monthDayOf(int32_t jdn)
{
    const Date date = fromJulian(jdn);
    return MonthDay{date.month, date.day};
}

// A day of Nisan to Elul falls in the spring and summer of Gregorian year G, of Tishri to Kislev
// in its autumn: both belong to Hebrew years that put them in G.
int32_t hebrewDayIn(int year, int month, int day)
{
    const int hebrewYear = year + kHebrewYearsBeforeNisan + (month >= kTishri ? 1 : 0);
    return hebrewToJulian(hebrewYear, month, day);
}

// 14 Adar, or 14 Adar II in a leap year: Purim of the spring of year.
int32_t purim(int year)
{
    const int hebrewYear = year + kHebrewYearsBeforeNisan;
    return hebrewToJulian(hebrewYear, isHebrewLeapYear(hebrewYear) ? kAdarII : kAdar, 14);
}

// 27 Nisan, moved to Thursday from a Friday and to Monday from a Sunday.
int32_t holocaustRemembranceDay(int year)
{
    const int32_t day = hebrewDayIn(year, kNisan, 27);
    const int weekday = weekdayOf(day);
    return weekday == kFriday ? day - 1 : weekday == kSunday ? day + 1 : day;
}

// The Islamic month and day in year; of two (the Islamic year is eleven days shorter) the later.
MonthDay islamicDateIn(int year, int month, int day)
{
    const int32_t lastOfYear = toJulian(12, 31, year);
    const int islamicYear = islamicYearOf(lastOfYear);
    for (int candidate = islamicYear; candidate >= islamicYear - 1; --candidate) {
        const int32_t jdn = islamicToJulian(candidate, month, day);
        if (jdn <= lastOfYear && fromJulian(jdn).year == year) return monthDayOf(jdn);
    }
    return kNoMonthDay;
}

// The Monday on or before 24 May.
int32_t victoriaDay(int year)
{
    const int32_t may24 = toJulian(5, 24, year);
    return may24 - (weekdayOf(may24) + 6) % 7;
}

// The Sunday from 27 November to 3 December.
int32_t firstDayOfAdvent(int year)
{
    const int32_t december3 = toJulian(12, 3, year);
    return december3 - weekdayOf(december3);
}

} // namespace

MonthDay movableHolidayRuleDate(uint16_t tableId, int year, const HolidayTables& tables)
{
    if (year < kFirstKnownYear || year > kLastKnownYear) return kNoMonthDay;
    switch (tableId) {
    case kEaster:
        return monthDayOf(gregorianEaster(year));
    case kMotheringSunday:
        return monthDayOf(gregorianEaster(year) - 21);
    case kFirstDayOfAdvent:
        return monthDayOf(firstDayOfAdvent(year));
    case kVictoriaDay:
        return monthDayOf(victoriaDay(year));
    case kOrthodoxEaster:
        return monthDayOf(julianEaster(year));
    case kOrthodoxHolyFriday:
        return monthDayOf(julianEaster(year) - 2);
    case kPassover:
        return monthDayOf(hebrewDayIn(year, kNisan, 15));
    case kShavuot:
        return monthDayOf(hebrewDayIn(year, kSivan, 6));
    case kRoshHashanah:
        return monthDayOf(hebrewDayIn(year, kTishri, 1));
    case kYomKippur:
        return monthDayOf(hebrewDayIn(year, kTishri, 10));
    case kSukkot:
        return monthDayOf(hebrewDayIn(year, kTishri, 15));
    case kSimchatTorah: // outside Israel
        return monthDayOf(hebrewDayIn(year, kTishri, 23));
    case kHanukkah: // the evening of the first candle
        return monthDayOf(hebrewDayIn(year, kKislev, 24));
    case kPurim:
        return monthDayOf(purim(year));
    case kHolocaustRemembranceDay:
        return year < kFirstHolocaustRemembranceYear ? kNoMonthDay : monthDayOf(holocaustRemembranceDay(year));
    case kRamadanTable:
        return islamicDateIn(year, kRamadan, 1);
    case kEidAlFitr:
        return islamicDateIn(year, kShawwal, 1);
    case kEidAlAdha:
        return islamicDateIn(year, kDhuAlHijjah, 10);
    case kChineseNewYear:
        return tables.chineseNewYear(year);
    default:
        return kNoMonthDay;
    }
}
