/*
 * Tests CInstallSettings::writeMissing against a registry kept in a temporary file. Each test
 * builds a CInstallSettings over the fixture's registry and install locations, calls writeMissing,
 * then checks the values through the same registry. The fixture's read and set helpers address a
 * setting by its section key and name, so a test can seed values before the call and check them
 * after it.
 */
#include "CInstallSettings.h"

#include "settings/CSettings.h"
#include "settings/SettingNames.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

class InstallSettingsTest : public ::testing::Test {
protected:
    std::string read(const StringSetting& setting) const
    {
        const std::optional<platform::RegistryValue> value =
            registry.value(CSettings::sectionKey(setting.section), setting.name);
        // "(missing)" marks a value that is absent, which a test can tell apart from the empty
        // string that set can store.
        return value ? value->text : std::string("(missing)");
    }

    void set(const StringSetting& setting, const std::string& text)
    {
        ASSERT_TRUE(registry.createKey(CSettings::sectionKey(setting.section)));
        ASSERT_TRUE(registry.setString(CSettings::sectionKey(setting.section), setting.name, text));
    }

    TempFolder temp;
    platform::Registry registry{temp.file("registry.reg")};
    // All three folders lie under the temporary folder and do not exist yet, so the first test's
    // stat shows writeMissing creating the data folder.
    InstallLocations locations{temp.file("prefix/bin"), temp.file("prefix/share/almanora/help"), temp.file("data")};
};

} // namespace

// A first installation writes what the planner needs to start: its folders, each ending in "/",
// and a data folder of this user's only.
TEST_F(InstallSettingsTest, AFirstInstallationWritesEveryFolder)
{
    CInstallSettings install(registry);
    const auto written = install.writeMissing(locations);
    ASSERT_TRUE(written) << install.error();
    EXPECT_EQ(written->size(), 4u);
    EXPECT_EQ(read(settings::kInstallPath), locations.installFolder + "/");
    EXPECT_EQ(read(settings::kExecutablePath), locations.installFolder + "/");
    EXPECT_EQ(read(settings::kDataPath), locations.dataFolder + "/");
    EXPECT_EQ(read(settings::kHelpPath), locations.helpFolder + "/");
    // The 0777 mask drops the file-type bits of st_mode; 0700 means only the owner may read, write
    // and enter the folder.
    struct stat info { };
    ASSERT_EQ(::stat(locations.dataFolder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A later installation keeps the data where it is and a choice made by hand; an empty value
// counts as missing.
TEST_F(InstallSettingsTest, ALaterInstallationWritesOnlyWhatIsMissing)
{
    const std::string ownData = temp.file("my own data/");
    set(settings::kDataPath, ownData);
    set(settings::kInstallPath, "");
    CInstallSettings install(registry);
    const auto written = install.writeMissing(locations);
    ASSERT_TRUE(written) << install.error();
    // Only three names come back. The data path had a non-empty value and is kept, while the empty
    // install path counts as missing, like the two never set. Each name reads "section\name".
    EXPECT_EQ(*written, (std::vector<std::string>{"Installer\\InstallPath", "Installer\\VEVExecutablePath",
                                                  "Paths\\VEVHelpPath"}));
    EXPECT_EQ(read(settings::kDataPath), ownData);
    EXPECT_TRUE(std::filesystem::is_directory(ownData));
    EXPECT_FALSE(std::filesystem::exists(locations.dataFolder));
    // A fresh object over the same registry now finds nothing missing, so this second call writes
    // nothing.
    const auto again = CInstallSettings(registry).writeMissing(locations);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
}

TEST_F(InstallSettingsTest, SaysWhatCouldNotBeWritten)
{
    // The data folder's parent is a regular file, so the folder cannot be created and the error
    // names the data folder.
    locations.dataFolder = temp.write("a file", "x") + "/data";
    CInstallSettings install(registry);
    EXPECT_FALSE(install.writeMissing(locations));
    EXPECT_NE(install.error().find("data folder"), std::string::npos) << install.error();

    // The registry file's parent is a regular file too, so writing the settings fails and the
    // error says so.
    CInstallSettings nowhere(platform::Registry(temp.write("blocked", "x") + "/registry.reg"));
    EXPECT_FALSE(nowhere.writeMissing(locations));
    EXPECT_NE(nowhere.error().find("settings"), std::string::npos) << nowhere.error();
}
