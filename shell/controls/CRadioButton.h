#pragma once

#include "CMyButton.h"

#include <QColor>

// A radio button drawn from pictures: the empty ring, the dot over it while pressed or checked,
// and the caption after it, grey while disabled or greyed. The press clicks it at once; the screen
// then sets the check states of the group.
class CRadioButton : public CMyButton, public CheckMark {
    Q_OBJECT
public:
    enum CheckState { Unchecked = 0, Checked = 1, Greyed = 2 };
    static constexpr int kRingOff = 10000;
    static constexpr int kRingOn = 10001;

    explicit CRadioButton(QWidget* parent = nullptr);

    void setCheck(int state) override;
    int check() const override { return check_; }

    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int check_ = Unchecked;
    QColor captionColour_{0, 0, 0};
    // The ring's square, worked out at the first paint after a size change.
    QRectF pictureRect_;
};
