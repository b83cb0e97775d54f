/*
 * Locates configuration files: a non-empty override variable wins, otherwise the file goes in the
 * "almanora" folder under $XDG_CONFIG_HOME or ~/.config.
 */
#include "ConfigFiles.h"

#include "FileNames.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

    std::string homeFolder()
    {
        const char* home = std::getenv("HOME");
        // An empty HOME counts as unset; the password database is the fallback, and an empty
        // result makes joinPath give the relative path ".config".
        if (home != nullptr && *home != '\0') return home;
        const passwd* entry = getpwuid(getuid());
        return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
    }

} // namespace

std::string configFilePath(const char* overrideVariable, const char* fileName)
{
    const char* named = std::getenv(overrideVariable);
    if (named != nullptr && *named != '\0') return named;
    return joinPath(joinPath(configHome(), "almanora"), fileName);
}

std::string configHome()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored.
    return config != nullptr && config[0] == '/' ? std::string(config) : joinPath(homeFolder(), ".config");
}

} // namespace platform
