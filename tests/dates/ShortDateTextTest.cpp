#include "DatePicture.h"
#include "DateText.h"

#include <gtest/gtest.h>

#include <span>

namespace {

struct ShortDateCase {
    const char* picture;
    int month, day, year;
    const char* expected;
};

void expectShortDates(std::span<const ShortDateCase> cases)
{
    for (const ShortDateCase& c : cases) {
        EXPECT_EQ(shortDateTextFor(c.picture, c.month, c.day, c.year), c.expected) << '"' << c.picture << '"';
    }
}

} // namespace

TEST(ShortDateText, FollowsThePicture)
{
    const ShortDateCase cases[] = {
        {"", 6, 5, 1960, "6/5/60"},
        {"", 6, 5, -1, "6/5"},
        {"MM/dd/yy", 6, 5, 1960, "06/05/60"},
        {"MM/dd/yy", 6, 5, 2007, "06/05/07"},
        {"MM/dd/yy", 6, 5, -1, "06/05"},
        {"M/d/yyyy", 6, 5, 1960, "6/5/1960"},
        {"M/d/yyyy", 6, 5, 960, "6/5/0960"},
        {"yyyy-MM-dd", 6, 5, 1960, "1960-06-05"},
        {"yyyy-MM-dd", 6, 5, -1, "06-05"},
        {"yy/MM/dd", 12, 25, 2000, "00/12/25"},
        {"d.M.yyyy", 6, 5, 1960, "5.6.1960"},
        {"dd-MMM-yy", 6, 5, 1960, "05-Jun-60"},
        {"dd-MMM-yy", 5, 5, 1960, "05-May-60"},
        {"MMM d yyyy", 9, 30, 1999, "Sep 30 1999"},
        {"dd MMMM yyyy", 6, 5, 1960, "05 6 1960"},
        {"yyyyMMdd", 6, 5, 1960, "19600605"},
        {"MM/dd", 6, 5, 1960, "06/05/60"},
        {"yyyy年MM月dd日", 6, 5, 1960, "1960年06年05"},
    };
    expectShortDates(cases);
}

// Two M read as the short month name only when the day comes first and the month second, so a
// day-first date cannot be taken for a month-first one.
TEST(ShortDateText, DayFirstPicturesNameTheMonth)
{
    const ShortDateCase cases[] = {
        {"dd/MM/yyyy", 6, 5, 1960, "05/Jun/1960"}, {"dd.MM.yy", 5, 17, 2001, "17.May.01"},
        {"DD/mm/YYYY", 6, 5, 1960, "05/Jun/1960"}, {"dd/MM", 6, 5, -1, "05/Jun"},
        {"dd/yy/MM", 6, 5, 1960, "05/60/06"},      {"yyyy/dd/MM", 6, 5, 1960, "1960/05/06"},
        {"d/M/yyyy", 6, 5, 1960, "5/6/1960"},
    };
    expectShortDates(cases);
}

// Test programs keep the "C" locale, whose date format is %m/%d/%y.
TEST(ShortDateText, UsesTheLocalePicture)
{
    EXPECT_EQ(localeDatePicture(), "MM/dd/yy");
    EXPECT_EQ(shortDateText(6, 5, 1960), "06/05/60");
}
