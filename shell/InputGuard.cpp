/*
 * Installs one application-wide event filter that swallows mouse presses, releases and
 * double-clicks aimed at screen windows while CScreens reports that input is to be discarded, and
 * turns the end of the desktop session into the program's own quit.
 */
#include "InputGuard.h"

#include "CHelpWindow.h"
#include "CMainDialog.h"
#include "CScreens.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

void InputGuard::install()
{
    // The static pointer makes every later install return at once; the guard is parented to the
    // application object.
    static InputGuard* guard = nullptr;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (guard != nullptr || app == nullptr) {
        return;
    }
    guard = new InputGuard(app);
    app->installEventFilter(guard);
    // The session ending is a quit like any other, so that the data file is saved.
    QObject::connect(app, &QGuiApplication::commitDataRequest, guard, [](QSessionManager&) {
        CHelpWindow::closeHelp();
        // Quits from the last active screen, else the main screen; with neither, nothing is quit.
        CMainDialog* from = CScreens::lastActive() != nullptr ? CScreens::lastActive() : CScreens::mainScreen();
        if (from != nullptr) {
            from->quit();
        }
    });
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (CScreens::discardInput()) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            // Only widgets whose top-level window is a CMainDialog lose the click.
            if (widget != nullptr && qobject_cast<CMainDialog*>(widget->window()) != nullptr) {
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
