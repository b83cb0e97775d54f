/*
 * Answers whether a notification area exists by asking two sources in turn. The first is the
 * session bus's StatusNotifierWatcher property. The second, only on the xcb platform, is the X11
 * owner of the current screen's _NET_SYSTEM_TRAY_S selection. Nothing is cached between calls. A
 * missing bus, interface, connection or reply counts as no tray.
 */
#include "TrayHost.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QVariant>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

bool statusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                           QStringLiteral("org.kde.StatusNotifierWatcher"), bus);
    // An invalid interface means no watcher is running, so the property is not read.
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

// The screen number of $DISPLAY (":0.1" -> 1), as the selection's name carries it.
int displayScreen()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return 0;
    const char* dot = std::strrchr(display, '.');
    const char* colon = std::strrchr(display, ':');
    // The dot must follow the last colon: "host.example:0" has its dot before the colon and gives
    // 0, while ":0.1" gives 1.
    return dot != nullptr && colon != nullptr && dot > colon ? std::atoi(dot + 1) : 0;
}

bool x11TraySelectionOwned()
{
    // Other platforms (offscreen among them) may answer for X11 without a connection to it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr) return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(displayScreen());
    // only_if_exists is 1, so an atom that no tray manager ever made is not created here and comes
    // back as XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (atom == nullptr) return false;
    const xcb_atom_t selection = atom->atom;
    // xcb replies are allocated for the caller, who frees them with free once the needed field is
    // copied out.
    std::free(atom);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (owner == nullptr) return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool trayHostPresent()
{
    // Short-circuits: the X11 selection is not queried when a StatusNotifierItem host is already
    // registered.
    return statusNotifierHostRegistered() || x11TraySelectionOwned();
}
