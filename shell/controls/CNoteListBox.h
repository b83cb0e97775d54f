#pragma once

#include "COwnerDrawListBox.h"

#include <QFont>
#include <QStringList>

// The Details list of the month calendar. A line whose item value is 0 is a heading (or the blank
// line between sections): no mark, its text underlined from a quarter of a line from the left. A
// line whose value names no note (low half 0xFFFF: a holiday) has no mark either; every other
// line gets the mark. A line too long for the room left for it takes two lines' height and wraps.
class CNoteListBox : public COwnerDrawListBox {
    Q_OBJECT
public:
    // The low half of an item value that names no note.
    static constexpr quint32 kNoNote = 0xFFFF;

    explicit CNoteListBox(QWidget* parent = nullptr);

    static bool isHeading(quint32 value) { return value == 0; }

    // The underlined heading font: "Garrison Sans" at 0.022917 of the full-screen height, made at
    // the first drawing.
    const QFont& headingFont();

    // The text of the line as it is drawn: one line, or two in a line of double height, each
    // within the room; what does not fit ends in an ellipsis.
    QStringList linesOf(int row);

    void drawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;
    int measureItem(int row) override;

private:
    // Where the text of the line starts and the font it is drawn in.
    int textLeft(int row);
    const QFont& fontOf(int row);

    QFont headingFont_;
    bool headingFontMade_ = false;
};
