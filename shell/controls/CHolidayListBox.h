#pragma once

#include "COwnerDrawListBox.h"

#include <cstdint>
#include <vector>

// A list of holidays, each row with its own record: whether the holiday is associated with the
// page, whether a reminder is wanted and its days of notice. A row shows the association mark,
// the name, a remind-me mark and, while the reminder is on, the days of notice between a left and
// a right arrow. A click in the remind-me column toggles the reminder, on an arrow changes the
// days (1 to 30), anywhere else toggles the association.
class CHolidayListBox : public COwnerDrawListBox {
    Q_OBJECT
public:
    static constexpr int kFewestDays = 1;
    static constexpr int kMostDays = 30;
    // The commands of a row's arrows: one day less, one day more.
    static constexpr int kDayLess = 8002;
    static constexpr int kDayMore = 8003;

    struct Row {
        uint16_t definitionId = 0;
        bool associated = false;
        bool remind = false;
        int noticeDays = 7;
        bool changed = false;
    };

    explicit CHolidayListBox(QWidget* parent = nullptr);

    void clearRows();
    int addRow(const QString& name, const Row& row);
    const std::vector<Row>& rows() const { return rows_; }

    // Where the remind-me column and the days column start, from the list's left edge.
    int remindColumn() const;
    int daysColumn() const;
    // The rectangles of a row's arrows (viewport coordinates).
    QRect lessArrow(int row) const;
    QRect moreArrow(int row) const;

    void drawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;

signals:
    void rowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void press(int row, const QPoint& point);
    void stepDays(int row, int command);

    std::vector<Row> rows_;
};
