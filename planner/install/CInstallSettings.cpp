/*
 * Writes the planner's folder settings into the registry only where a value is missing, and makes
 * the data folder. writeMissing runs the writes in a fixed order and stops at the first failure,
 * leaving error_ set; values written before that failure stay written. makeDataFolder reads the
 * data path back from the registry, so it uses the stored value, which may differ from the one
 * just offered.
 */
#include "CInstallSettings.h"

#include "settings/CSettings.h"
#include "settings/SettingNames.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Folders are written ending in "/": whoever takes the folder of such a value, or joins a file
// name to it, lands in the folder itself.
std::string asFolder(std::string folder)
{
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

CInstallSettings::CInstallSettings(platform::Registry registry) : registry_(std::move(registry))
{
}

std::string CInstallSettings::defaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and when HOME is unset as well the path starts at the
    // root folder.
    if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/almanora/";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/almanora/";
}

std::optional<std::vector<std::string>> CInstallSettings::writeMissing(const InstallLocations& locations)
{
    std::vector<std::string> written;
    // The installation folder is written twice, under the install path and the executable path
    // names; the && chain skips every later write once one fails.
    const bool ok = writeIfMissing(settings::kInstallPath, asFolder(locations.installFolder), written) &&
                    writeIfMissing(settings::kExecutablePath, asFolder(locations.installFolder), written) &&
                    writeIfMissing(settings::kDataPath, asFolder(locations.dataFolder), written) &&
                    writeIfMissing(settings::kHelpPath, asFolder(locations.helpFolder), written) && makeDataFolder();
    if (!ok) return std::nullopt;
    return written;
}

bool CInstallSettings::writeIfMissing(const StringSetting& setting, const std::string& value,
                                      std::vector<std::string>& written)
{
    const platform::RegistryKeyPath key = CSettings::sectionKey(setting.section);
    if (!registry_.createKey(key)) {
        error_ = "cannot create the settings key in " + registry_.filePath();
        return false;
    }
    const std::optional<platform::RegistryValue> present = registry_.value(key, setting.name);
    // A value that exists but is not a string, or is an empty string, is overwritten; any
    // non-empty string is kept as it is.
    if (present && present->type == platform::RegistryValueType::String && !present->text.empty()) return true;
    const std::string valueName = std::string(setting.section) + "\\" + std::string(setting.name);
    if (!registry_.setString(key, setting.name, value)) {
        error_ = "cannot write " + valueName + " in " + registry_.filePath();
        return false;
    }
    written.push_back(valueName);
    return true;
}

// The folder the settings name, which may be the user's own choice rather than ours.
bool CInstallSettings::makeDataFolder()
{
    const std::optional<platform::RegistryValue> value =
        registry_.value(CSettings::sectionKey(settings::kDataPath.section), settings::kDataPath.name);
    const std::string folder = value ? value->text : std::string();
    std::error_code error;
    // An existing folder keeps its permissions; only a folder made here is limited to the owner.
    if (std::filesystem::is_directory(folder, error)) return true;
    if (!std::filesystem::create_directories(folder, error)) {
        error_ = "cannot make the data folder " + folder + ": " + error.message();
        return false;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return true;
}
