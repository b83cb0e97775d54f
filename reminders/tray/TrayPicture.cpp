/*
 * Draws a 32x32 bell on a transparent pixmap: an antialiased outline path filled and edged in two
 * colours, with a round clapper below its rim, returned as a QIcon.
 */
#include "TrayPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon trayPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bell;
    bell.moveTo(16, 3);
    bell.cubicTo(8, 3, 8, 12, 8, 18);
    bell.lineTo(4, 24);
    bell.lineTo(28, 24);
    bell.lineTo(24, 18);
    bell.cubicTo(24, 12, 24, 3, 16, 3);
    painter.setPen(QPen(QColor(0x80, 0x40, 0x00), 1.5));
    painter.setBrush(QColor(0xFF, 0xC0, 0x40));
    painter.drawPath(bell);
    painter.setBrush(QColor(0x80, 0x40, 0x00));
    painter.drawEllipse(QPointF(16, 27), 3, 3);
    return QIcon(pixmap);
}
