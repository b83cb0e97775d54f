#pragma once

// Finding the top-level windows of the other running programs and asking them to show
// themselves, by asking each process that announces windows in the runtime folder (see
// WindowAnnouncer). A process that does not answer in time is passed over; the socket of a
// process that no longer runs is removed.

#include "RuntimeFolder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

namespace windowprotocol {
    struct Request;
}

// A window of another process: valid while that window lives.
struct WindowHandle {
    pid_t pid = 0;
    uint64_t id = 0;

    bool operator==(const WindowHandle&) const = default;
};

struct FoundWindow {
    WindowHandle handle;
    std::string className;
    std::string title;
};

class WindowFinder {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{1000};

    // folder: where the processes announce their windows; timeout: how long one process may take
    // to answer one request.
    explicit WindowFinder(std::string folder = runtimeFolder(), std::chrono::milliseconds timeout = kDefaultTimeout);

    // The windows of every other live process, process by process in the order of their ids.
    std::vector<FoundWindow> windows() const;

    // The first window whose class and title equal the ones given, ignoring ASCII case; a
    // missing className or title matches any.
    std::optional<WindowHandle> findWindow(std::optional<std::string_view> className,
                                           std::optional<std::string_view> title = std::nullopt) const;

    // Requests to a window's process. False when the window is gone or its process does not
    // answer.
    bool showMaximized(const WindowHandle& window) const;
    bool restore(const WindowHandle& window) const;
    bool bringToFront(const WindowHandle& window) const;
    // Delivers the registered message of that name to the window.
    bool postMessage(const WindowHandle& window, std::string_view messageName) const;

private:
    std::vector<pid_t> announcingProcesses() const;
    std::vector<FoundWindow> windowsOf(pid_t pid) const;
    bool request(pid_t pid, const windowprotocol::Request& request) const;

    std::string folder_;
    std::chrono::milliseconds timeout_;
};

} // namespace platform
