#pragma once

// Starting another program without waiting for it, from a command line read as Windows reads
// it (see CommandLine.h), with the result codes the callers test as they did on Windows.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// Result codes: above 31 the program started; below, why not.
namespace startcode {
    inline constexpr int kOutOfResources = 0;
    inline constexpr int kFileNotFound = 2;
    inline constexpr int kPathNotFound = 3;
    inline constexpr int kAccessDenied = 5;
    inline constexpr int kOutOfMemory = 8;
    inline constexpr int kBadFormat = 11;
    inline constexpr int kStarted = 33;
} // namespace startcode

struct ProcessStart {
    int code = startcode::kOutOfResources;
    pid_t pid = 0; // the started program, when it started

    bool started() const { return code > 31; }
};

// Starts the program of commandLine in its own session, detached: nobody waits for it and it
// outlives the caller. workingFolder (empty: the caller's) becomes its current folder. The
// program name is looked for as given, then without an ".exe" ending, then ignoring case; a
// bare name in the caller's own folder, then along PATH. The new program inherits no open
// files but the standard three.
ProcessStart startProcess(std::string_view commandLine, const std::string& workingFolder = {});

} // namespace platform
