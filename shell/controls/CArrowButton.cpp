/*
 * A picture button that steps at the press and then on a single-shot timer re-armed at each tick
 * while the left button is held. The press, move and release handlers track the hold and whether
 * the pointer is on the button; release or hiding ends the hold through endHold, which stops the
 * timer, raises the button and notifies the owning screen. pressStep, repeatStep and releaseStep
 * are the virtual hooks a subclass overrides to change what each phase does.
 */
#include "CArrowButton.h"

#include "ScreenLink.h"

#include <QMouseEvent>

#include <array>

namespace {

struct ArrowPictures {
    int up;
    int down;
};

// Indexed by direction - 1: left, right, up, down.
constexpr std::array<ArrowPictures, 4> kArrowPictures = {
    {{10033, 10031}, {10034, 10032}, {10038, 10036}, {10039, 10037}}};

} // namespace

CArrowButton::CArrowButton(QWidget* parent) : CMetaButton(parent)
{
    // Single-shot, so that the first delay can differ from the repeat interval and each tick
    // re-arms only while still held and visible.
    repeatTimer_.setSingleShot(true);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &CArrowButton::tick);
}

void CArrowButton::setDirection(int direction)
{
    if (direction < Left || direction > Down) {
        return;
    }
    direction_ = direction;
    // Direction 3 (Up) picks entry 2, giving pictures 10038 up and 10036 down.
    const ArrowPictures& pictures = kArrowPictures[static_cast<size_t>(direction - 1)];
    setPictures(pictures.up, pictures.down);
}

void CArrowButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    held_ = true;
    pointerInside_ = true;
    setDown(true);
    takeFocusOnPress();
    emit pressed();
    pressStep();
    repeatTimer_.start(kFirstRepeatDelay);
}

void CArrowButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!held_) {
        event->ignore();
        return;
    }
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    // Crossing the edge only toggles the down face; the timer keeps running, so moving back
    // resumes the steps.
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        setDown(inside);
    }
}

void CArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !held_) {
        event->ignore();
        return;
    }
    event->accept();
    // A release off the button still ends the hold, passing false to releaseStep.
    endHold(rect().contains(event->position().toPoint()));
}

// An arrow hidden while held (the end of a range reached) gets no release from the mouse; the
// hold ends here so that nobody waits for a release that never comes.
void CArrowButton::hideEvent(QHideEvent* event)
{
    if (held_) {
        endHold(false);
    }
    CMetaButton::hideEvent(event);
}

void CArrowButton::endHold(bool pointerInside)
{
    repeatTimer_.stop();
    held_ = false;
    setDown(false);
    releaseStep(pointerInside);
    emit released();
    ScreenLink::notify(this, kReleasedNotification);
}

void CArrowButton::pressStep()
{
    emit clicked();
}

void CArrowButton::repeatStep()
{
    if (hasFocus() && pointerInside_) {
        emit clicked();
    }
}

void CArrowButton::releaseStep(bool)
{
}

void CArrowButton::tick()
{
    repeatStep();
    // A tick arriving after the hold ended or the button was hidden does not restart the timer.
    if (held_ && isVisible()) {
        repeatTimer_.start(repeatInterval_);
    }
}
