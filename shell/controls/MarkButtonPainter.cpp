#include "MarkButtonPainter.h"

#include "Picture.h"

#include <QPainter>

QRectF markSquare(const QSize& controlSize) {
    const double side = controlSize.height() * 0.75;
    return QRectF(side / 2, (controlSize.height() - side) / 2, side, side);
}

void paintMarkButton(QPainter& painter, const QRect& rect, const MarkButtonLook& look, const QString& caption, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Picture::play(painter, look.offPicture, look.mark);
    if (look.on) {
        Picture::play(painter, look.onPicture, look.mark);
    }
    painter.restore();
    painter.setFont(font);
    painter.setPen(look.captionColour);
    const QRect text(look.captionLeft, rect.top(), std::max(0, rect.right() - look.captionLeft), rect.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}
