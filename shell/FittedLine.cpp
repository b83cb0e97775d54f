/*
 * Shrinks a font one pixel at a time until one line of text fits a room in width and height, then
 * elides whatever is still too wide.
 */
#include "FittedLine.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

bool fits(const QString& text, const QFont& font, QSize room)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

} // namespace

FittedLine FittedLine::fit(const QString& text, const QFont& font, QSize room, int smallestPixels)
{
    QFont fitted = font;
    // A floor above the starting size is lowered to it: a 12-pixel font with smallestPixels 16 is
    // never shrunk.
    const int floor = std::min(font.pixelSize(), smallestPixels);
    while (!fits(text, fitted, room) && fitted.pixelSize() > floor) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return {fitted, QFontMetrics(fitted).elidedText(text, Qt::ElideRight, room.width())};
}
