#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QFont;

// The two pictures of a mark: off, and on (played over off).
struct MarkPictures {
    int off;
    int on;
};

// The shared mark pictures of the radio buttons and check boxes (and of the lists drawn alike).
inline constexpr MarkPictures kRadioPictures{10000, 10001};
inline constexpr MarkPictures kCheckPictures{10009, 10008};

// How the check boxes and radio buttons draw: the mark's off picture, the on picture over it when
// the control is on, and the caption after the mark on one line.
struct MarkButtonLook {
    QRectF mark; // where the mark's pictures are played
    MarkPictures pictures;
    bool on;         // pressed or checked
    int captionLeft; // where the caption starts
    QColor captionColour;
};

// The mark's square for a control of that size: three quarters of the height, half a side from
// the left, centred vertically.
QRectF markSquare(const QSize& controlSize);

// Plays the off picture into mark, and the on picture over it when on.
void paintMark(QPainter& painter, const QRectF& mark, MarkPictures pictures, bool on);

// Draws the look over rect with the caption in font.
void paintMarkButton(QPainter& painter, const QRect& rect, const MarkButtonLook& look, const QString& caption,
                     const QFont& font);

// The colour a disabled or greyed caption takes (palette mid grey).
inline constexpr QColor kGreyCaption{0x80, 0x80, 0x80};
