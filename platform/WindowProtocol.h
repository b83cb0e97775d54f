#pragma once

// What a process that finds windows and a process that announces them say to each other over
// the announcing process's socket in the runtime folder. One request per connection, one line
// each way, fields separated by tabs; a list of windows is one line per window ended by an
// empty line. Tabs, line breaks and backslashes inside a field are escaped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::windowprotocol {

// The longest line either side reads; anything longer is refused.
inline constexpr size_t kMaxLineBytes = 4096;
// Class names and titles are cut to this many bytes (at a character boundary) when announced.
inline constexpr size_t kMaxFieldBytes = 1024;

// The socket of process pid in folder: "<folder>/<pid>.windows".
std::string socketPath(const std::string& folder, pid_t pid);
// A file name of the runtime folder -> the process it belongs to; nothing for other names.
std::optional<pid_t> pidOfSocketName(std::string_view fileName);

enum class RequestKind { List, ShowMaximized, Restore, BringToFront, PostMessage };

struct Request {
    RequestKind kind = RequestKind::List;
    uint64_t window = 0; // the window's id in its process (all kinds but List)
    std::string message; // PostMessage: the registered message's name
};

// The request as one line, without the line break.
std::string encodeRequest(const Request& request);
// A line without its line break -> the request; nothing for anything malformed.
std::optional<Request> decodeRequest(std::string_view line);

// The answers to every request but List.
inline constexpr std::string_view kDone = "ok";
inline constexpr std::string_view kNoSuchWindow = "none";

struct WindowEntry {
    uint64_t id = 0; // the window's id in its process, valid while the window lives
    std::string className;
    std::string title;
};

// One window of a List answer, without the line break; long fields are cut.
std::string encodeEntry(const WindowEntry& entry);
// A line of a List answer -> the window; nothing for anything malformed.
std::optional<WindowEntry> decodeEntry(std::string_view line);

} // namespace platform::windowprotocol
