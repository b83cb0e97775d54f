#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

// The ruled paper of the address book: an entry area and the margin strip beside it, ruled with a
// line at every line boundary. Line rectangles and the line under a point are the two inverse
// functions that painting and the mouse both use.
class CRuledPage {
public:
    CRuledPage() = default;
    // lineHeight above 0: the ruling step; the area holds as many whole lines as fit.
    CRuledPage(const QRect& area, const QRect& margin, int lineHeight);

    int lineHeight() const { return lineHeight_; }
    int lineCount() const { return lineHeight_ > 0 ? area_.height() / lineHeight_ : 0; }
    const QRect& area() const { return area_; }

    // Line 0 at the top of the entry area.
    QRect lineRect(int line) const;
    // The line under point, or -1 outside the entry area.
    int lineAt(const QPoint& point) const;

    void paintRules(QPainter& painter) const;

private:
    QRect area_;
    QRect margin_;
    int lineHeight_ = 0;
};
