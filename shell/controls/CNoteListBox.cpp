#include "CNoteListBox.h"

#include "CDisplay.h"
#include "CSharedFonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr double kHeadingFontRatio = 0.022917;

} // namespace

CNoteListBox::CNoteListBox(QWidget* parent) : COwnerDrawListBox(parent)
{
}

const QFont& CNoteListBox::headingFont()
{
    if (!headingFontMade_) {
        const int pixels = static_cast<int>(CDisplay::fullScreenSize().height() * kHeadingFontRatio);
        headingFont_ = CSharedFonts::textOfPixels(pixels);
        headingFont_.setUnderline(true);
        headingFontMade_ = true;
    }
    return headingFont_;
}

int CNoteListBox::textLeft(int row)
{
    return isHeading(itemValue(row)) ? itemHeight() / 4 : textOffset();
}

const QFont& CNoteListBox::fontOf(int row)
{
    return isHeading(itemValue(row)) ? headingFont() : font();
}

int CNoteListBox::measureItem(int row)
{
    const int height = itemHeight();
    const QListWidgetItem* line = item(row);
    if (line == nullptr) {
        return height;
    }
    const int room = viewport()->width() - textLeft(row);
    const int wanted = QFontMetrics(fontOf(row)).horizontalAdvance(line->text());
    return wanted > room ? 2 * height : height;
}

void CNoteListBox::drawItem(QPainter& painter, const QRect& rect, int row, bool selected)
{
    drawFrame(painter, rect);
    const quint32 value = itemValue(row);
    if (!isHeading(value) && (value & 0xFFFF) != kNoNote) {
        // The mark keeps to the first line of a line drawn over two.
        drawMark(painter, QRect(rect.topLeft(), QSize(rect.width(), itemHeight())), selected);
    }
    painter.setPen(Qt::black);
    painter.setFont(fontOf(row));
    const QRect text = rect.adjusted(textLeft(row), 0, 0, 0);
    const bool wraps = rect.height() > itemHeight();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(text, flags, item(row)->text());
}
