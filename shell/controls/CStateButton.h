#pragma once

#include "CMetaButton.h"

// A picture button that shows its down face while it is latched and its up face otherwise,
// whatever the mouse does; it is clicked at the press, not at the release. The letter tabs of
// the address book and similar rows of tabs are made of them.
class CStateButton : public CMetaButton {
    Q_OBJECT
public:
    explicit CStateButton(QWidget* parent = nullptr);

    void setLatched(bool latched);
    bool isLatched() const { return latched_; }

protected:
    bool showsDownFace() const override { return latched_; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool latched_ = false;
};
