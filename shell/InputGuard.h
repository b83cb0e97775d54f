#pragma once

#include <QObject>

// Loses the mouse clicks that reach a screen while the discard-input flag is set (clicks made
// while a screen was being built), and quits the program when the desktop session ends.
class InputGuard : public QObject {
    Q_OBJECT

public:
    // Installs the guard on the application once; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
