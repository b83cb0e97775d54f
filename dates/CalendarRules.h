#pragma once

// The arithmetic of the calendars that date the movable holidays: the Gregorian and Julian
// computus, the Hebrew calendar (molad, postponements, year and month lengths) and the tabular
// Islamic calendar. Pure integer functions over Julian day numbers, like toJulian/fromJulian;
// every year and JDN of the range 1880-2100 (and far beyond) stays well inside 32 bits.

#include <cstdint>

// Gregorian year 1583-9999 -> JDN of Easter Sunday by the Gregorian computus.
int32_t gregorianEaster(int year);

// year 1-9999 -> JDN of Easter Sunday by the Julian computus (the Orthodox Easter), the day
// being the same whatever calendar names it.
int32_t julianEaster(int year);

// Julian-calendar month 1-12, day 1-31, year 1-9999 -> JDN of that day.
int32_t julianCalendarToJulian(int month, int day, int year);

// Hebrew months as numbered here (Nisan first, as the Torah counts): Nisan 1 ... Elul 6,
// Tishri 7, Heshvan 8, Kislev 9, Tevet 10, Shevat 11, Adar (Adar I in a leap year) 12,
// Adar II 13 (leap years only). The year begins on 1 Tishri.
inline constexpr int kNisan = 1;
inline constexpr int kSivan = 3;
inline constexpr int kTishri = 7;
inline constexpr int kKislev = 9;
inline constexpr int kAdar = 12;
inline constexpr int kAdarII = 13;

// Hebrew year >= 1 -> whether it has thirteen months (years 3, 6, 8, 11, 14, 17, 19 of the
// 19-year cycle).
bool isHebrewLeapYear(int hebrewYear);

// Hebrew year >= 1 -> JDN of 1 Tishri: the molad of Tishri moved by the four postponements
// (molad zaken, lo ADU Rosh, GaTaRaD, BeTUTeKaPoT).
int32_t hebrewNewYear(int hebrewYear);

// Hebrew year >= 1 -> its days: 353-355, or 383-385 in a leap year.
int hebrewYearLength(int hebrewYear);

// Hebrew year >= 1, month 1-13 -> days in that month (29 or 30); 0 for Adar II in a common year or
// a month outside 1-13.
int hebrewMonthLength(int hebrewYear, int month);

// Hebrew year >= 1, month 1-13 (Adar II only in leap years), day 1-30 -> JDN of that day.
int32_t hebrewToJulian(int hebrewYear, int month, int day);

// Islamic months 1 (Muharram) to 12 (Dhu al-Hijjah); the ones the holidays use.
inline constexpr int kRamadan = 9;
inline constexpr int kShawwal = 10;
inline constexpr int kDhuAlHijjah = 12;

// Islamic year >= 1, month 1-12, day 1-30 -> JDN of that day in the tabular ("civil") Islamic
// calendar: 30-year cycles with leap years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29, epoch
// 16 July 622 (Julian calendar). Real dates follow the sighting of the moon and may differ by a day.
int32_t islamicToJulian(int islamicYear, int month, int day);

// JDN of 16 July 622 (Julian) or later -> the tabular Islamic year in which that day lies.
int islamicYearOf(int32_t jdn);
