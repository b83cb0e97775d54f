#pragma once

#include <QAbstractItemDelegate>

class COwnerDrawListBox;

// Hands the drawing and measuring of a list box's lines back to the list box itself, so that each
// list variant draws its lines in one virtual operation.
class ListItemDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit ListItemDelegate(COwnerDrawListBox* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    COwnerDrawListBox* list_;
};
