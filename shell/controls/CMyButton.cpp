#include "CMyButton.h"

#include "ScreenLink.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CMyButton::CMyButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { ScreenLink::sendCommand(this); });
}

void CMyButton::takeFocusOnPress()
{
    if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::MouseFocusReason);
    }
}

bool CMyButton::event(QEvent* event)
{
    // F1 is the screen's help shortcut; while the left button is down the button keeps the key
    // for itself, so that help does not open in the middle of a click.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        (QApplication::mouseButtons() & Qt::LeftButton)) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void CMyButton::enterEvent(QEnterEvent* event)
{
    ScreenLink::showHint(this, hintId_);
    QPushButton::enterEvent(event);
}

void CMyButton::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(event->key()) || (event->key() == Qt::Key_F1 && (QApplication::mouseButtons() & Qt::LeftButton))) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        ScreenLink::escapeFromButton(this);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CMyButton::keyReleaseEvent(QKeyEvent* event)
{
    if (isPressKey(event->key())) {
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}
