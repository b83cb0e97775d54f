/*
 * Latched tab buttons that click on the left-button press and swallow moves and releases, so the
 * base button's own mouse handling never runs for them.
 */
#include "CStateButton.h"

#include <QMouseEvent>

CStateButton::CStateButton(QWidget* parent) : CMetaButton(parent)
{
}

void CStateButton::setLatched(bool latched)
{
    if (latched_ != latched) {
        latched_ = latched;
        update();
    }
}

void CStateButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    takeFocusOnPress();
    emit clicked();
}

void CStateButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void CStateButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
