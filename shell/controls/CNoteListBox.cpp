/*
 * Draws and sizes the lines of the notes list on top of the owner-drawn list box. Each line's item
 * value picks its font and its start: value 0 gets the heading font, made on first use, and a
 * quarter-line indent, while the others get the list font after the mark. measureItem doubles the
 * height of a line too wide for its room, and linesOf splits that line into the two strings
 * drawItem paints.
 */
#include "CNoteListBox.h"

#include "CDisplay.h"
#include "CSharedFonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kHeadingFontRatio = 0.022917;

} // namespace

CNoteListBox::CNoteListBox(QWidget* parent) : COwnerDrawListBox(parent)
{
}

const QFont& CNoteListBox::headingFont()
{
    if (!headingFontMade_) {
        // Scales with the full-screen height: at 1080 pixels, 1080 * 0.022917 = 24.75, truncated
        // to 24.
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
    // Clipped to this line so that a two-line text never paints into the rows beside it.
    painter.setClipRect(rect);
    const QRect text = rect.adjusted(textLeft(row), 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, linesOf(row).join(QLatin1Char('\n')));
}

// At most two lines: the first breaks after the last whole word that fits (inside a word only
// when no word does), the rest is ended with an ellipsis when it does not fit the second.
QStringList CNoteListBox::linesOf(int row)
{
    const QListWidgetItem* line = item(row);
    if (line == nullptr) {
        return {};
    }
    const QFontMetrics metrics(fontOf(row));
    const int room = std::max(1, viewport()->width() - textLeft(row));
    const QString text = line->text();
    if (measureItem(row) <= itemHeight()) {
        return {metrics.elidedText(text, Qt::ElideRight, room)};
    }
    qsizetype fitting = 0;
    // Counts the characters of the longest prefix that fits, measuring each longer prefix in turn.
    while (fitting < text.size() && metrics.horizontalAdvance(text.left(fitting + 1)) <= room) {
        ++fitting;
    }
    const qsizetype wordEnd = text.lastIndexOf(QLatin1Char(' '), fitting);
    // Example: with fitting 12 in "Dentist at noon", the space at index 10 gives a break at 10, a
    // first line "Dentist at" and the rest "noon". A space only at index 0, or the whole text
    // fitting, keeps the break at fitting.
    const qsizetype breakAt = fitting < text.size() && wordEnd > 0 ? wordEnd : fitting;
    return {text.left(breakAt), metrics.elidedText(text.mid(breakAt).trimmed(), Qt::ElideRight, room)};
}
