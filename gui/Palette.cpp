/*
 * Builds the 236-entry palette. Entries 0-215 hold the colour cube at index 36 * red + 6 * green +
 * blue, and the 26 greys are then written over their chosen entries.
 */
#include "Palette.h"

#include <array>

namespace {

constexpr std::array<int, 6> kLevels = {0x00, 0x40, 0x80, 0xA0, 0xC0, 0xFF};

constexpr std::array<int, 26> kGreyValues = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x78,
                                             0x80, 0x88, 0x90, 0x98, 0xA0, 0xA8, 0xB0, 0xB8, 0xC0,
                                             0xC8, 0xD0, 0xD8, 0xE0, 0xE8, 0xF0, 0xF8, 0xFF};
// The palette index each grey goes to: the greys of the cube keep their places.
constexpr std::array<int, 26> kGreyIndexes = {0,   216, 217, 218, 43,  219, 220, 221, 222, 86,  223, 224, 225,
                                              129, 226, 227, 228, 172, 229, 230, 231, 232, 233, 234, 235, 215};

} // namespace

QColor Palette::cube(int red, int green, int blue)
{
    return QColor(kLevels[static_cast<size_t>(red)], kLevels[static_cast<size_t>(green)],
                  kLevels[static_cast<size_t>(blue)]);
}

QVector<QColor> Palette::entries()
{
    QVector<QColor> palette(kEntryCount);
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) palette[36 * r + 6 * g + b] = cube(r, g, b);
        }
    }
    for (size_t i = 0; i < kGreyValues.size(); ++i) {
        // Greys that are in the cube keep their index: 0x40 goes to 43 = 36 + 6 + 1, the cube's
        // level-1 grey of the same value. The greys not in the cube fill entries 216-235.
        palette[kGreyIndexes[i]] = QColor(kGreyValues[i], kGreyValues[i], kGreyValues[i]);
    }
    return palette;
}
