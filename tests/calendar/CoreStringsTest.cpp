/*
 * Checks that the core string table stays sorted with each id once, that coreString finds every
 * entry and returns empty text for ids outside the table, and spot-checks some month and weekday
 * texts.
 */
#include "CoreStrings.h"

#include <gtest/gtest.h>

#include <climits>

// Lookups are binary searches: the table must stay sorted with each id once.
TEST(CoreStrings, TableIsSortedWithUniqueIds)
{
    const auto table = coreStringTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].id, table[i].id) << "entry " << i;
    }
}

TEST(CoreStrings, EveryEntryIsFoundAndOthersAreEmpty)
{
    for (const CoreString& entry : coreStringTable()) {
        EXPECT_EQ(coreString(entry.id), entry.text) << entry.id;
    }
    // 5099 and 5139 sit just below and above the lowest and highest ids that DateTexts checks, and
    // the int extremes test the search bounds.
    for (int id : {INT_MIN, -1, 0, 5099, 5139, INT_MAX}) {
        EXPECT_TRUE(coreString(id).empty()) << id;
    }
}

TEST(CoreStrings, DateTexts)
{
    EXPECT_EQ(coreString(5100), "January");
    EXPECT_EQ(coreString(5111), "December");
    EXPECT_EQ(coreString(5115), "Apr");
    EXPECT_EQ(coreString(5116), "Jun");
    EXPECT_EQ(coreString(5122), "Dec");
    EXPECT_EQ(coreString(5126), "th");
    EXPECT_EQ(coreString(5133), "Saturday");
    EXPECT_EQ(coreString(5134), "S");
    EXPECT_EQ(coreString(5138), "F");
}
