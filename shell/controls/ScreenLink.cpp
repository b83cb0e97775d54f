/*
 * Routes a control's requests to the screen it sits on. Most calls find the owning screen, do
 * nothing when there is none, and pass on the control's id, a hint or a notification code.
 * backgroundUnder maps the control's position into the screen's client area to cut out the art
 * beneath it.
 */
#include "ScreenLink.h"

#include "CMainDialog.h"
#include "ControlFactory.h"
#include "ControlIds.h"

#include <QApplication>
#include <QImage>

namespace ScreenLink {

void showHint(const QWidget* control, int hintId)
{
    if (CMainDialog* screen = CMainDialog::owningScreen(control)) {
        screen->setHint(hintId);
    }
}

void escapeFromButton(const QWidget* control)
{
    // Unlike the other calls, only the direct parent counts here, so a button nested deeper never
    // presses Cancel or beeps.
    auto* screen = qobject_cast<CMainDialog*>(control->parentWidget());
    if (screen == nullptr) {
        return;
    }
    if (screen->acceptsEscape()) {
        screen->postCommand(ids::kCancel);
    } else if (screen->control(ids::kCancel) != nullptr) {
        QApplication::beep();
    }
}

void escapeFromField(const QWidget* control)
{
    if (CMainDialog* screen = CMainDialog::owningScreen(control)) {
        screen->postCommand(ids::kCancel);
    }
}

void sendCommand(const QWidget* control)
{
    CMainDialog* screen = CMainDialog::owningScreen(control);
    const int id = controlIdOf(control);
    // A control whose id is 0 sends no command.
    if (screen != nullptr && id != 0) {
        screen->sendCommand(id);
    }
}

void notify(const QWidget* control, int code)
{
    if (CMainDialog* screen = CMainDialog::owningScreen(control)) {
        screen->sendNotification(controlIdOf(control), code);
    }
}

QImage backgroundUnder(const QWidget* control)
{
    CMainDialog* screen = CMainDialog::owningScreen(control);
    if (screen == nullptr) {
        return {};
    }
    const QPoint topLeft = control->mapTo(screen, QPoint(0, 0)) - screen->clientOrigin();
    return screen->backgroundPart(QRect(topLeft, control->size()));
}

} // namespace ScreenLink
