#pragma once

class QImage;
class QWidget;

// What a control asks of the screen it sits on (its parent when that is a screen, else its
// grandparent). A control outside any screen (in a test, say) asks nothing and gets no answer.
namespace ScreenLink {

// Shows hintId on the owning screen's hint line.
void showHint(const QWidget* control, int hintId);

// Escape on a button: the parent screen presses Cancel when it accepts Escape; a screen that has
// a Cancel control but does not accept Escape now (a message box whose Cancel is hidden) beeps.
void escapeFromButton(const QWidget* control);

// Escape in an edit field: the owning screen gets the Cancel command.
void escapeFromField(const QWidget* control);

// Sends control's command (its control id) to the owning screen.
void sendCommand(const QWidget* control);

// Tells the owning screen that control sent notification code.
void notify(const QWidget* control, int code);

// The owning screen's art under control, or a null image when there is none to be had.
QImage backgroundUnder(const QWidget* control);

} // namespace ScreenLink
