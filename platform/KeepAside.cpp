/*
 * Renames a file to the first free name built from a reason, trying the plain name and then up to
 * 999 numbered variants.
 */
#include "KeepAside.h"

#include <cstdio>
#include <sys/stat.h>

namespace platform {
namespace {

    bool nameTaken(const std::string& path)
    {
        struct stat info { };
        // lstat counts a dangling symbolic link as a taken name.
        return ::lstat(path.c_str(), &info) == 0;
    }

} // namespace

std::optional<std::string> keepAside(const std::string& path, std::string_view reason)
{
    const std::string base = path + "." + std::string(reason);
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (nameTaken(candidate)) continue;
        // A failed rename ends the search instead of trying the next name.
        if (std::rename(path.c_str(), candidate.c_str()) != 0) return std::nullopt;
        return candidate;
    }
    // All 1000 names were taken.
    return std::nullopt;
}

} // namespace platform
