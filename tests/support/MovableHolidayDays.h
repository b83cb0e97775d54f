#pragma once

// The default holidays that files of earlier versions store without a start date, and the days
// they and other movable holidays fall on in a year of the tables (2000, as the shipped tables
// give them) and in 2026 (as published).

#include "Dates.h"

#include <set>
#include <string>

inline const std::set<std::string> kHolidaysStoredWithoutStart = {
    "Ash Wednesday",
    "Palm Sunday",
    "Good Friday",
    "Easter Monday (UK & Aus)",
    "Ascension",
    "Mothering Sunday (Can & UK)",
    "Orthodox Holy Friday",
    "Eastern Orthodox Easter",
    "Chinese New Year",
};

struct HolidayDay {
    const char* name; // the default definition's name
    Date date;
};

inline constexpr HolidayDay kMovableHolidayDays[] = {
    {"Ash Wednesday", {3, 8, 2000}},
    {"Palm Sunday", {4, 16, 2000}},
    {"Good Friday", {4, 21, 2000}},
    {"Easter Monday (UK & Aus)", {4, 24, 2000}},
    {"Ascension", {6, 1, 2000}},
    {"Mothering Sunday (Can & UK)", {4, 2, 2000}},
    {"Orthodox Holy Friday", {4, 28, 2000}},
    {"Eastern Orthodox Easter", {4, 30, 2000}},
    {"Chinese New Year", {2, 1, 2000}},
    {"Ash Wednesday", {2, 18, 2026}},
    {"Palm Sunday", {3, 29, 2026}},
    {"Good Friday", {4, 3, 2026}},
    {"Easter Monday (UK & Aus)", {4, 6, 2026}},
    {"Ascension", {5, 14, 2026}},
    {"Mothering Sunday (Can & UK)", {3, 15, 2026}},
    {"Orthodox Holy Friday", {4, 10, 2026}},
    {"Eastern Orthodox Easter", {4, 12, 2026}},
    {"Chinese New Year", {2, 17, 2026}},
    {"Easter", {4, 5, 2026}},
    {"Passover", {4, 2, 2026}},
    {"Rosh Hashanah", {9, 12, 2026}},
    {"Hanukkah", {12, 4, 2026}},
    {"Ramadhan (94-10)(Muslim)", {2, 18, 2026}},
    {"Eid Al-Fitr (94-10)(Muslim)", {3, 20, 2026}},
};
