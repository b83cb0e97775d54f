/*
 * Paints one calendar day block from a CDayBlock description. In order, it draws an optional today
 * tint, a black outline, the optional selection frame, the day number with the enabled icons to
 * its right, and then the day's written lines stacked upward from the bottom. The constructor
 * fixes every size from the day font and screen width and renders the three icons once, so draw
 * only places them. draw calls drawIcons and then drawLines, and returns the overflow result that
 * drawLines reports.
 */
#include "CDayBlockPainter.h"

#include "Picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kReminderIcon = 10040;
constexpr int kBirthdayIcon = 10042;
constexpr int kAnniversaryIcon = 10043;

} // namespace

// With screenWidth 1280, sideInset_ is 8 and bottomMargin_ is 4. Integer division makes them 0
// below 160 and 320 pixels wide respectively.
CDayBlockPainter::CDayBlockPainter(const QFont& dayFont, int screenWidth)
    : font_(dayFont), sideInset_(screenWidth * 4 / 640), bottomMargin_(screenWidth * 2 / 640)
{
    const QFontMetrics metrics(font_);
    // Both heights are at least 1, so linesThatFit never divides by zero and the icons never get
    // an empty size.
    lineHeight_ = std::max(1, font_.pixelSize());
    numberTop_ = metrics.height() / 4;
    numberLeft_ = metrics.averageCharWidth() / 2;
    numberHeight_ = std::max(1, metrics.height());
    // The icons are drawn many times per paint: they are rendered once, at their size.
    const QSize square(numberHeight_, numberHeight_);
    // The reminder icon is two thirds as wide as it is tall, e.g. 12x18 for an 18-pixel number
    // height; the other two icons are square.
    reminderIcon_ = Picture::render(kReminderIcon, QSize(std::max(1, numberHeight_ * 2 / 3), numberHeight_));
    birthdayIcon_ = Picture::render(kBirthdayIcon, square);
    anniversaryIcon_ = Picture::render(kAnniversaryIcon, square);
}

int CDayBlockPainter::numberBottom() const
{
    return numberTop_ + numberHeight_;
}

QString CDayBlockPainter::shownText(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.elidedText(text, Qt::ElideRight, width);
}

int CDayBlockPainter::linesThatFit(int blockHeight) const
{
    // Example: height 100, margin 4, number bottom 20 and line height 16 give (100-4-20)/16 = 4
    // lines. A negative difference is clamped to 0.
    return std::max(0, (blockHeight - bottomMargin_ - numberBottom()) / lineHeight_);
}

void CDayBlockPainter::drawFrame(QPainter& painter, const QRect& block)
{
    const QRect frame = block.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    const QColor colour(kFrameColour);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), kFrameWidth), colour);
    // QRect::bottom() and right() are the last pixel inside the rectangle, so the +1 keeps each
    // strip kFrameWidth thick and inside the frame.
    painter.fillRect(QRect(frame.left(), frame.bottom() - kFrameWidth + 1, frame.width(), kFrameWidth), colour);
    painter.fillRect(QRect(frame.left(), frame.top(), kFrameWidth, frame.height()), colour);
    painter.fillRect(QRect(frame.right() - kFrameWidth + 1, frame.top(), kFrameWidth, frame.height()), colour);
}

bool CDayBlockPainter::draw(QPainter& painter, const CDayBlock& block) const
{
    const QRect& rect = block.rect;
    if (block.today) {
        painter.fillRect(rect, QColor(kTodayTint));
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The -1 keeps the outline drawn by the one-pixel pen within rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (block.framed) {
        drawFrame(painter, rect);
    }

    painter.setFont(font_);
    const QString number = QString::number(block.day);
    const int numberLeft = rect.left() + numberLeft_;
    const int top = rect.top() + numberTop_;
    painter.drawText(QRect(numberLeft, top, rect.width(), numberHeight_),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, number);
    // Icons start one numberLeft_ gap past the number's measured width.
    const int iconsLeft = numberLeft + QFontMetrics(font_).horizontalAdvance(number) + numberLeft_;
    drawIcons(painter, block, iconsLeft, top);
    // Without a lines pointer, nothing is drawn below the number and no overflow is reported.
    return block.lines != nullptr && drawLines(painter, block);
}

void CDayBlockPainter::drawIcons(QPainter& painter, const CDayBlock& block, int x, int top) const
{
    const std::pair<bool, const QImage*> icons[] = {
        {block.reminderIcon, &reminderIcon_},
        {block.birthdayIcon, &birthdayIcon_},
        {block.anniversaryIcon, &anniversaryIcon_},
    };
    for (const auto& [shown, image] : icons) {
        if (shown) {
            painter.drawImage(QPoint(x, top), *image);
            // Each shown icon advances x by its own width, so icons that are off leave no gap.
            x += image->width();
        }
    }
}

bool CDayBlockPainter::drawLines(QPainter& painter, const CDayBlock& block) const
{
    const QRect& rect = block.rect;
    std::vector<const CDayLine*> written;
    // Only written lines count toward fitting and overflow; the others are never drawn.
    for (const CDayLine& line : *block.lines) {
        if (line.written) {
            written.push_back(&line);
        }
    }
    const int fit = linesThatFit(rect.height());
    const int count = std::min(static_cast<int>(written.size()), fit);
    const int bottom = rect.top() + rect.height() - bottomMargin_;
    const int left = rect.left() + sideInset_;
    const int width = std::max(0, rect.width() - 2 * sideInset_);

    painter.save();
    // save and restore bracket the clip, so the overflow mark is not clipped to the text column.
    painter.setClipRect(QRect(left, rect.top(), width, rect.height()));
    for (int i = 0; i < count; ++i) {
        const CDayLine& line = *written[static_cast<size_t>(i)];
        painter.setPen(line.personDate ? QColor(kPersonDateColour) : QColor(Qt::black));
        const QRect lineRect(left, bottom - (count - i) * lineHeight_, width, lineHeight_);
        painter.drawText(lineRect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip,
                         shownText(painter.fontMetrics(), line.text, width));
    }
    painter.restore();

    // The comparison uses all written lines, not count, so any dropped line produces the asterisk
    // at the top right.
    const bool overflow = static_cast<int>(written.size()) > fit;
    if (overflow) {
        painter.setPen(QColor(kPersonDateColour));
        painter.drawText(QRect(rect.left(), rect.top() + numberTop_, rect.width() - sideInset_, numberHeight_),
                         Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("*"));
    }
    return overflow;
}
