/*
 * Maps line numbers to pixel rectangles on ruled paper and back, and paints the rules. lineRect
 * and lineAt both step down from the top of the entry area by lineHeight_, so a point inside
 * lineRect(n) gives back n.
 */
#include "CRuledPage.h"

#include <QPainter>

CRuledPage::CRuledPage(const QRect& area, const QRect& margin, int lineHeight)
    : area_(area), margin_(margin), lineHeight_(lineHeight)
{
}

QRect CRuledPage::lineRect(int line) const
{
    return QRect(area_.left(), area_.top() + line * lineHeight_, area_.width(), lineHeight_);
}

int CRuledPage::lineAt(const QPoint& point) const
{
    // A default page has step 0 and answers -1, which also avoids a division by zero.
    if (!area_.contains(point) || lineHeight_ <= 0) return -1;
    const int line = (point.y() - area_.top()) / lineHeight_;
    return line < lineCount() ? line : -1;
}

void CRuledPage::paintRules(QPainter& painter) const
{
    painter.setPen(QColor(0x7F, 0xA7, 0xC8));
    const QRect paper = area_.united(margin_);
    for (int line = 1; line <= lineCount(); ++line) {
        // Each rule lies on the last pixel row of its line, below that line's text.
        const int y = area_.top() + line * lineHeight_ - 1;
        painter.drawLine(paper.left(), y, paper.right(), y);
    }
    painter.setPen(QColor(0xD0, 0x70, 0x70));
    // The vertical rule runs one pixel left of the entry area, over the full height of paper and
    // margin.
    painter.drawLine(area_.left() - 1, paper.top(), area_.left() - 1, paper.bottom());
}
