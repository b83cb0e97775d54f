#include "InstallFolders.h"

#include "settings/CSettings.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

ExitCode stopOf(const std::variant<InstallFolders, ExitCode>& read)
{
    return std::holds_alternative<ExitCode>(read) ? std::get<ExitCode>(read) : ExitCode::Normal;
}

class InstallFoldersTest : public ::testing::Test {
protected:
    void set(const StringSetting& setting, const std::string& value)
    {
        ASSERT_TRUE(registry.createKey(CSettings::sectionKey(setting.section)));
        ASSERT_TRUE(registry.setString(CSettings::sectionKey(setting.section), setting.name, value));
    }

    TempFolder temp;
    platform::Registry registry{temp.file("registry.reg")};
    CSettings settings{registry};
    RecordingMessages messages;
};

} // namespace

// On a machine where nothing was installed the first read creates the key and the program
// stops with 5444; the data folder is looked at only once the installation folder is there.
TEST_F(InstallFoldersTest, MissingFoldersStopWithTheirMessage)
{
    EXPECT_EQ(stopOf(readInstallFolders(settings, messages)), ExitCode::NoInstallPath);
    EXPECT_TRUE(registry.openKey(CSettings::sectionKey("Installer")));
    set(settings::kDataPath, "/data");
    EXPECT_EQ(stopOf(readInstallFolders(settings, messages)), ExitCode::NoInstallPath);
    set(settings::kInstallPath, "/opt/almanora");
    set(settings::kDataPath, "");
    EXPECT_EQ(stopOf(readInstallFolders(settings, messages)), ExitCode::NoDataPath);
    EXPECT_EQ(messages.shownIds(),
              (std::vector<int>{kNoInstallPathMessage, kNoInstallPathMessage, kNoDataPathMessage}));
}

// A folder with or without its trailing separator names the same folder; a "\" counts as one.
TEST_F(InstallFoldersTest, FoldersEndInOneSeparator)
{
    set(settings::kInstallPath, "/opt/almanora/bin");
    set(settings::kDataPath, "/home/me/data\\");
    set(settings::kHelpPath, "/opt/almanora/help/");
    const std::variant<InstallFolders, ExitCode> read = readInstallFolders(settings, messages);
    const InstallFolders* folders = std::get_if<InstallFolders>(&read);
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->install, "/opt/almanora/bin/");
    EXPECT_EQ(folders->data, "/home/me/data/");
    EXPECT_EQ(folders->help, "/opt/almanora/help/");
    EXPECT_TRUE(messages.shown().empty());
}

// The help folder is not required: without it help requests fail, the program runs.
TEST_F(InstallFoldersTest, AMissingHelpFolderIsNoStop)
{
    set(settings::kInstallPath, "/opt/almanora");
    set(settings::kDataPath, "/data/");
    const std::variant<InstallFolders, ExitCode> read = readInstallFolders(settings, messages);
    const InstallFolders* folders = std::get_if<InstallFolders>(&read);
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->help, "/");
    EXPECT_TRUE(messages.shown().empty());
}
