#pragma once

// The data files that other products leave for the planner to take over on its first run,
// found through the card program family's WIN.INI entries and their own INI files.

#include "platform/Profile.h"

#include <optional>
#include <string>

class CCardProgramFiles {
public:
    CCardProgramFiles(platform::Profile winIni, std::string dataFolder);

    // The card program's default data file: VORIVEZ.DAT of the folder that "DataPath" of
    // section "Paths" in ZANQIL.INI names, ZANQIL.INI being in the folder of WIN.INI's
    // "Zandor Quillery"/"InstallPath". When WIN.INI has no such entry, VORIVEZ.DAT of the data
    // folder; nothing when ZANQIL.INI names no data folder. The file need not exist.
    std::optional<std::string> defaultDataFile() const;

    // The older reminder product's ONDRELDB.DAT, in the folder that "DataPath" of section
    // "Paths" in QUILLRY.INI names, QUILLRY.INI being in the folder of WIN.INI's
    // "Quillery"/"InstallPath"; nothing when either entry is missing. The file need not exist.
    std::optional<std::string> olderProductFile() const;

private:
    // The folder of WIN.INI's section/"InstallPath"; nothing when missing or empty.
    std::optional<std::string> installFolder(const char* section) const;

    platform::Profile winIni_;
    std::string dataFolder_;
};
