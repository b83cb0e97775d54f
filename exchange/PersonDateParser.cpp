/*
 * Parses a person's date from the text forms an import may meet. These are export text such as
 * "Birth. (June-15-1960)", M/D/YY or M/D/YYYY, YYYY-MM-DD, --MM-DD and month-name forms, plus
 * separate year, month and day columns. Each form ends in dated, which bounds the year, folds
 * early years into the unknown year and checks the day. Blank input returns the default result
 * rather than invalid().
 */
#include "PersonDateParser.h"

#include "DateText.h"
#include "Dates.h"
#include "FieldText.h"
#include "TextCompare.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

// Up to four decimal digits, nothing else -> their value.
std::optional<int> number(std::string_view digits)
{
    // The end check refuses anything after the digits, such as "12a".
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// text split at `separator` into exactly `count` parts, or nothing.
template <size_t count>
std::optional<std::array<std::string_view, count>> split(std::string_view text, char separator)
{
    std::array<std::string_view, count> parts;
    for (size_t i = 0; i < count; ++i) {
        // Only the first count-1 parts search for the separator and the last takes the rest; the
        // check after the loop refuses "1/2/3/4" when count is 3.
        const size_t at = i + 1 < count ? text.find(separator) : std::string_view::npos;
        if (i + 1 < count && at == std::string_view::npos) return std::nullopt;
        parts[i] = text.substr(0, at);
        text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    }
    if (parts[count - 1].find(separator) != std::string_view::npos) return std::nullopt;
    return parts;
}

ParsedPersonDate invalid()
{
    return {PersonDateResult::Invalid, {-1, -1, -1}};
}

// Checks the day; a year before 1880 becomes the unknown year.
ParsedPersonDate dated(int month, int day, int year)
{
    if (year > kLastKnownYear) return invalid();
    if (year < kFirstKnownYear) year = kUnknownPersonYear;
    if (!isValidDate(month, day, year)) return invalid();
    return {PersonDateResult::Date, {month, day, year}};
}

ParsedPersonDate fromNumbers(std::string_view month, std::string_view day, std::optional<int> year)
{
    const auto m = number(month);
    const auto d = number(day);
    if (!m || !d || !year) return invalid();
    return dated(*m, *d, *year);
}

// "M/D/YYYY" or "M/D/YY"; "0/0/00" is no date.
ParsedPersonDate slashForm(std::string_view text, int thisYear)
{
    const auto parts = split<3>(text, '/');
    if (!parts) return invalid();
    const auto [month, day, yearText] = *parts;
    // Both zero, as in "0/0/00", gives the default result before the year is looked at.
    if (number(month) == 0 && number(day) == 0) return {};
    auto year = number(yearText);
    // A two-digit year lands in the century that keeps it at or before thisYear. With thisYear
    // 2024, "24" becomes 2024 and "30" becomes 1930. A year of any other length but four is
    // Invalid.
    if (year && yearText.size() == 2) {
        const int century = thisYear / 100 * 100;
        *year += *year + century <= thisYear ? century : century - 100;
    } else if (yearText.size() != 4) {
        return invalid();
    }
    return fromNumbers(month, day, year);
}

// "YYYY-MM-DD", or "--MM-DD" without a year.
ParsedPersonDate dashForm(std::string_view text)
{
    // This form carries no year, so the unknown year is passed straight in.
    if (text.starts_with("--")) {
        const auto parts = split<2>(text.substr(2), '-');
        if (!parts) return invalid();
        return fromNumbers((*parts)[0], (*parts)[1], kUnknownPersonYear);
    }
    const auto parts = split<3>(text, '-');
    // The first part must be four characters, so "60-06-15" is Invalid.
    if (!parts || (*parts)[0].size() != 4) return invalid();
    return fromNumbers((*parts)[1], (*parts)[2], number((*parts)[0]));
}

std::optional<int> monthNamed(std::string_view name)
{
    for (int month = 1; month <= 12; ++month) {
        if (TextCompare::equal(name, monthName(month, false)) || TextCompare::equal(name, monthName(month, true))) {
            return month;
        }
    }
    return std::nullopt;
}

// "June-15-1960" or "June-15", as the export writes a person's date.
ParsedPersonDate namedForm(std::string_view text)
{
    const size_t dash = text.find('-');
    const auto month = monthNamed(text.substr(0, dash));
    // Without a dash, substr takes the whole text as the month name, so "June" alone finds a month
    // but is still Invalid.
    if (!month || dash == std::string_view::npos) return invalid();
    const std::string_view rest = text.substr(dash + 1);
    const size_t yearDash = rest.find('-');
    const auto day = number(rest.substr(0, yearDash));
    // No second dash means no year, so "June-15" gets the unknown year.
    const auto year = yearDash == std::string_view::npos ? kUnknownPersonYear : number(rest.substr(yearDash + 1));
    if (!day || !year) return invalid();
    return dated(*month, *day, *year);
}

// The export's "Birth. (June-15-1960)" -> "June-15-1960".
std::string_view withoutExportWrapping(std::string_view text)
{
    // Each prefix is removed at most once, in this order, together with the blanks after it.
    for (const std::string_view prefix : {"Birth.", "Anniv."}) {
        if (text.size() >= prefix.size() && TextCompare::equal(text.substr(0, prefix.size()), prefix)) {
            text = withoutBlanks(text.substr(prefix.size()));
        }
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = withoutBlanks(text.substr(1, text.size() - 2));
    return text;
}

} // namespace

uint32_t ParsedPersonDate::julian() const
{
    return result == PersonDateResult::Date ? static_cast<uint32_t>(toJulian(date)) : 0;
}

ParsedPersonDate parsePersonDate(std::string_view text, int thisYear)
{
    text = withoutExportWrapping(withoutBlanks(text));
    if (text.empty()) return {};
    // A slash anywhere picks the slash form. Otherwise a leading dash or digit picks the dash
    // form, and anything else is taken as a month name.
    if (text.find('/') != std::string_view::npos) return slashForm(text, thisYear);
    const auto first = static_cast<unsigned char>(text.front());
    if (text.front() == '-' || (first >= '0' && first <= '9')) return dashForm(text);
    return namedForm(text);
}

ParsedPersonDate personDateFromParts(std::string_view year, std::string_view month, std::string_view day)
{
    year = withoutBlanks(year);
    month = withoutBlanks(month);
    day = withoutBlanks(day);
    if (year.empty() && month.empty() && day.empty()) return {};
    // An empty year column means the unknown year, but an empty month or day still makes the
    // result Invalid.
    return fromNumbers(month, day, year.empty() ? std::optional<int>(kUnknownPersonYear) : number(year));
}
