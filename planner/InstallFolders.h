#pragma once

// The folders that the installation wrote into the settings: where the planner is installed,
// where its data file lives and where its help files are.

#include "ExitCode.h"

#include "platform/UserMessages.h"

#include <string>
#include <variant>

class CSettings;

struct InstallFolders {
    std::string install; // each ends in "/"
    std::string data;
    std::string help; // "/" alone when the setting is missing
};

// "Can't find install path." and "Can't find data path."
inline constexpr int kNoInstallPathMessage = 5444;
inline constexpr int kNoDataPathMessage = 5445;

// The three folders. A missing installation or data folder is told to the user (in that order,
// the first one only) and gives the exit code that says which: the program cannot go on.
std::variant<InstallFolders, ExitCode> readInstallFolders(CSettings& settings, platform::UserMessages& messages);

// folder -> folder ending in "/", a trailing "\" taken for one.
std::string withTrailingSeparator(std::string folder);
