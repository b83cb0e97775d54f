#pragma once

#include "ControlRoles.h"

#include <QColor>
#include <QLabel>

// Text over the screen's art, in its own colour, with no background of its own. A static without
// a hint lets the mouse through to the screen; one with a hint shows it while the pointer is over
// it, with the standard pointer.
class CMyStatic : public QLabel, public HintSource {
    Q_OBJECT
public:
    explicit CMyStatic(QWidget* parent = nullptr);

    int hintId() const override { return hintId_; }
    void setHintId(int hintId) override;

    void setTextColour(const QColor& colour);
    QColor textColour() const { return textColour_; }

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    int hintId_ = 0;
    QColor textColour_{0, 0, 0};
};
