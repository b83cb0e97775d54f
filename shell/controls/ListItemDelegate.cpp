/*
 * Passes each row's painting and sizing straight back to the list box that owns the delegate, by
 * row number.
 */
#include "ListItemDelegate.h"

#include "COwnerDrawListBox.h"

#include <QPainter>

ListItemDelegate::ListItemDelegate(COwnerDrawListBox* list) : QAbstractItemDelegate(list), list_(list)
{
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The save and restore keep any pen, font or clip change made inside drawItem from reaching
    // the next row.
    painter->save();
    list_->drawItem(*painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected));
    painter->restore();
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return QSize(list_->viewport()->width(), list_->measureItem(index.row()));
}
