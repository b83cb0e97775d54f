// The tray probe under a real X server (Xvfb, started by the test): no tray until a client owns
// the system tray selection, as a tray does, and none again once it lets go.

#include "TrayHost.h"

#include "platform/Process.h"

#include "tests/support/Eventually.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// An Xvfb of the test's own on a display number nobody else is likely to use.
class PrivateXServer {
public:
    PrivateXServer() : display_(":" + std::to_string(90 + ::getpid() % 900))
    {
        const platform::ProcessStart start = platform::startProcess("Xvfb " + display_ + " -screen 0 1024x768x24");
        if (start.started()) pid_ = start.pid;
    }

    ~PrivateXServer()
    {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }

    const std::string& display() const { return display_; }

    // Whether a client can connect.
    bool accepts() const
    {
        xcb_connection_t* connection = xcb_connect(display_.c_str(), nullptr);
        const bool connected = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return connected;
    }

private:
    std::string display_;
    pid_t pid_ = 0;
};

// A client that owns the tray selection of screen 0 while its connection lasts.
class TrayOwner {
public:
    explicit TrayOwner(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const char name[] = "_NET_SYSTEM_TRAY_S0";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof(name) - 1, name), nullptr);
        xcb_set_selection_owner(connection_, window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        xcb_flush(connection_);
    }

    ~TrayOwner() { xcb_disconnect(connection_); }

    TrayOwner(const TrayOwner&) = delete;
    TrayOwner& operator=(const TrayOwner&) = delete;

private:
    xcb_connection_t* connection_;
};

TEST(TrayHost, AnX11TrayIsFoundByItsSelectionOwnerWhenItComesAndGoes)
{
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    PrivateXServer server;
    ASSERT_TRUE(eventually([&] { return server.accepts(); }));
    ::setenv("DISPLAY", server.display().c_str(), 1);
    // A session bus that cannot be reached: only the X11 selection can answer. (Unset, the bus
    // library would try to start a bus for the display, which can keep the test waiting.)
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/almanora-no-session-bus", 1);
    static int argc = 3;
    static char name[] = "tray_host_tests";
    static char platformOption[] = "-platform";
    static char platformName[] = "xcb";
    static char* argv[] = {name, platformOption, platformName, nullptr};
    // Left alive at exit, as Qt's input devices want.
    new QApplication(argc, argv);

    EXPECT_FALSE(trayHostPresent());
    {
        const TrayOwner tray(server.display());
        EXPECT_TRUE(eventually([] { return trayHostPresent(); }));
    }
    EXPECT_TRUE(eventually([] { return !trayHostPresent(); }));
}

} // namespace
