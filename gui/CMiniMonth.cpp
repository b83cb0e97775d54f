/*
 * Draws one month compactly in a rectangle cut into eight equal rows: the upper-cased month name
 * and year, the weekday initials, then up to six weeks of day numbers in seven columns. Every size
 * comes from the rectangle, and the painter's state is restored afterwards.
 */
#include "CMiniMonth.h"

#include "CoreStrings.h"
#include "DateText.h"
#include "Dates.h"

#include <QPainter>

#include <algorithm>

namespace {

// Title, weekday initials and up to six weeks.
constexpr int kRows = 8;

// The initials of Sunday ... Saturday: weekdays that share a letter share the string.
constexpr int kInitialIds[7] = {5134, 5135, 5136, 5137, 5136, 5138, 5134};

QString upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper();
}

QString coreText(int id)
{
    const std::string_view text = coreString(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void CMiniMonth::draw(QPainter& painter, const QRect& rect, int month, int year, const QFont& font)
{
    if (month < 1 || month > 12 || rect.width() < 7 || rect.height() < kRows) {
        return;
    }
    const int rowHeight = rect.height() / kRows;
    const int columnWidth = rect.width() / 7;
    QFont sized(font);
    // The text height is the smaller of three quarters of a row and half a column, and at least 1.
    // For example, 140 x 80 gives rows of 10 and columns of 20, so 7 pixels.
    sized.setPixelSize(std::max(1, std::min(rowHeight * 3 / 4, columnWidth / 2)));

    painter.save();
    painter.setFont(sized);
    painter.setPen(Qt::black);
    const QRect title(rect.left(), rect.top(), rect.width(), rowHeight);
    painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine,
                     upper(monthName(month, false)) + QLatin1Char(' ') + QString::number(year));

    const int left = rect.left() + (rect.width() - 7 * columnWidth) / 2;
    for (int column = 0; column < 7; ++column) {
        const QRect cell(left + column * columnWidth, rect.top() + rowHeight, columnWidth, rowHeight);
        painter.drawText(cell, Qt::AlignCenter, coreText(kInitialIds[column]));
    }
    const int first = firstWeekday(month, year);
    for (int day = 1; day <= daysInMonth(month, year); ++day) {
        // The 1st lands in the column of its weekday. With first = 3, day 31 is cell 33, which is
        // column 5 of row 6. The highest cell, 41, still fits in row 7, the last row.
        const int cell = day + first - 1;
        const QRect box(left + (cell % 7) * columnWidth, rect.top() + (2 + cell / 7) * rowHeight, columnWidth,
                        rowHeight);
        painter.drawText(box, Qt::AlignCenter, QString::number(day));
    }
    painter.restore();
}
