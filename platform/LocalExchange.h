#pragma once

// One request and its answer over a local (Unix domain) socket, bounded in time and size, so
// that a process that hangs or floods cannot stop the one asking.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct LocalExchangeResult {
    enum class Status {
        Answered,     // reply holds everything the other side wrote before closing
        NoListener,   // nothing listens on the path (missing, or the connection was refused)
        Unresponsive, // no complete answer in time, an answer too long, or another failure
    };
    Status status = Status::Unresponsive;
    std::string reply;
};

// Connects to socketPath, sends request followed by a line break and reads until the other side
// closes, all within timeout; a reply longer than maxReplyBytes counts as unresponsive.
LocalExchangeResult exchangeOverLocalSocket(const std::string& socketPath, std::string_view request,
                                            std::chrono::milliseconds timeout, size_t maxReplyBytes);

} // namespace platform
