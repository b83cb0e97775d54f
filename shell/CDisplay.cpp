/*
 * Gives the display size from a fixed override, else the primary screen, else 640x480.
 */
#include "CDisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize& fixedSize()
{
    static QSize size;
    return size;
}

} // namespace

QSize CDisplay::size()
{
    if (!fixedSize().isEmpty()) {
        return fixedSize();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        return screen->size();
    }
    return QSize(640, 480);
}

void CDisplay::setSize(QSize size)
{
    fixedSize() = size;
}

QSize CDisplay::fullScreenSize()
{
    // Example: a 640x480 display with one-pixel borders gives 646x486.
    const int b = 3 * borderWidth();
    return size() + QSize(2 * b, 2 * b);
}
