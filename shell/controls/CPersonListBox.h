#pragma once

#include "COwnerDrawListBox.h"

// The address book's list of people and families: each line carries a person id (a family's
// line carries its household entry) and shows the person or family picture before its name.
class CPersonListBox : public COwnerDrawListBox {
    Q_OBJECT
public:
    static constexpr int kPersonPicture = 10044;
    static constexpr int kFamilyPicture = 10045;

    explicit CPersonListBox(QWidget* parent = nullptr);

    // Adds a line for the person with that id; family: the line stands for a whole family.
    int addPerson(const QString& name, quint32 personId, bool family);
    bool isFamilyLine(int row) const;

    void drawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;
};
