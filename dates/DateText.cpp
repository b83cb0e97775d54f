/*
 * Builds date texts from the core string table and a date picture. readPicture scans a picture
 * once for the order of month, day and year, its first separator and how many letters name each
 * part. shortDateTextFor then writes the parts in that order, and monthPart, dayPart and yearPart
 * choose a name, padded digits or plain digits from those letter counts. monthName, weekdayName
 * and ordinal read string ids counted from the constants at the top, so those tables must keep the
 * layout the offsets assume.
 */
#include "DateText.h"

#include "CoreStrings.h"
#include "DatePicture.h"
#include "Dates.h"
#include "TextBytes.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

constexpr int kMonthNames = 5100;
constexpr int kShortMonthNames = 5112; // January to April, then June to December
constexpr int kMay = 5;
constexpr int kEndingSt = 5123; // then "nd", "rd", "th"
constexpr int kEndingTh = 5126;
constexpr int kWeekdayNames = 5127;

std::string text(int id)
{
    return std::string(coreString(id));
}

// any value, width 1-4 -> the value in decimal padded with zeros to width digits.
std::string padded(int value, int width)
{
    std::array<char, 16> buffer{};
    // The width is a minimum only: a value with more digits than width is written whole, so 12345
    // at width 4 stays 12345.
    std::snprintf(buffer.data(), buffer.size(), "%0*d", width, value);
    return buffer.data();
}

int shortMonthNameId(int month)
{
    if (month == kMay) {
        return kMonthNames + kMay - 1;
    }
    // The short-name table has no May, so months after May sit one id lower: June (6) gives 5112 +
    // 6 - 2 = 5116, the fifth short name. May itself reuses its full name.
    return month < kMay ? kShortMonthNames + month - 1 : kShortMonthNames + month - 2;
}

int ordinalEndingId(int n)
{
    int tens = n / 10;
    // Reducing tens to 1-10 makes the teens of every hundred end in "th": 111 gives tens 11, then
    // (11 - 1) % 10 + 1 = 1, so "th"; 121 gives tens 2 and last digit 1, so id 5123 ("st").
    if (tens > 10) {
        tens = (tens - 1) % 10 + 1; // 1-10
    }
    const int lastDigit = n % 10; // -9..9
    if (tens == 1 || lastDigit < 1 || lastDigit > 3) {
        return kEndingTh;
    }
    return kEndingSt + lastDigit - 1;
}

enum class DatePart { Month, Day, Year };

// What a picture says: the order of the parts, the separator and how many of each letter it has.
struct PictureShape {
    std::array<DatePart, 3> order{DatePart::Month, DatePart::Day, DatePart::Year};
    std::string separator = "/";
    std::array<int, 3> letters{}; // how many letters name each part, indexed by DatePart

    int lettersOf(DatePart part) const { return letters[static_cast<std::size_t>(part)]; }
};

// character of a picture -> the part its letter names, if any.
std::optional<DatePart> partOfLetter(char c)
{
    switch (c) {
    case 'M':
    case 'm':
        return DatePart::Month;
    case 'D':
    case 'd':
        return DatePart::Day;
    case 'Y':
    case 'y':
        return DatePart::Year;
    default:
        return std::nullopt;
    }
}

// picture, index of its first character that is neither letter nor digit -> that character whole,
// with the continuation bytes of a UTF-8 sequence.
std::string characterAt(std::string_view picture, std::size_t index)
{
    return std::string(utf8Initial(picture.substr(index)));
}

PictureShape readPicture(std::string_view picture)
{
    PictureShape shape;
    if (picture.empty()) {
        return shape;
    }
    // A non-empty picture starts with no separator, so one made only of letters and digits (such
    // as "MMddyy") writes its parts with nothing between them.
    shape.separator.clear();
    std::array<bool, 3> seen{};
    std::size_t placed = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (const auto part = partOfLetter(picture[i])) {
            const auto slot = static_cast<std::size_t>(*part);
            ++shape.letters[slot];
            // Only a part's first letter places it in the order, and later letters just add to its
            // count, so "dd.MM.yyyy" gives day, month, year with counts 2, 2, 4.
            if (!seen[slot]) {
                seen[slot] = true;
                shape.order[placed++] = *part;
            }
        } else if (shape.separator.empty() && !isAsciiAlphanumeric(picture[i])) {
            shape.separator = characterAt(picture, i);
        }
    }
    for (DatePart part : {DatePart::Month, DatePart::Day, DatePart::Year}) {
        if (!seen[static_cast<std::size_t>(part)]) {
            shape.order[placed++] = part;
        }
    }
    return shape;
}

std::string monthPart(const PictureShape& shape, int month)
{
    const int months = shape.lettersOf(DatePart::Month);
    // With "dd.MM.yyyy", two M after the day give the short month name; with "MM/dd/yy", month 6
    // is written "06".
    const bool dayThenMonth = shape.order[0] == DatePart::Day && shape.order[1] == DatePart::Month;
    if (months == 3 || (months == 2 && dayThenMonth)) {
        return monthName(month, true);
    }
    return months == 2 ? padded(month, 2) : numberText(month);
}

std::string dayPart(const PictureShape& shape, int day)
{
    return shape.lettersOf(DatePart::Day) == 2 ? padded(day, 2) : numberText(day);
}

std::string yearPart(const PictureShape& shape, int year)
{
    // Any count other than four gives two digits: 2005 under "yy" becomes "05".
    return shape.lettersOf(DatePart::Year) == 4 ? padded(year, 4) : padded(year % 100, 2);
}

} // namespace

std::string monthName(int month, bool shortForm)
{
    if (month < 1 || month > 12) {
        return {};
    }
    return text(shortForm ? shortMonthNameId(month) : kMonthNames + month - 1);
}

std::string weekdayName(int weekday)
{
    if (weekday < 0 || weekday > 6) {
        return {};
    }
    return text(kWeekdayNames + weekday);
}

std::string ordinal(int n)
{
    return numberText(n) + text(ordinalEndingId(n));
}

std::string numberText(int n)
{
    return std::to_string(n);
}

std::string yearText(int year, bool twoDigits)
{
    return numberText(twoDigits ? year % 100 : year);
}

std::string shortDateTextFor(std::string_view picture, int month, int day, int year)
{
    const PictureShape shape = readPicture(picture);
    std::string result;
    bool first = true;
    for (DatePart part : shape.order) {
        if (part == DatePart::Year && year == -1) {
            continue;
        }
        // The separator goes only between parts actually written, so a year of -1 leaves none
        // behind: "yyyy-MM-dd" with month 6, day 5 gives "06-05".
        if (!first) {
            result += shape.separator;
        }
        first = false;
        result += part == DatePart::Month ? monthPart(shape, month)
                  : part == DatePart::Day ? dayPart(shape, day)
                                          : yearPart(shape, year);
    }
    return result;
}

std::string shortDateText(int month, int day, int year)
{
    return shortDateTextFor(localeDatePicture(), month, day, year);
}

std::string personDateText(int32_t jdn, bool parenthesised)
{
    if (jdn == 0) {
        return {};
    }
    const Date date = fromJulian(jdn);
    std::string result = parenthesised ? " (" : "";
    result += monthName(date.month, false);
    result += '-';
    result += numberText(date.day);
    if (date.year >= kFirstKnownYear) {
        result += '-';
        result += numberText(date.year);
    }
    if (parenthesised) {
        result += ')';
    }
    return result;
}
