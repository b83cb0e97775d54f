/*
 * Finds the windows of other processes by listing the pid sockets in the runtime folder and asking
 * each one for its window list with exchangeOverLocalSocket. announcingProcesses gives the pids,
 * windowsOf sends one list request and parses the reply, and windows() and findWindow walk the
 * pids in ascending order. The action requests go through request(), which counts only the done
 * line as success.
 */
#include "WindowFinder.h"

#include "LocalExchange.h"
#include "TextBytes.h"
#include "WindowProtocol.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

    namespace protocol = windowprotocol;
    using Status = LocalExchangeResult::Status;

    // A list answer of this many windows is more than any process of ours has.
    constexpr size_t kMaxListBytes = 1024 * protocol::kMaxLineBytes;

    bool processIsGone(pid_t pid)
    {
        // kill with signal 0 only checks the pid; EPERM means the process lives under another
        // user, so only ESRCH counts as gone.
        return ::kill(pid, 0) != 0 && errno == ESRCH;
    }

    bool isSocket(const std::string& path)
    {
        struct stat info { };
        // lstat, so a symbolic link of that name is not taken for a socket.
        return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }

    // The lines of a list answer up to the empty line that ends it; nothing when it has no end.
    std::optional<std::vector<std::string_view>> listLines(std::string_view reply)
    {
        std::vector<std::string_view> lines;
        // Text after the empty line is ignored; running out of text before it, or a last line
        // without a newline, gives nothing.
        while (!reply.empty()) {
            const size_t end = reply.find('\n');
            if (end == std::string_view::npos) return std::nullopt;
            if (end == 0) return lines;
            lines.push_back(reply.substr(0, end));
            reply.remove_prefix(end + 1);
        }
        return std::nullopt;
    }

    bool matches(std::optional<std::string_view> wanted, const std::string& actual)
    {
        // A missing wanted value matches anything.
        return !wanted || equalIgnoringAsciiCase(*wanted, actual);
    }

} // namespace

WindowFinder::WindowFinder(std::string folder, std::chrono::milliseconds timeout)
    : folder_(std::move(folder)), timeout_(timeout)
{
}

std::vector<pid_t> WindowFinder::announcingProcesses() const
{
    std::vector<pid_t> pids;
    // A folder that fails the privacy checks yields no processes at all.
    if (!ensurePrivateFolder(folder_)) return pids;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> pid = protocol::pidOfSocketName(entry->path().filename().string());
        // This process is left out, so its own windows are never asked for over its socket.
        if (pid && *pid != ::getpid()) pids.push_back(*pid);
    }
    std::ranges::sort(pids);
    return pids;
}

std::vector<FoundWindow> WindowFinder::windowsOf(pid_t pid) const
{
    const std::string path = protocol::socketPath(folder_, pid);
    // A missing file, or a file of that name that is not a socket, is passed over without
    // connecting.
    if (!isSocket(path)) return {};
    const LocalExchangeResult answer =
        exchangeOverLocalSocket(path, protocol::encodeRequest({}), timeout_, kMaxListBytes);
    // No listener and a gone process mark a stale socket file, which is removed; a live process
    // without a listener keeps its file.
    if (answer.status == Status::NoListener && processIsGone(pid)) ::unlink(path.c_str());
    std::vector<FoundWindow> found;
    if (answer.status != Status::Answered) return found;
    const std::optional<std::vector<std::string_view>> lines = listLines(answer.reply);
    if (!lines) return found;
    for (const std::string_view line : *lines) {
        // Undecodable lines are skipped one by one; the other lines still count.
        if (std::optional<protocol::WindowEntry> entry = protocol::decodeEntry(line))
            found.push_back({{pid, entry->id}, std::move(entry->className), std::move(entry->title)});
    }
    return found;
}

std::vector<FoundWindow> WindowFinder::windows() const
{
    std::vector<FoundWindow> all;
    for (const pid_t pid : announcingProcesses()) {
        std::vector<FoundWindow> ofProcess = windowsOf(pid);
        all.insert(all.end(), std::make_move_iterator(ofProcess.begin()), std::make_move_iterator(ofProcess.end()));
    }
    return all;
}

std::optional<WindowHandle> WindowFinder::findWindow(std::optional<std::string_view> className,
                                                     std::optional<std::string_view> title) const
{
    for (const pid_t pid : announcingProcesses()) {
        for (const FoundWindow& window : windowsOf(pid)) {
            // Processes are asked one at a time and the search stops at the first match, so later
            // processes are not asked.
            if (matches(className, window.className) && matches(title, window.title)) return window.handle;
        }
    }
    return std::nullopt;
}

bool WindowFinder::request(pid_t pid, const protocol::Request& request) const
{
    // Non-positive pids and this process are refused without any connection.
    if (pid <= 0 || pid == ::getpid()) return false;
    const LocalExchangeResult answer = exchangeOverLocalSocket(
        protocol::socketPath(folder_, pid), protocol::encodeRequest(request), timeout_, protocol::kMaxLineBytes);
    // Only the exact done line counts; the no-such-window line, an empty reply or a timeout give
    // false.
    return answer.status == Status::Answered && answer.reply == std::string(protocol::kDone) + '\n';
}

bool WindowFinder::showMaximized(const WindowHandle& window) const
{
    return request(window.pid, {protocol::RequestKind::ShowMaximized, window.id, {}});
}

bool WindowFinder::restore(const WindowHandle& window) const
{
    return request(window.pid, {protocol::RequestKind::Restore, window.id, {}});
}

bool WindowFinder::bringToFront(const WindowHandle& window) const
{
    return request(window.pid, {protocol::RequestKind::BringToFront, window.id, {}});
}

bool WindowFinder::postMessage(const WindowHandle& window, std::string_view messageName) const
{
    // An empty name is refused here, as decodeRequest would reject it too.
    if (messageName.empty()) return false;
    return request(window.pid, {protocol::RequestKind::PostMessage, window.id, std::string(messageName)});
}

} // namespace platform
