/*
 * An owner-drawn holiday list that keeps a vector of Row records beside its items, looked up by
 * item row. drawItem paints each row from its record. A left press goes to press, which tests the
 * arrows first and then the column bands given by remindColumn and daysColumn. Each change sets
 * the record's changed flag, repaints that row and emits rowChanged. A record and its item share
 * an index only while every item is added through addRow and cleared through clearRows.
 */
#include "CHolidayListBox.h"

#include "MarkButtonPainter.h"
#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The columns as parts of the list's width, matching the captions over the list.
constexpr double kRemindColumn = 0.51;
// For example, at a viewport width of 400 the remind-me column starts at 204 and the days column
// at 292.
constexpr double kDaysColumn = 0.73;
constexpr int kLeftArrowPicture = 10033;
constexpr int kRightArrowPicture = 10034;

} // namespace

CHolidayListBox::CHolidayListBox(QWidget* parent) : COwnerDrawListBox(parent)
{
    setMarkStyle(MarkStyle::Check);
    // With no selection, a click only toggles marks or steps days and never highlights a row.
    setSelectionMode(QAbstractItemView::NoSelection);
}

void CHolidayListBox::clearRows()
{
    // Records and items are cleared together, so that indexes stay aligned for the rows added
    // next.
    rows_.clear();
    clear();
}

int CHolidayListBox::addRow(const QString& name, const Row& row)
{
    // The record is pushed at the same index as the item, because drawItem and press find it by
    // item row.
    rows_.push_back(row);
    return addItem(name, row.definitionId);
}

int CHolidayListBox::remindColumn() const
{
    // The product is truncated toward zero.
    return static_cast<int>(viewport()->width() * kRemindColumn);
}

int CHolidayListBox::daysColumn() const
{
    return static_cast<int>(viewport()->width() * kDaysColumn);
}

QRect CHolidayListBox::lessArrow(int row) const
{
    const QRect line = visualItemRect(item(row));
    // The arrow is a square three quarters of the line's height, centred vertically at the days
    // column. A 20-pixel line gives a side of 15 and a top offset of 2.
    const int side = line.height() * 3 / 4;
    return QRect(daysColumn(), line.top() + (line.height() - side) / 2, side, side);
}

QRect CHolidayListBox::moreArrow(int row) const
{
    const QRect less = lessArrow(row);
    // The more arrow lies three widths to the right, leaving two widths between the arrows for the
    // day count. For example, a less arrow at x 292 and 15 wide puts the more arrow at x 337.
    return less.translated(less.width() * 3, 0);
}

void CHolidayListBox::drawItem(QPainter& painter, const QRect& rect, int row, bool /*selected*/)
{
    // at() throws for a row that has no record.
    const Row& record = rows_.at(static_cast<size_t>(row));
    drawFrame(painter, rect);
    drawMark(painter, rect, record.associated);
    painter.setPen(Qt::black);
    painter.setFont(font());
    // The name ends 4 pixels short of the remind-me column and is elided with an ellipsis when it
    // is too long.
    const QRect name(rect.left() + textOffset(), rect.top(), remindColumn() - textOffset() - 4, rect.height());
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(item(row)->text(), Qt::ElideRight, name.width()));
    // The remind-me mark is a square 35% of the row's height, one side in from its column and
    // centred vertically. A 20-pixel row gives a side of 7.
    const double side = rect.height() * 0.35;
    const QRectF remindMark(rect.left() + remindColumn() + side, rect.top() + (rect.height() - side) / 2, side, side);
    paintMark(painter, remindMark, kCheckPictures, record.remind);
    // The arrows and the day count appear only while the reminder is on, matching press, which
    // ignores the arrows otherwise.
    if (!record.remind) return;
    // lessArrow uses the item's own viewport position, so the arrow is shifted by the gap between
    // that top and the top of the rect being painted.
    const QRect less = lessArrow(row).translated(0, rect.top() - visualItemRect(item(row)).top());
    const QRect more = less.translated(less.width() * 3, 0);
    Picture::play(painter, kLeftArrowPicture, less);
    Picture::play(painter, kRightArrowPicture, more);
    painter.drawText(QRect(less.right(), rect.top(), more.left() - less.right(), rect.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, QString::number(record.noticeDays));
}

void CHolidayListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts on a row, yet any press takes the focus, even one below the last
    // item.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        press(index.row(), event->position().toPoint());
    }
    // The base handler is not called, so the focus is taken here.
    setFocus();
}

void CHolidayListBox::press(int row, const QPoint& point)
{
    Row& record = rows_.at(static_cast<size_t>(row));
    // The arrows are tested before the column bands because they sit inside the days column.
    if (record.remind && lessArrow(row).contains(point)) {
        stepDays(row, kDayLess);
        return;
    }
    if (record.remind && moreArrow(row).contains(point)) {
        stepDays(row, kDayMore);
        return;
    }
    // A press in the remind-me column toggles the reminder, and switching it on also associates
    // the holiday. Press keeps the rule that remind implies associated.
    if (point.x() >= remindColumn() && point.x() < daysColumn()) {
        record.remind = !record.remind;
        record.associated = record.associated || record.remind;
    } else if (point.x() < remindColumn()) {
        record.associated = !record.associated;
        record.remind = record.remind && record.associated;
    } else {
        return;
    }
    record.changed = true;
    viewport()->update(visualItemRect(item(row)));
    emit rowChanged(row);
}

void CHolidayListBox::stepDays(int row, int command)
{
    Row& record = rows_.at(static_cast<size_t>(row));
    // The count stays within 1 to 30: 30 stepped up stays 30, and 1 stepped down stays 1.
    record.noticeDays = std::clamp(record.noticeDays + (command == kDayMore ? 1 : -1), kFewestDays, kMostDays);
    record.changed = true;
    viewport()->update(visualItemRect(item(row)));
    emit rowChanged(row);
}
