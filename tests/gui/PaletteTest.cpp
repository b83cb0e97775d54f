/*
 * Checks that the 236 palette entries are a 6×6×6 colour cube at indices 0 to 215, indexed as 36·r
 * + 6·g + b. Twenty greys follow at 216 to 235.
 */
#include "Palette.h"

#include <gtest/gtest.h>

TEST(Palette, CubeWithGreysOverIt)
{
    const QVector<QColor> palette = Palette::entries();
    ASSERT_EQ(palette.size(), 236);
    EXPECT_EQ(palette[0], QColor(0, 0, 0));
    // Index 51 is cube position r=1, g=2, b=3.
    EXPECT_EQ(palette[36 * 1 + 6 * 2 + 3], QColor(0x40, 0x80, 0xA0));
    EXPECT_EQ(palette[215], QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(palette[216], QColor(0x10, 0x10, 0x10));
    // Index 43 is r=g=b=1, a grey inside the cube.
    EXPECT_EQ(palette[43], QColor(0x40, 0x40, 0x40)); // a cube grey, written again as a grey
    EXPECT_EQ(palette[235], QColor(0xF8, 0xF8, 0xF8));
}
