#pragma once

#include "CMetaButton.h"

#include <QTimer>

// A picture button that repeats while it is held: clicked() is emitted once at the press, again
// after 700 ms and then every repeat interval (150 ms unless set) for as long as the button is
// held. While the pointer is off the button, or the button has lost the focus, the ticks go on
// but click nothing, so moving back onto the button resumes the steps. released() says the
// button was let go (and the owning screen gets notification 10); no click comes with the release.
class CArrowButton : public CMetaButton {
    Q_OBJECT
public:
    static constexpr int kFirstRepeatDelay = 700;
    static constexpr int kDefaultRepeatInterval = 150;
    // The notification the owning screen gets when the arrow is let go.
    static constexpr int kReleasedNotification = 10;

    // Directions and the pictures they give (up face, down face).
    enum Direction { Left = 1, Right = 2, Up = 3, Down = 4 };

    explicit CArrowButton(QWidget* parent = nullptr);

    // Gives the button the pictures of an arrow in that direction (1 to 4; others are ignored).
    void setDirection(int direction);
    int direction() const { return direction_; }

    void setRepeatInterval(int milliseconds) { repeatInterval_ = milliseconds; }
    int repeatInterval() const { return repeatInterval_; }

    // Whether the left button went down on the arrow and has not been released yet.
    bool isHeld() const { return held_; }
    // Whether the repeat timer is running.
    bool isRepeating() const { return repeatTimer_.isActive(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    bool pointerInside() const { return pointerInside_; }

    // What the press does at once; a plain arrow steps.
    virtual void pressStep();
    // What each tick of the timer does; a plain arrow steps while it has the focus and the
    // pointer is on it.
    virtual void repeatStep();
    // What the release does; a plain arrow does nothing more.
    virtual void releaseStep(bool pointerInside);

private:
    void tick();
    void endHold(bool pointerInside);

    int direction_ = 0;
    int repeatInterval_ = kDefaultRepeatInterval;
    bool held_ = false;
    bool pointerInside_ = false;
    QTimer repeatTimer_;
};
