/*
 * Checks datePictureFromFormat, which turns strftime-style date formats into pictures of y, M and
 * d letters and cuts overlong results to kDatePictureLimit bytes without leaving part of a
 * multi-byte character.
 */
#include "DatePicture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(DatePicture, TranslatesDateFormats)
{
    // As the cases show, %a and the word de vanish, while spaces, punctuation and CJK characters
    // pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"%m/%d/%y", "MM/dd/yy"},
        {"%m/%d/%Y", "MM/dd/yyyy"},
        {"%d.%m.%Y", "dd.MM.yyyy"},
        {"%d/%m/%y", "dd/MM/yy"},
        {"%Y-%m-%d", "yyyy-MM-dd"},
        {"%F", "yyyy-MM-dd"},
        {"%D", "MM/dd/yy"},
        {"%b", "MMM"},
        {"%h %e", "MMM d"},
        {"%B", "MMMM"},
        {"%e", "d"},
        {"%0e.%-m.%G", "dd.M.yyyy"},
        {"%-d/%_m/%g", "d/M/yy"},
        {"%Ey/%Om/%Od", "yy/MM/dd"},
        {"%d %% %m", "dd % MM"},
        {"%a %d de %B de %Y", " dd  MMMM  yyyy"},
        {"%Y年%m月%d日", "yyyy年MM月dd日"},
        {"%Y. %m. %d.", "yyyy. MM. dd."},
        {"", ""},
        {"%", ""},
        {"%-", ""},
        {"%Q%d", "dd"},
    };
    for (const auto& [format, picture] : cases) {
        EXPECT_EQ(datePictureFromFormat(format), picture) << '"' << format << '"';
    }
}

TEST(DatePicture, IsCutWithoutSplittingACharacter)
{
    // Four %F give 40 characters, and only the first 32 are kept.
    EXPECT_EQ(datePictureFromFormat("%F%F%F%F"), "yyyy-MM-ddyyyy-MM-ddyyyy-MM-ddyy");
    // 10 letters and then three-byte characters: byte 32 falls inside the eighth one.
    const std::string cut = datePictureFromFormat("%F年年年年年年年年");
    // Ten letters plus seven three-byte characters make 31 bytes; an eighth would end at byte 34,
    // so it is dropped whole.
    EXPECT_EQ(cut, "yyyy-MM-dd年年年年年年年");
    EXPECT_LE(cut.size(), kDatePictureLimit);
}
