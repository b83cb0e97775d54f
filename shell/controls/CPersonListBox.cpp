/*
 * Lists people with a check mark, a picture and a name. A second item role beside the person id
 * records whether a line stands for a family, and that choice picks the picture.
 */
#include "CPersonListBox.h"

#include "Picture.h"

#include <QPainter>

namespace {

constexpr int kFamilyRole = Qt::UserRole + 1;

} // namespace

CPersonListBox::CPersonListBox(QWidget* parent) : COwnerDrawListBox(parent)
{
    setMarkStyle(MarkStyle::Check);
}

int CPersonListBox::addPerson(const QString& name, quint32 personId, bool family)
{
    const int row = addItem(name, personId);
    item(row)->setData(kFamilyRole, family);
    return row;
}

bool CPersonListBox::isFamilyLine(int row) const
{
    // Rows that do not exist read as not family.
    return item(row) != nullptr && item(row)->data(kFamilyRole).toBool();
}

// The mark, then the person or family picture in a square of the line's height, then the name.
void CPersonListBox::drawItem(QPainter& painter, const QRect& rect, int row, bool selected)
{
    drawFrame(painter, rect);
    drawMark(painter, rect, selected);
    const int side = rect.height() * 3 / 4;
    const QRectF picture(rect.left() + textOffset(), rect.top() + (rect.height() - side) / 2.0, side, side);
    Picture::play(painter, isFamilyLine(row) ? kFamilyPicture : kPersonPicture, picture);
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QRect text = rect.adjusted(textOffset() + side + side / 3, 0, -2, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item(row)->text());
}
