#pragma once

#include "CMarkButton.h"

// A radio button drawn from pictures: the empty ring, and the dot over it while pressed or
// checked. The ring lies a little inside the mark's square. The screen sets the check states of
// the group.
class CRadioButton : public CMarkButton {
    Q_OBJECT
public:
    explicit CRadioButton(QWidget* parent = nullptr);
};
