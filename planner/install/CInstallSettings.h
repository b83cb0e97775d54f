#pragma once

// What the card program's installer writes for the planner, written by our installation step
// instead: where the planner is installed, where its help files are, and where its data lives.
// Each value is written only when it is missing or empty, so that a later installation never
// moves the user's data folder or undoes a choice made by hand.

#include "platform/Registry.h"

#include <optional>
#include <string>
#include <vector>

struct StringSetting;

struct InstallLocations {
    std::string installFolder; // the folder of planner, VORIVEZ and libCalendra.so
    std::string helpFolder;    // the folder of planner.hlp
    std::string dataFolder;    // the folder of PLANR32.DAT; made when missing
};

class CInstallSettings {
public:
    explicit CInstallSettings(platform::Registry registry);

    // $XDG_DATA_HOME/almanora/ when that is an absolute path, else ~/.local/share/almanora/.
    static std::string defaultDataFolder();

    // Writes the missing values ("Installer": "InstallPath" and "VEVExecutablePath", both the
    // installation folder; "Paths": "DataPath" and "VEVHelpPath"), each folder ending in "/",
    // and makes the data folder that the settings then name, for
    // this user only when it is new. Returns the names of the values written ("Installer\InstallPath"),
    // or nothing with error() set when a value or the folder could not be written.
    std::optional<std::vector<std::string>> writeMissing(const InstallLocations& locations);

    const std::string& error() const { return error_; }

private:
    bool writeIfMissing(const StringSetting& setting, const std::string& value, std::vector<std::string>& written);
    bool makeDataFolder();

    platform::Registry registry_;
    std::string error_;
};
