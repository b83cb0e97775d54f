/*
 * A list box whose subclasses change drawItem and measureItem; the base's height sums and arrow
 * checks all go through measureItem. Nothing is measured until the first showEvent, rowsInserted
 * or itemHeight call. That first measurement fixes the line height, trims the list to whole lines
 * and creates the arrows when there is a parent. From then on, resize, move, font, scroll and row
 * events place the arrows again and show them only while the lines overflow.
 */
#include "COwnerDrawListBox.h"

#include "CListArrowButton.h"
#include "ListItemDelegate.h"
#include "MarkButtonPainter.h"
#include "ScreenLink.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// One item's height: a line of the font with its leading, never less than a pixel.
int lineHeight(const QFontMetrics& metrics)
{
    // Example: a height of 15 with leading 2 gives 17; a negative leading counts as 0, and the
    // floor of 1 keeps keepWholeLines from dividing by zero.
    return std::max(1, metrics.height() + std::max(0, metrics.leading()));
}

} // namespace

COwnerDrawListBox::COwnerDrawListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ListItemDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(false);
    viewport()->setCursor(Qt::ArrowCursor);
    setBackgroundColour(kDefaultBackground);
}

COwnerDrawListBox::~COwnerDrawListBox()
{
    delete upArrow_;
    delete downArrow_;
}

void COwnerDrawListBox::setMarkStyle(MarkStyle style)
{
    markStyle_ = style;
    viewport()->update();
}

void COwnerDrawListBox::setBackgroundColour(const QColor& colour)
{
    background_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
    // The arrows take the list's background; either may not exist yet.
    for (CListArrowButton* arrow : {upArrow_.data(), downArrow_.data()}) {
        if (arrow != nullptr) {
            arrow->setBackgroundColour(colour);
        }
    }
}

int COwnerDrawListBox::insertionRow(const QString& text) const
{
    int row = count();
    // Walks back from the end past every text that sorts after the new one, so equal texts go
    // after those already there; example: adding "banana" to apple, Cherry stops at row 1.
    while (row > 0 && QString::compare(item(row - 1)->text(), text, Qt::CaseInsensitive) > 0) {
        --row;
    }
    return row;
}

int COwnerDrawListBox::addItem(const QString& text, quint32 value)
{
    // Unsorted lists append; the value is kept under Qt::UserRole, which itemValue reads back.
    const int row = sorted_ ? insertionRow(text) : count();
    auto* line = new QListWidgetItem(text);
    line->setData(Qt::UserRole, value);
    insertItem(row, line);
    return row;
}

quint32 COwnerDrawListBox::itemValue(int row) const
{
    const QListWidgetItem* line = item(row);
    // A missing row reads as 0, the same as a line stored with value 0.
    return line == nullptr ? 0 : line->data(Qt::UserRole).toUInt();
}

void COwnerDrawListBox::setItemValue(int row, quint32 value)
{
    if (QListWidgetItem* line = item(row)) {
        line->setData(Qt::UserRole, value);
    }
}

int COwnerDrawListBox::topIndex()
{
    // Runs any pending layout first so that indexAt sees the current rows.
    executeDelayedItemsLayout();
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void COwnerDrawListBox::setTopIndex(int row)
{
    if (count() == 0) {
        return;
    }
    executeDelayedItemsLayout();
    // The row is clamped into 0..count()-1; an empty list is left as it is.
    scrollToItem(item(std::clamp(row, 0, count() - 1)), QAbstractItemView::PositionAtTop);
}

int COwnerDrawListBox::linesHeight(int fromRow)
{
    int height = 0;
    // Stops once the sum passes the viewport height, because callers only compare against that
    // height.
    for (int row = fromRow; row < count() && height <= viewport()->height(); ++row) {
        height += measureItem(row);
    }
    return height;
}

bool COwnerDrawListBox::itemsBelow()
{
    return linesHeight(topIndex()) > viewport()->height();
}

bool COwnerDrawListBox::allItemsFit()
{
    return linesHeight(0) <= viewport()->height();
}

int COwnerDrawListBox::itemHeight()
{
    measureFirstTime();
    return itemHeight_;
}

int COwnerDrawListBox::textOffset() const
{
    // Example with a line height of 18: radio marks leave 18 + 6 = 24 pixels, check marks 18 + 9 =
    // 27.
    return markStyle_ == MarkStyle::Radio ? itemHeight_ + itemHeight_ / 3 : itemHeight_ + itemHeight_ / 2;
}

int COwnerDrawListBox::measureItem(int)
{
    return itemHeight();
}

// The first measurement fixes the list's height to whole lines and brings the arrows; later
// font changes only measure again.
void COwnerDrawListBox::measureFirstTime()
{
    if (measured_) {
        return;
    }
    // Set before the steps below, so that calls reaching itemHeight() again during the resize or
    // layout return at once instead of measuring a second time.
    measured_ = true;
    itemHeight_ = lineHeight(fontMetrics());
    keepWholeLines();
    if (parentWidget() != nullptr) {
        upArrow_ = new CListArrowButton(this, CListArrowButton::Up);
        downArrow_ = new CListArrowButton(this, CListArrowButton::Down);
        placeArrows();
    }
    updateArrows();
}

void COwnerDrawListBox::keepWholeLines()
{
    // Only a list taller than one line is trimmed, always downward; example: lines of 20 and a
    // height of 75 give 75 - 15 = 60.
    if (height() > itemHeight_ && height() % itemHeight_ != 0) {
        resize(width(), height() - height() % itemHeight_);
    }
}

void COwnerDrawListBox::placeArrows()
{
    if (upArrow_ == nullptr || downArrow_ == nullptr) {
        return;
    }
    const QRect list = geometry();
    int side = itemHeight_;
    // A list less than two and a quarter lines tall gets arrows that fit it.
    if (4 * list.height() < 9 * itemHeight_) {
        // Example: lines of 20 and a list 40 high give 160 < 180, so the arrows are 40 * 3 / 8 =
        // 15 pixels square.
        side = list.height() * 3 / 8;
    }
    // geometry() is in the parent's coordinates, so the arrows sit in that space at the list's top
    // and bottom right corners, inset by an eighth of a line.
    const int inset = itemHeight_ / 8;
    const int left = list.x() + list.width() - inset - side;
    upArrow_->setGeometry(left, list.y() + inset + 2, side, side);
    downArrow_->setGeometry(left, list.y() + list.height() - inset - side, side, side);
}

void COwnerDrawListBox::updateArrows()
{
    if (upArrow_ == nullptr || downArrow_ == nullptr) {
        return;
    }
    // A hidden list, or one without a parent, hides both arrows whatever its lines need.
    const bool needed = parentWidget() != nullptr && isVisibleTo(parentWidget()) && !allItemsFit();
    upArrow_->setVisible(needed);
    downArrow_->setVisible(needed);
}

void COwnerDrawListBox::changeEvent(QEvent* event)
{
    // Before the first measurement a font change needs nothing, because measuring reads the font
    // when it happens.
    if (event->type() == QEvent::FontChange && measured_) {
        itemHeight_ = lineHeight(fontMetrics());
        placeArrows();
        doItemsLayout();
        updateArrows();
    }
    QListWidget::changeEvent(event);
}

void COwnerDrawListBox::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    measureFirstTime();
    updateArrows();
}

void COwnerDrawListBox::hideEvent(QHideEvent* event)
{
    QListWidget::hideEvent(event);
    updateArrows();
}

void COwnerDrawListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (measured_) {
        keepWholeLines();
    }
    placeArrows();
    doItemsLayout();
    updateArrows();
}

void COwnerDrawListBox::moveEvent(QMoveEvent* event)
{
    QListWidget::moveEvent(event);
    placeArrows();
}

void COwnerDrawListBox::enterEvent(QEnterEvent* event)
{
    ScreenLink::showHint(this, hintId_);
    QListWidget::enterEvent(event);
}

void COwnerDrawListBox::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    updateArrows();
}

void COwnerDrawListBox::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // Measured before the base inserts, so line heights exist when the new rows are laid out.
    measureFirstTime();
    QListWidget::rowsInserted(parent, start, end);
    updateArrows();
}

void COwnerDrawListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still there now; the arrows are settled once the removal is done.
    QMetaObject::invokeMethod(this, &COwnerDrawListBox::updateArrows, Qt::QueuedConnection);
}

void COwnerDrawListBox::reset()
{
    QListWidget::reset();
    updateArrows();
}

void COwnerDrawListBox::drawFrame(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, background_);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

void COwnerDrawListBox::drawMark(QPainter& painter, const QRect& rect, bool selected) const
{
    const bool radio = markStyle_ == MarkStyle::Radio;
    // Example: lines of 20 give a radio mark 8 pixels square or a check mark 7 pixels square,
    // indented by half its side and centred in rect's height.
    const double side = itemHeight_ * (radio ? 0.4 : 0.35);
    const QRectF mark(rect.left() + side / 2, rect.top() + (rect.height() - side) / 2, side, side);
    paintMark(painter, mark, radio ? kRadioPictures : kCheckPictures, selected);
}

void COwnerDrawListBox::drawItem(QPainter& painter, const QRect& rect, int row, bool selected)
{
    drawFrame(painter, rect);
    drawMark(painter, rect, selected);
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QRect text = rect.adjusted(textOffset(), 0, 0, 0);
    // Qt::TextSingleLine draws line breaks in the text as spaces, so each base line stays one line
    // high.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item(row)->text());
}
