#pragma once

// What a test gives the planner program it runs: a runtime folder, a settings file and a data
// folder of its own, under the test's temporary folder, and the installation step's settings.

#include "platform/Registry.h"
#include "settings/CSettings.h"
#include "settings/SettingNames.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

class PrivateInstall {
public:
    PrivateInstall()
    {
        std::filesystem::create_directories(runtime);
        ::chmod(runtime.c_str(), 0700);
        std::filesystem::create_directories(data);
    }

    // What the installation step writes: the planner's folder, the data folder, the help folder.
    void installIn(const std::string& installFolder)
    {
        setString(settings::kInstallPath, installFolder);
        setString(settings::kDataPath, data);
        setString(settings::kHelpPath, temp.file("help"));
    }

    void setString(const StringSetting& setting, const std::string& value)
    {
        platform::Registry registry(registryPath);
        ASSERT_TRUE(registry.createKey(CSettings::sectionKey(setting.section)));
        ASSERT_TRUE(registry.setString(CSettings::sectionKey(setting.section), setting.name, value));
    }

    // The environment entries that send a run to these folders.
    std::vector<std::string> privateEnvironment() const
    {
        return {
            "XDG_RUNTIME_DIR=" + runtime,
            "ALMANORA_REGISTRY=" + registryPath,
            "ALMANORA_WININI=" + temp.file("win.ini"),
            "XDG_CONFIG_HOME=" + temp.file("config"),
        };
    }

    TempFolder temp;
    std::string runtime = temp.file("runtime");
    std::string registryPath = temp.file("registry.reg");
    std::string data = temp.file("data");
};
