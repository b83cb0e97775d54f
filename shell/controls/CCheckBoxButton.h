#pragma once

#include "CMyButton.h"

#include <QColor>

// A check box drawn from pictures: an empty box, the check mark over it while the box is pressed
// or checked, and the caption after it, grey while the box is disabled or greyed. The press
// clicks it at once; the screen then sets its check state.
class CCheckBoxButton : public CMyButton, public CheckMark {
    Q_OBJECT
public:
    enum CheckState { Unchecked = 0, Checked = 1, Greyed = 2 };
    static constexpr int kEmptyBox = 10009;
    static constexpr int kCheckMark = 10008;

    explicit CCheckBoxButton(QWidget* parent = nullptr);

    void setCheck(int state) override;
    int check() const override { return check_; }

    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int check_ = Unchecked;
    QColor captionColour_{0, 0, 0};
};
