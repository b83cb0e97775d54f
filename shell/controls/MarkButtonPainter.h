#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QFont;

// How the check boxes and radio buttons draw: the mark's off picture, the on picture over it when
// the control is on, and the caption after the mark on one line.
struct MarkButtonLook {
    QRectF mark;        // where the mark's pictures are played
    int offPicture;
    int onPicture;
    bool on;            // pressed or checked
    int captionLeft;    // where the caption starts
    QColor captionColour;
};

// The mark's square for a control of that size: three quarters of the height, half a side from
// the left, centred vertically.
QRectF markSquare(const QSize& controlSize);

// Draws the look over rect with the caption in font.
void paintMarkButton(QPainter& painter, const QRect& rect, const MarkButtonLook& look, const QString& caption, const QFont& font);

// The colour a disabled or greyed caption takes (palette mid grey).
inline constexpr QColor kGreyCaption{0x80, 0x80, 0x80};
