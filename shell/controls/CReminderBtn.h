#pragma once

#include "CMyButton.h"

// A button that paints nothing: the screen's own drawing shows the reminder mark under it. It
// keeps the hint, pointer and click behaviour of every button.
class CReminderBtn : public CMyButton {
    Q_OBJECT
public:
    explicit CReminderBtn(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
