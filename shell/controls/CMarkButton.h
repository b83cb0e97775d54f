#pragma once

#include "CMyButton.h"
#include "MarkButtonPainter.h"

#include <QColor>

// What check boxes and radio buttons share: a mark drawn from a pair of pictures, pressed or
// checked showing the on picture over the off one, and the caption after it, grey while the
// control is disabled or greyed. The press clicks it at once; the screen then sets its check state.
class CMarkButton : public CMyButton, public CheckMark {
    Q_OBJECT
public:
    enum CheckState { Unchecked = 0, Checked = 1, Greyed = 2 };

    void setCheck(int state) override;
    int check() const override { return check_; }

    // Where the caption is drawn: after the mark, to the control's right edge.
    QRect captionRect() const;

    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }

protected:
    // inset: how far the pictures lie inside the mark's square on every side.
    CMarkButton(QWidget* parent, MarkPictures pictures, double inset);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MarkPictures pictures_;
    double inset_;
    int check_ = Unchecked;
    QColor captionColour_{0, 0, 0};
};
