/*
 * Runs parsePersonDate over the text forms exports write and personDateFromParts over separate
 * year, month and day columns. Each case is compared on both the result kind (none, date, invalid)
 * and the Date. Date fields are month, day, year, and {-1, -1, -1} is expected whenever the result
 * is not a date. An unknown year is written as the kUnknown year value.
 */
#include "PersonDateParser.h"

#include <gtest/gtest.h>

namespace {

// Short aliases keep each case row on one line of the tables.
constexpr auto kNone = PersonDateResult::None;
constexpr auto kDate = PersonDateResult::Date;
constexpr auto kInvalid = PersonDateResult::Invalid;
// An unknown year is stored as this value, so month and day can be kept without a year.
constexpr int kUnknown = kUnknownPersonYear;

} // namespace

TEST(PersonDateParser, ReadsTheFormsExportsWrite)
{
    // One row per input: the text, the expected result kind and the expected date.
    struct Case {
        const char* text;
        PersonDateResult result;
        Date date;
    };
    const Case cases[] = {
        {"1960-06-15", kDate, {6, 15, 1960}},
        {"1960-6-5", kDate, {6, 5, 1960}},
        {"--06-15", kDate, {6, 15, kUnknown}},
        {"--02-29", kDate, {2, 29, kUnknown}},
        {"6/15/1960", kDate, {6, 15, 1960}},
        {"06/15/1960", kDate, {6, 15, 1960}},
        {"6/15/60", kDate, {6, 15, 1960}},
        {"1/2/24", kDate, {1, 2, 2024}},
        {"1/2/25", kDate, {1, 2, 1925}},
        {"Birth. (June-15-1960)", kDate, {6, 15, 1960}},
        {"Birth. (June-15)", kDate, {6, 15, kUnknown}},
        {"Anniv. (February-29-1996)", kDate, {2, 29, 1996}},
        {"june-15-1960", kDate, {6, 15, 1960}},
        {" 1850-03-01 ", kDate, {3, 1, kUnknown}},
        {"0/0/00", kNone, {-1, -1, -1}},
        {"", kNone, {-1, -1, -1}},
        {"   ", kNone, {-1, -1, -1}},
        {"2/29/1999", kInvalid, {-1, -1, -1}},
        {"13/1/1960", kInvalid, {-1, -1, -1}},
        {"1960-06-31", kInvalid, {-1, -1, -1}},
        {"2101-01-01", kInvalid, {-1, -1, -1}},
        {"6/15/196", kInvalid, {-1, -1, -1}},
        {"6/15", kInvalid, {-1, -1, -1}},
        {"1/2/3/4", kInvalid, {-1, -1, -1}},
        {"60-06-15", kInvalid, {-1, -1, -1}},
        {"--06", kInvalid, {-1, -1, -1}},
        {"Juno-15-1960", kInvalid, {-1, -1, -1}},
        {"Birth. ()", kNone, {-1, -1, -1}},
        {"99999999999-1-1", kInvalid, {-1, -1, -1}},
        {"-1/-1/-1", kInvalid, {-1, -1, -1}},
        {"tomorrow", kInvalid, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 2024 is the current year, and it decides the century of two-digit years: "24" gives 2024
        // and "25" gives 1925. It also explains why " 1850-03-01 " loses its year while 2101 is
        // invalid.
        const ParsedPersonDate parsed = parsePersonDate(c.text, 2024);
        EXPECT_EQ(parsed.result, c.result);
        // Date compares all three fields, so a Date result with the wrong year fails here too.
        EXPECT_EQ(parsed.date, c.date);
    }
}

TEST(PersonDateParser, ThreeBirthColumns)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        PersonDateResult result;
        Date date;
    };
    const Case cases[] = {
        {"1960", "6", "15", kDate, {6, 15, 1960}},   {"", "6", "15", kDate, {6, 15, kUnknown}},
        {"", "", "", kNone, {-1, -1, -1}},           {"1960", "", "", kInvalid, {-1, -1, -1}},
        {"1999", "2", "29", kInvalid, {-1, -1, -1}}, {"x", "6", "15", kInvalid, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
        // An empty year with a month and day still gives a date of unknown year. A year alone, or
        // a non-numeric year, is invalid.
        const ParsedPersonDate parsed = personDateFromParts(c.year, c.month, c.day);
        EXPECT_EQ(parsed.result, c.result);
        EXPECT_EQ(parsed.date, c.date);
    }
}

TEST(PersonDateParser, UnknownYearStoresBelow1880)
{
    const ParsedPersonDate parsed = parsePersonDate("--06-15", 2024);
    // The julian value of a date without a year converts back to the same month and day, with
    // kUnknown as the year.
    EXPECT_EQ(fromJulian(static_cast<int32_t>(parsed.julian())), (Date{6, 15, kUnknown}));
    // An empty text gives None, whose julian value is 0.
    EXPECT_EQ(parsePersonDate("", 2024).julian(), 0u);
}
