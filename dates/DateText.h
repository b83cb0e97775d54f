#pragma once

// The texts that name months, weekdays, ordinals and dates, from the core string table.

#include <cstdint>
#include <string>
#include <string_view>

// month 1-12 -> its full name, or its short name ("Jan"; May is "May"); empty for any other month.
std::string monthName(int month, bool shortForm);

// weekday 0 (Sunday) to 6 -> its name; empty for any other value.
std::string weekdayName(int weekday);

// any n -> n followed by its ending: 1st, 2nd, 3rd, 4th, 11th-13th, 21st, 111th, 121st.
std::string ordinal(int n);

// any n -> n in decimal.
std::string numberText(int n);

// any year -> the year in decimal, or year % 100 in decimal (no leading zero) when twoDigits.
std::string yearText(int year, bool twoDigits);

// picture (see DatePicture.h; empty for none), month 1-12, day 1-31, year or -1 -> the date in the
// picture's order and forms. Parts come in the order their letters (either case) first appear;
// the separator is the picture's first character that is neither letter nor digit. Month: three
// M the short name, two M two digits (the short name when the picture puts the day first and the
// month second), otherwise plain digits; day: two d two digits, else plain; year: left out when
// -1, four y four digits, else two digits of year % 100. Without a picture: month/day/year.
// Parts the picture does not name follow its own in month, day, year order.
std::string shortDateTextFor(std::string_view picture, int month, int day, int year);

// month 1-12, day 1-31, year or -1 -> shortDateTextFor with the locale's picture.
std::string shortDateText(int month, int day, int year);

// JDN of a birthday or anniversary -> "June-15-1960", the year left out when below kFirstKnownYear (not
// known), wrapped in " (" and ")" when parenthesised; empty for 0 (no date).
std::string personDateText(int32_t jdn, bool parenthesised);
