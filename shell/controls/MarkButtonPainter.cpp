/*
 * Draws a mark button by playing stored pictures into a square sized from the control's height,
 * then writing the caption beside it; paintMarkButton builds on paintMark.
 */
#include "MarkButtonPainter.h"

#include "Picture.h"

#include <QPainter>

QRectF markSquare(const QSize& controlSize)
{
    // Example: a control 20 pixels high gets a 15-pixel side, placed at x 7.5 and y 2.5.
    const double side = controlSize.height() * 0.75;
    return QRectF(side / 2, (controlSize.height() - side) / 2, side, side);
}

void paintMark(QPainter& painter, const QRectF& mark, MarkPictures pictures, bool on)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Picture::play(painter, pictures.off, mark);
    if (on) {
        Picture::play(painter, pictures.on, mark);
    }
    painter.restore();
}

void paintMarkButton(QPainter& painter, const QRect& rect, const MarkButtonLook& look, const QString& caption,
                     const QFont& font)
{
    paintMark(painter, look.mark, look.pictures, look.on);
    painter.setFont(font);
    painter.setPen(look.captionColour);
    // The width is clamped at zero, so a captionLeft past the right edge gives an empty text box
    // rather than a negative one.
    const QRect text(look.captionLeft, rect.top(), std::max(0, rect.right() - look.captionLeft), rect.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}
