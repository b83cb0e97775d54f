/*
 * Paints a framed static: an optional fill with the background colour, rings of highlight and
 * shadow, an optional black outline, then a centred caption. The ring count and the contents
 * margin both scale with the display width against the 640-pixel design width, keeping the caption
 * area clear of the frame. Each setter stores its value and schedules a repaint; setBevelWidth
 * also recomputes the margins.
 */
#include "CBevel.h"

#include "CDisplay.h"

#include <QPainter>

#include <algorithm>

// The shadow starts as the palette's Dark colour; the highlight defaults to white.
CBevel::CBevel(QWidget* parent) : COpaqueStatic(parent), shadow_(palette().color(QPalette::Dark))
{
    // Auto-fill is off because paintEvent fills the background itself when filled_ is set.
    setAutoFillBackground(false);
    applyMargins();
}

void CBevel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void CBevel::setBevelWidth(int width)
{
    bevelWidth_ = width;
    applyMargins();
    update();
}

void CBevel::setStyleFlags(int flags)
{
    styleFlags_ = flags;
    update();
}

void CBevel::setFilled(bool filled)
{
    filled_ = filled;
    update();
}

void CBevel::setHighlightColour(const QColor& colour)
{
    highlight_ = colour;
    update();
}

void CBevel::setShadowColour(const QColor& colour)
{
    shadow_ = colour;
    update();
}

int CBevel::ringCount() const
{
    // A bevel width of 2 on a 1280-pixel display gives (2 + 2) * 1280 / 640 = 8 rings; integer
    // division drops any fraction.
    return (bevelWidth_ + 2) * CDisplay::size().width() / 640;
}

int CBevel::frameMargin() const
{
    // A bevel width of 2 on a 1280-pixel display gives (4 + 1) * 1280 / 640 = 10 pixels on each
    // side.
    return (2 * bevelWidth_ + 1) * CDisplay::size().width() / 640;
}

void CBevel::applyMargins()
{
    const int margin = frameMargin();
    setContentsMargins(margin, margin, margin, margin);
}

void CBevel::drawRings(QPainter& painter) const
{
    const bool sunken = (styleFlags_ & kSunken) != 0;
    const QColor topLeft = sunken ? shadow_ : highlight_;
    const QColor bottomRight = sunken ? highlight_ : shadow_;
    const int border = CDisplay::borderWidth();
    // Caps the rings so they never cross the middle: a 20-pixel-high control with a one-pixel
    // border gets at most 10.
    const int rings = std::min(ringCount(), std::min(width(), height()) / (2 * border));
    for (int ring = 0; ring < rings; ++ring) {
        // Each ring steps in by one border width; top and left strips are painted first, so the
        // bottom and right strips overwrite the corners they share.
        const QRect edge = rect().adjusted(ring * border, ring * border, -ring * border, -ring * border);
        painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), border), topLeft);
        painter.fillRect(QRect(edge.left(), edge.top(), border, edge.height()), topLeft);
        painter.fillRect(QRect(edge.left(), edge.bottom() - border + 1, edge.width(), border), bottomRight);
        painter.fillRect(QRect(edge.right() - border + 1, edge.top(), border, edge.height()), bottomRight);
    }
}

void CBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (filled_) {
        painter.fillRect(rect(), backgroundColour());
    }
    if (styleFlags_ & kBevelled) {
        drawRings(painter);
    }
    if (styleFlags_ & kOutlined) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty()) {
        return;
    }
    const QRect client = contentsRect();
    painter.setFont(font());
    painter.setPen(textColour());
    // For a client rect with top 10 and height 40, bottom is 49, so the baseline is 50 - 10 = 40.
    const int baseline = client.bottom() + 1 - client.height() / 4;
    // A caption wider than the client area gets a negative offset and overhangs equally on both
    // sides.
    const int left = client.left() + (client.width() - fontMetrics().horizontalAdvance(caption_)) / 2;
    painter.drawText(QPoint(left, baseline), caption_);
}
