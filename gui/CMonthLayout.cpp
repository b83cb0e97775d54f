/*
 * Holds a month's shape and the grid's bands, and maps days to blocks and points to days with one
 * cell formula: cell = day + first weekday - 1, column cell % 7, row cell / 7. Both directions
 * share the left margin that centres the seven columns in the day area.
 */
#include "CMonthLayout.h"

#include "Dates.h"

void CMonthLayout::setMonth(int month, int year)
{
    if (month < 1 || month > 12) {
        return;
    }
    month_ = month;
    year_ = year;
    daysInMonth_ = ::daysInMonth(month, year);
    // The row count below follows from these two values. A 28-day month starting on weekday 0
    // spans (28 + 0 + 6) / 7 = 4 rows; 31 days starting on weekday 6 span (31 + 6 + 6) / 7 = 6.
    firstWeekday_ = ::firstWeekday(month, year);
    // The weeks that days 1 ... daysInMonth touch in a grid whose weeks start on Sunday.
    weekRows_ = (daysInMonth_ + firstWeekday_ + 6) / 7;
}

void CMonthLayout::setBands(const QRect& titleBand, const QRect& weekdayBand, const QRect& dayArea)
{
    titleBand_ = titleBand;
    weekdayBand_ = weekdayBand;
    dayArea_ = dayArea;
}

int CMonthLayout::dayAt(QPoint point) const
{
    const int width = columnWidth();
    const int height = rowHeight();
    if (width <= 0 || height <= 0) {
        return 0;
    }
    // Offsets from the first block's corner; the margins beside the blocks belong to no day.
    const int x = point.x() - dayArea_.x() - leftMargin();
    const int y = point.y() - dayArea_.y();
    if (x < 0 || y < 0 || x >= 7 * width || y >= weekRows_ * height) {
        return 0;
    }
    // Example: with the 1st on weekday 3, a point in row 1, column 2 is day 7 + 2 - 3 + 1 = 7. The
    // blank cells before the 1st give 0 or less, and those after the last day exceed daysInMonth,
    // so both return 0.
    const int day = (y / height) * 7 + x / width - firstWeekday_ + 1;
    return day >= 1 && day <= daysInMonth_ ? day : 0;
}

QRect CMonthLayout::dayRect(int day) const
{
    if (day < 1 || day > daysInMonth_) {
        return {};
    }
    const int cell = day + firstWeekday_ - 1; // 0 - 41
    const int width = columnWidth();
    const int height = rowHeight();
    return QRect(dayArea_.x() + leftMargin() + (cell % 7) * width, dayArea_.y() + (cell / 7) * height, width, height);
}

QRect CMonthLayout::weekdayRect(int column) const
{
    if (column < 0 || column > 6) {
        return {};
    }
    const int width = columnWidth();
    return QRect(dayArea_.x() + leftMargin() + column * width, weekdayBand_.y(), width, weekdayBand_.height());
}
