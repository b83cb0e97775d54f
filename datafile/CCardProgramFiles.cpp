/*
 * Finds other programs' data files in two hops: an install folder read from the system profile,
 * then a data folder read from that program's own INI file in it. A missing or empty entry at
 * either hop yields nothing. The one exception is a missing install entry for the card program,
 * which falls back to the planner's data folder.
 */
#include "CCardProgramFiles.h"

#include "DataFileNames.h"

#include <utility>

namespace {

// "DataPath" of section "Paths" in the INI file iniName of folder; nothing when missing or empty.
std::optional<std::string> dataPathOf(const std::string& folder, std::string_view iniName)
{
    const platform::Profile ini(datafile::fileInFolder(folder, iniName));
    std::optional<std::string> dataPath = ini.readString("Paths", "DataPath");
    if (!dataPath || dataPath->empty()) return std::nullopt;
    return dataPath;
}

} // namespace

CCardProgramFiles::CCardProgramFiles(platform::Profile winIni, std::string dataFolder)
    : winIni_(std::move(winIni)), dataFolder_(std::move(dataFolder))
{
}

std::optional<std::string> CCardProgramFiles::installFolder(const char* section) const
{
    std::optional<std::string> folder = winIni_.readString(section, "InstallPath");
    if (!folder || folder->empty()) return std::nullopt;
    return folder;
}

std::optional<std::string> CCardProgramFiles::defaultDataFile() const
{
    const std::optional<std::string> install = installFolder("Zandor Quillery");
    if (!install) return datafile::fileInFolder(dataFolder_, datafile::kDefaultFileName);
    const std::optional<std::string> folder = dataPathOf(*install, "ZANQIL.INI");
    // An install folder whose INI names no data path gives nothing rather than the fallback, so
    // chooseSource moves on to the next source.
    if (!folder) return std::nullopt;
    return datafile::fileInFolder(*folder, datafile::kDefaultFileName);
}

std::optional<std::string> CCardProgramFiles::olderProductFile() const
{
    const std::optional<std::string> install = installFolder("Quillery");
    if (!install) return std::nullopt;
    const std::optional<std::string> folder = dataPathOf(*install, "QUILLRY.INI");
    if (!folder) return std::nullopt;
    return datafile::fileInFolder(*folder, datafile::kOlderProductFileName);
}
