#pragma once

#include <QPoint>

class QWidget;

// The application every control test needs; made once.
void ensureApplication();

// A first member of a fixture that holds widgets: the application exists before they do.
struct ApplicationReady {
    ApplicationReady() { ensureApplication(); }
};

// Shows window and waits until it is exposed and active, so that focus and clicks behave as on a
// desktop. False when the platform would not activate it.
bool showActive(QWidget& window);

// Mouse events sent straight to a widget, with the left button held between press and release.
void pressLeft(QWidget& widget, QPoint at);
void moveHeld(QWidget& widget, QPoint to);
void releaseLeft(QWidget& widget, QPoint at);
