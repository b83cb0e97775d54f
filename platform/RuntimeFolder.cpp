/*
 * Picks the per-user meeting folder and makes sure it is a private directory owned by this user.
 */
#include "RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string runtimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/almanora";
    return "/tmp/almanora-" + std::to_string(::getuid());
}

std::optional<std::string> ensurePrivateFolder(const std::string& folder)
{
    // An existing folder goes on to the checks; any other mkdir failure ends here.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info { };
    // lstat does not follow links, so a symbolic link fails the directory test.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return std::nullopt;
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return std::nullopt;
    return folder;
}

} // namespace platform
