#include "settings/CSettings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using platform::Registry;
using platform::RegistryKeyPath;

// On a machine without the key, the first read creates the whole path down to the section and
// gives the default, so the planner stops for want of an installation folder.
TEST(Settings, FirstReadCreatesTheKeyPathAndGivesTheDefault)
{
    TempFolder folder;
    Registry registry(folder.file("registry.reg"));
    CSettings settings(registry);
    EXPECT_EQ(settings.readString(settings::kInstallPath), "");
    EXPECT_TRUE(registry.openKey({"HKEY_LOCAL_MACHINE", "Software", "Corvane", "Quillery", "Almanora", "Installer"}));
    EXPECT_FALSE(registry.openKey(CSettings::sectionKey("Paths")));
}

TEST(Settings, EveryValueHasItsDefault)
{
    TempFolder folder;
    CSettings settings{Registry(folder.file("registry.reg"))};
    const struct {
        NumberSetting setting;
        uint32_t expected;
    } numbers[] = {
        {settings::kDisplayReminders, 1}, {settings::kDisplayBirth, 1}, {settings::kDisplayAnniv, 1},
        {settings::kQueryBdayAnniv, 1},   {settings::kImportOndrel, 0}, {settings::kDebugInfo, 0},
    };
    for (const auto& n : numbers) EXPECT_EQ(settings.readNumber(n.setting), n.expected) << n.setting.name;
    for (const StringSetting& s :
         {settings::kInstallPath, settings::kExecutablePath, settings::kDataPath, settings::kHelpPath})
        EXPECT_EQ(settings.readString(s), "") << s.name;
}

// What is stored is read back unchanged, whatever the number; a value of the other type reads
// as missing.
TEST(Settings, StoredValuesReadBackUnvalidated)
{
    TempFolder folder;
    Registry registry(folder.file("registry.reg"));
    CSettings settings(registry);
    ASSERT_TRUE(settings.writeNumber(settings::kDisplayBirth, 0xFFFFFFFF));
    ASSERT_TRUE(settings.writeNumber(settings::kDebugInfo, 3));
    EXPECT_EQ(settings.readNumber(settings::kDisplayBirth), 0xFFFFFFFFu);
    EXPECT_EQ(settings.readNumber("vorivez", "debuginfo", 0), 3u);

    ASSERT_TRUE(registry.createKey(CSettings::sectionKey("Paths")));
    ASSERT_TRUE(registry.setString(CSettings::sectionKey("Paths"), "DataPath", "/home/ann/data"));
    ASSERT_TRUE(registry.setDword(CSettings::sectionKey("Paths"), "VEVHelpPath", 5));
    EXPECT_EQ(settings.readString(settings::kDataPath), "/home/ann/data");
    EXPECT_EQ(settings.readString(settings::kHelpPath), "");
    EXPECT_EQ(settings.readNumber("Paths", "DataPath", 9), 9u);

    const std::string longFolder = "/" + std::string(400, 'x');
    ASSERT_TRUE(registry.setString(CSettings::sectionKey("Paths"), "DataPath", longFolder));
    EXPECT_EQ(settings.readString(settings::kDataPath), longFolder);
}

// A key path that cannot be opened: reads give their defaults, writes have no effect.
TEST(Settings, UnopenableKeyGivesDefaultsAndIgnoresWrites)
{
    TempFolder folder;
    folder.write("blocker", "a file where the configuration folder should be");
    CSettings nowhere{Registry(folder.file("blocker/registry.reg"))};
    EXPECT_EQ(nowhere.readNumber(settings::kDisplayReminders), 1u);
    EXPECT_FALSE(nowhere.writeNumber(settings::kImportOndrel, 1));
    EXPECT_EQ(nowhere.readNumber(settings::kImportOndrel), 0u);

    // A registry that holds the values but whose missing section cannot be created.
    const std::string path = folder.write(
        "registry.reg",
        "[HKEY_LOCAL_MACHINE\\Software\\Corvane\\Quillery\\Almanora\\Vorivez]\n\"DebugInfo\"=dword:00000002\n");
    std::filesystem::create_directory(folder.file("registry.reg.lock"));
    CSettings readOnly{Registry(path)};
    EXPECT_EQ(readOnly.readNumber(settings::kDebugInfo), 2u);
    EXPECT_FALSE(readOnly.writeNumber(settings::kDebugInfo, 0));
    EXPECT_EQ(readOnly.readNumber(settings::kDebugInfo), 2u);
    EXPECT_EQ(readOnly.readString(settings::kDataPath), "");
}

// A settings file with an unreadable line is moved aside whole: the settings start from their
// defaults, not from the part that could be read, and the next write makes a fresh file.
TEST(Settings, UnreadableFileGivesTheDefaults)
{
    TempFolder folder;
    const std::string path =
        folder.write("registry.reg", "[HKEY_LOCAL_MACHINE\\Software\\Corvane\\Quillery\\Almanora\\Vorivez]\n"
                                     "\"DisplayReminders\"=dword:00000000\n"
                                     "\"Note\"=\"cut o");
    CSettings settings{Registry(path)};
    EXPECT_EQ(settings.keepUnreadableFileAside(), path + ".unreadable");
    EXPECT_EQ(settings.readNumber(settings::kDisplayReminders), 1u);
    EXPECT_TRUE(settings.writeNumber(settings::kDisplayBirth, 0));
    EXPECT_EQ(settings.keepUnreadableFileAside(), std::nullopt);
    EXPECT_EQ(settings.readNumber(settings::kDisplayBirth), 0u);
}
