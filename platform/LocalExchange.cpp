/*
 * Performs one request and reply over a nonblocking Unix stream socket: connect, send the request
 * with a line break, then read until the peer closes. One deadline covers all three steps, and
 * each wait polls for the time still left. A missing or refusing socket gives NoListener; any
 * other failure, a timeout or an oversized reply gives Unresponsive with an empty reply.
 */
#include "LocalExchange.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

    using Clock = std::chrono::steady_clock;
    using Status = LocalExchangeResult::Status;

    // Owns the socket and closes it on scope exit; it is nonblocking, so every wait goes through
    // poll and the deadline, and it holds -1 when socket() failed.
    class SocketFd {
    public:
        SocketFd() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) { }
        ~SocketFd()
        {
            if (fd_ >= 0) ::close(fd_);
        }
        SocketFd(const SocketFd&) = delete;
        SocketFd& operator=(const SocketFd&) = delete;
        int get() const { return fd_; }

    private:
        int fd_;
    };

    // Milliseconds left until deadline, at least 0.
    int millisecondsLeft(Clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // A deadline already past gives 0, so poll returns at once.
        return left > 0 ? static_cast<int>(left) : 0;
    }

    bool waitFor(int fd, short events, Clock::time_point deadline)
    {
        pollfd entry{fd, events, 0};
        for (;;) {
            // After EINTR the time left is computed again, so signals do not stretch the deadline;
            // 0 ready means time ran out.
            const int ready = ::poll(&entry, 1, millisecondsLeft(deadline));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    Status connectTo(int fd, const std::string& path, Clock::time_point deadline)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path must hold the path and its terminating NUL.
        if (path.size() >= sizeof(address.sun_path)) return Status::Unresponsive;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return Status::Answered;
        // ENOENT means no socket file exists and ECONNREFUSED means nobody accepts on it.
        if (errno == ENOENT || errno == ECONNREFUSED) return Status::NoListener;
        if (errno != EINPROGRESS && errno != EAGAIN) return Status::Unresponsive;
        // A pending connect completes when the socket turns writable; SO_ERROR then gives its
        // result.
        if (!waitFor(fd, POLLOUT, deadline)) return Status::Unresponsive;
        int error = 0;
        socklen_t length = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return Status::Unresponsive;
        if (error == ECONNREFUSED) return Status::NoListener;
        return error == 0 ? Status::Answered : Status::Unresponsive;
    }

    bool sendAll(int fd, std::string_view bytes, Clock::time_point deadline)
    {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL makes a closed peer give an error instead of raising SIGPIPE.
            const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<size_t>(sent));
                continue;
            }
            if (sent < 0 && errno == EINTR) continue;
            // A full send buffer waits until the socket is writable; a zero send or any other
            // error fails.
            if (sent < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline)) continue;
            return false;
        }
        return true;
    }

    bool receiveAll(int fd, std::string& reply, Clock::time_point deadline, size_t maxReplyBytes)
    {
        char buffer[4096];
        for (;;) {
            const ssize_t received = ::recv(fd, buffer, sizeof(buffer), 0);
            // 0 bytes means the peer closed, so the reply is complete.
            if (received == 0) return true;
            if (received > 0) {
                // Comparing against the room left avoids adding sizes; e.g. max 10, reply 8 and 4
                // more bytes give 4 > 2, a failure, so reply never exceeds maxReplyBytes.
                if (static_cast<size_t>(received) > maxReplyBytes - reply.size()) return false;
                reply.append(buffer, static_cast<size_t>(received));
                continue;
            }
            if (errno == EINTR) continue;
            if (errno != EAGAIN || !waitFor(fd, POLLIN, deadline)) return false;
        }
    }

} // namespace

LocalExchangeResult exchangeOverLocalSocket(const std::string& socketPath, std::string_view request,
                                            std::chrono::milliseconds timeout, size_t maxReplyBytes)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    const SocketFd socket;
    // A default result is Unresponsive with an empty reply.
    if (socket.get() < 0) return {};
    const Status connected = connectTo(socket.get(), socketPath, deadline);
    if (connected != Status::Answered) return {connected, {}};
    LocalExchangeResult result;
    // A failed send returns the default status, Unresponsive.
    if (!sendAll(socket.get(), std::string(request) + '\n', deadline)) return result;
    if (!receiveAll(socket.get(), result.reply, deadline, maxReplyBytes)) {
        // A partial reply is dropped so that only Answered carries text.
        result.reply.clear();
        return result;
    }
    result.status = Status::Answered;
    return result;
}

} // namespace platform
