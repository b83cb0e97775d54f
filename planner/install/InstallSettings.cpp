// Run by the installation step: writes the planner's installation settings that are missing
// into the user's registry and makes the data folder.
//
//   almanora_install_settings <installation folder> <help folder> [<data folder>]
//
// The data folder defaults to $XDG_DATA_HOME/almanora/ (~/.local/share/almanora/).

#include "CInstallSettings.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <installation folder> <help folder> [<data folder>]\n", argv[0]);
        return 2;
    }
    const InstallLocations locations{argv[1], argv[2], argc == 4 ? argv[3] : CInstallSettings::defaultDataFolder()};
    CInstallSettings settings(platform::Registry(platform::Registry::defaultFilePath()));
    const std::optional<std::vector<std::string>> written = settings.writeMissing(locations);
    if (!written) {
        std::fprintf(stderr, "Almanora settings: %s\n", settings.error().c_str());
        return 1;
    }
    for (const std::string& name : *written) std::printf("-- Almanora settings: wrote %s\n", name.c_str());
    if (written->empty()) std::printf("-- Almanora settings: already in place\n");
    return 0;
}
