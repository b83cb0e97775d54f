#include "ControlTestSupport.h"

#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cstdlib>

void ensureApplication()
{
    if (QApplication::instance() == nullptr) {
        // Whatever settings the screens touch stay in a private registry.
        static TempFolder settings;
        setenv("ALMANORA_REGISTRY", settings.file("registry.reg").c_str(), 1);
        static int argc = 1;
        static char name[] = "controls_test";
        static char* argv[] = {name, nullptr};
        // Never destroyed: a QApplication torn down after main() returns crashes in Qt's input
        // device list, which is gone by then.
        new QApplication(argc, argv);
    }
}

bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

namespace {

void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void pressLeft(QWidget& widget, QPoint at)
{
    send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void moveHeld(QWidget& widget, QPoint to)
{
    send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void releaseLeft(QWidget& widget, QPoint at)
{
    send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
