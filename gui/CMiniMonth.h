#pragma once

#include <QFont>
#include <QRect>

class QPainter;

// A month in miniature: its name and year, the weekday initials and the day numbers in seven
// columns, drawn in black. The month screen shows its neighbour months this way, and the
// pocket calendar its months and year blocks.
class CMiniMonth {
public:
    // Draws month 1-12 of year filling rect, in font's face at a size that fits the rectangle.
    // Any other month draws nothing.
    static void draw(QPainter& painter, const QRect& rect, int month, int year, const QFont& font);
};
