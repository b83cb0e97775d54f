// Finding and steering the windows of another process: the helper program announces one
// window, this test process finds it and asks it to change.

#include "platform/WindowFinder.h"
#include "platform/LocalExchange.h"
#include "platform/Process.h"
#include "platform/RuntimeFolder.h"
#include "platform/WindowProtocol.h"

#include "tests/support/Eventually.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using platform::FoundWindow;
using platform::WindowFinder;
using platform::WindowHandle;

namespace {

const std::string kHelper = std::string(WINDOW_HELPER_FOLDER) + "/window_helper";

bool processIsGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A socket file in folder under name, listening (or closed when listen is false); the
// descriptor is returned so that the caller decides when it closes.
int bindSocket(const std::string& path, bool listen)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || (listen && ::listen(fd, 1) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The runtime folder of a private XDG_RUNTIME_DIR, and helper processes started into it and
// stopped at the end.
class WindowsAcrossProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::chmod(runtime.path().c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        folder = platform::runtimeFolder();
    }

    void TearDown() override
    {
        for (const pid_t pid : helpers) ::kill(pid, SIGKILL);
    }

    // Starts a helper with one window; waits until it answers for it.
    WindowHandle startHelper(const std::string& className, const std::string& title)
    {
        const platform::ProcessStart start = platform::startProcess(kHelper + " " + className + " \"" + title + "\"");
        EXPECT_TRUE(start.started()) << start.code;
        helpers.push_back(start.pid);
        std::optional<WindowHandle> found;
        EXPECT_TRUE(eventually([&] {
            found = finder().findWindow(className, title);
            return found.has_value();
        })) << "the helper never announced its window";
        return found.value_or(WindowHandle{});
    }

    WindowFinder finder() const { return WindowFinder(folder, 2000ms); }

    std::string titleOf(const WindowHandle& handle) const
    {
        for (const FoundWindow& window : finder().windows()) {
            if (window.handle == handle) return window.title;
        }
        return {};
    }

    TempFolder runtime;
    std::string folder;
    std::vector<pid_t> helpers;
};

} // namespace

TEST_F(WindowsAcrossProcesses, FindsByClassAndTitleIgnoringCase)
{
    const WindowHandle handle = startHelper("ZandorQuilleryClass", "Zandor Quillery");
    struct stat info { };
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const WindowFinder windows = finder();
    EXPECT_EQ(windows.findWindow("zandorquilleryclass"), handle);
    EXPECT_EQ(windows.findWindow(std::nullopt, "ZANDOR QUILLERY"), handle);
    EXPECT_EQ(windows.findWindow("ZandorQuilleryClass", "Zandor Quillery"), handle);
    EXPECT_FALSE(windows.findWindow("ZandorQuilleryClass", "Zandor"));
    EXPECT_FALSE(windows.findWindow("DiveDialogClass"));
    const std::vector<FoundWindow> all = windows.windows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].className, "ZandorQuilleryClass");
    EXPECT_EQ(all[0].handle.pid, helpers.front());
}

TEST_F(WindowsAcrossProcesses, CarriesOutRequestsForALiveWindowOnly)
{
    const WindowHandle handle = startHelper("DiveDialogClass", "Almanora");
    const WindowFinder windows = finder();
    ASSERT_TRUE(windows.showMaximized(handle));
    EXPECT_TRUE(eventually([&] { return titleOf(handle) == "Almanora maximized"; })) << titleOf(handle);
    ASSERT_TRUE(windows.restore(handle));
    EXPECT_TRUE(eventually([&] { return titleOf(handle) == "Almanora normal"; })) << titleOf(handle);
    EXPECT_TRUE(windows.bringToFront(handle));
    ASSERT_TRUE(windows.postMessage(handle, "ZANQIL_MAXIMIZEONEXIT"));
    EXPECT_TRUE(eventually([&] { return titleOf(handle) == "Almanora got ZANQIL_MAXIMIZEONEXIT"; })) << titleOf(handle);

    const WindowHandle unknown{handle.pid, handle.id + 1};
    EXPECT_FALSE(windows.showMaximized(unknown));
    EXPECT_FALSE(windows.postMessage(unknown, "ZANQIL_MAXIMIZEONEXIT"));
    EXPECT_FALSE(windows.postMessage(handle, ""));
    EXPECT_FALSE(windows.restore(WindowHandle{::getpid(), handle.id}));
}

// A process that was killed leaves its socket behind: it is passed over and removed.
TEST_F(WindowsAcrossProcesses, RemovesTheEntriesOfDeadProcesses)
{
    const WindowHandle handle = startHelper("DivePopupDialogClass", "Reminders");
    const std::string socket = platform::windowprotocol::socketPath(folder, handle.pid);
    ASSERT_TRUE(std::filesystem::exists(socket));
    ::kill(handle.pid, SIGKILL);
    ASSERT_TRUE(eventually([&] { return processIsGone(handle.pid); }));
    EXPECT_TRUE(std::filesystem::exists(socket));
    EXPECT_TRUE(finder().windows().empty());
    EXPECT_FALSE(std::filesystem::exists(socket));
    EXPECT_FALSE(finder().showMaximized(handle));
}

// A live process that does not answer, or whose socket is not listening, costs at most the
// timeout and is kept; the others are still found.
TEST_F(WindowsAcrossProcesses, PassesOverProcessesThatDoNotAnswer)
{
    const WindowHandle handle = startHelper("DiveDialogClass", "Almanora");
    // Process 1 always runs; these sockets pretend to be its.
    const int silent = bindSocket(platform::windowprotocol::socketPath(folder, 1), true);
    ASSERT_GE(silent, 0);
    const auto before = std::chrono::steady_clock::now();
    const WindowFinder quick(folder, 300ms);
    EXPECT_EQ(quick.findWindow("DiveDialogClass"), handle);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    ::close(silent);
    EXPECT_EQ(quick.findWindow("DiveDialogClass"), handle);
    EXPECT_TRUE(std::filesystem::exists(platform::windowprotocol::socketPath(folder, 1)));
}

// What a connection sends the announcing process is untrusted: an unknown request is not
// answered, an endless line is cut off, and the process answers the next one as before.
TEST_F(WindowsAcrossProcesses, AnnouncerSurvivesHostileRequests)
{
    const WindowHandle handle = startHelper("DiveDialogClass", "Almanora");
    const std::string socket = platform::windowprotocol::socketPath(folder, handle.pid);
    const std::string requests[] = {"bogus\n", "post\t1\t\n", std::string(100000, 'x')};
    for (const std::string& request : requests) {
        const platform::LocalExchangeResult answer = platform::exchangeOverLocalSocket(socket, request, 3s, 1 << 20);
        EXPECT_NE(answer.status, platform::LocalExchangeResult::Status::NoListener);
        EXPECT_TRUE(answer.reply.empty()) << answer.reply;
    }
    EXPECT_EQ(finder().findWindow("DiveDialogClass", "Almanora"), handle);
}

TEST(RuntimeFolder, IsMadePrivateOrRefused)
{
    TempFolder temp;
    const std::string open = temp.file("open");
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    ASSERT_EQ(platform::ensurePrivateFolder(open), open);
    struct stat info { };
    ASSERT_EQ(::stat(open.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string link = temp.file("link");
    std::filesystem::create_directory_symlink(open, link);
    EXPECT_FALSE(platform::ensurePrivateFolder(link));
    EXPECT_FALSE(platform::ensurePrivateFolder(temp.write("file", "x")));
    EXPECT_FALSE(platform::WindowFinder(link).findWindow("DiveDialogClass"));
}
