#pragma once

#include "ControlRoles.h"

#include <QPushButton>

// A push button of the screens: it shows its hint on the screen's hint line while the pointer is
// over it, shows the clickable pointer, and is clicked with the mouse only (Space and Enter do
// nothing). A click sends the button's command (its control id) to the screen it sits on; Escape
// asks that screen to cancel, and F1 opens the screen's help only while the left button is up.
class CMyButton : public QPushButton, public HintSource {
    Q_OBJECT
public:
    explicit CMyButton(QWidget* parent = nullptr);

    int hintId() const override { return hintId_; }
    void setHintId(int hintId) override { hintId_ = hintId; }

protected:
    // For buttons that handle the press themselves: takes the focus as a click would.
    void takeFocusOnPress();

    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int hintId_ = 0;
};
