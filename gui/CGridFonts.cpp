#include "CGridFonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

// The face the product ships; desktops that lack it get the fallback face.
const char* const kFace = "Garrison Sans";
const char* const kFallbackFace = "Arial";

} // namespace

QFont CGridFonts::gridFont(int pixelHeight, int weight)
{
    QFont font(QFontDatabase::hasFamily(kFace) ? kFace : kFallbackFace);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    return font;
}

CGridFonts CGridFonts::forScreen(QSize screen, int gridHeight)
{
    const int h = screen.height();
    // Small screens get a relatively larger day font, so that a line stays readable.
    const int dayHeight = screen.width() < 801 ? gridHeight * 25 / 700 + 1 : gridHeight * 20 / 700;
    return CGridFonts{
        gridFont(h * 28 / 480, QFont::Normal),
        gridFont(h * 8 / 480, QFont::Normal),
        gridFont(h * 12 / 480, QFont::Bold),
        gridFont(dayHeight, QFont::Normal),
    };
}
