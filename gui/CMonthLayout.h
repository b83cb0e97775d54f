#pragma once

#include <QPoint>
#include <QRect>

// Where the day blocks of one month lie: the month's shape (its length, the weekday of its 1st,
// the week rows it spans) and the grid's three bands. dayAt and dayRect are the one formula of
// block positions: painting and the mouse both go through them, so they never disagree.
class CMonthLayout {
public:
    // month 1-12, any year -> the shape of that month. Any other month keeps the previous one.
    void setMonth(int month, int year);
    // The title band, weekday band and day area, in the coordinates the grid is drawn in.
    void setBands(const QRect& titleBand, const QRect& weekdayBand, const QRect& dayArea);

    int month() const { return month_; }
    int year() const { return year_; }
    int daysInMonth() const { return daysInMonth_; }
    int firstWeekday() const { return firstWeekday_; } // 0 Sunday - 6 Saturday
    int weekRows() const { return weekRows_; }         // 4-6

    const QRect& titleBand() const { return titleBand_; }
    const QRect& weekdayBand() const { return weekdayBand_; }
    const QRect& dayArea() const { return dayArea_; }
    int columnWidth() const { return dayArea_.width() / 7; }
    int rowHeight() const { return dayArea_.height() / weekRows_; }
    int leftMargin() const { return (dayArea_.width() - 7 * columnWidth()) / 2; }
    // From the top of the title band to the bottom of the day area; the day font scales with it.
    int gridHeight() const { return dayArea_.y() + dayArea_.height() - titleBand_.y(); }

    // point -> the day (1 - days in month) whose block holds it; 0 outside every block.
    int dayAt(QPoint point) const;
    // day 1 - days in month -> its block; an empty rectangle for any other day.
    QRect dayRect(int day) const;
    // column 0 (Sunday) - 6 -> its box in the weekday band; empty for any other column.
    QRect weekdayRect(int column) const;

private:
    int month_ = 1;
    int year_ = 2000;
    int daysInMonth_ = 31;
    int firstWeekday_ = 6;
    int weekRows_ = 6;
    QRect titleBand_;
    QRect weekdayBand_;
    QRect dayArea_;
};
