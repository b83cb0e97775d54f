#pragma once

#include "CMarkButton.h"

// A check box drawn from pictures: an empty box, and the check mark over it while the box is
// pressed or checked.
class CCheckBoxButton : public CMarkButton {
    Q_OBJECT
public:
    explicit CCheckBoxButton(QWidget* parent = nullptr);
};
