/*
 * Checks the INI reader against one sample file, and checks that the profile path follows an
 * environment variable. Sections and keys match without regard to case. A missing key, section or
 * file gives nothing, or gives the caller's fallback when one is passed.
 */
#include "platform/Profile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using platform::Profile;

TEST(Profile, ReadsByTheWindowsRules)
{
    TempFolder folder;
    // Each line tests one rule. A key before any section is not read. Lines starting with ';' or
    // without '=' are passed over. Spaces around key and value are dropped, and the first of two
    // equal keys wins. A matching pair of double or single quotes is stripped, but a lone quote
    // stays. Only the first '=' splits the line. A second section with the same name in other case
    // is never read.
    const std::string path = folder.write("win.ini", "\xEF\xBB\xBF"
                                                     "Before=ignored\r\n"
                                                     "[windows]\r\n"
                                                     "device=PDF,PDF,FILE:\r\n"
                                                     "[ Zandor Quillery ]\r\n"
                                                     "; InstallPath=/commented\r\n"
                                                     "no equals sign\r\n"
                                                     "  InstallPath  =  /opt/zandor  \r\n"
                                                     "InstallPath=/second\r\n"
                                                     "Quoted=\"  spaced  \"\r\n"
                                                     "Single='x'\r\n"
                                                     "Half=\"x\r\n"
                                                     "Empty=\r\n"
                                                     "Equals=a=b\r\n"
                                                     "[Quillery]\r\n"
                                                     "Other=1\r\n"
                                                     "[zandor quillery]\r\n"
                                                     "Later=not read\r\n");
    const Profile profile(path);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Zandor Quillery", "InstallPath", "/opt/zandor"},
        {"ZANDOR QUILLERY", "installpath", "/opt/zandor"},
        {"Zandor Quillery", "Quoted", "  spaced  "},
        {"Zandor Quillery", "Single", "x"},
        {"Zandor Quillery", "Half", "\"x"},
        {"Zandor Quillery", "Empty", ""},
        {"Zandor Quillery", "Equals", "a=b"},
        {"Zandor Quillery", "Other", std::nullopt},
        {"Zandor Quillery", "Later", std::nullopt},
        {"Zandor Quillery", "Before", std::nullopt},
        {"quillery", "Other", "1"},
        {"Missing", "InstallPath", std::nullopt},
    };
    // The optional comparison tells a key that is absent apart from one that is present but empty,
    // such as Empty=.
    for (const auto& c : cases) EXPECT_EQ(profile.readString(c.section, c.key), c.value) << c.section << " / " << c.key;
    EXPECT_EQ(profile.readString("Quillery", "Nothing", "fallback"), "fallback");
    // A profile on a file that does not exist acts as empty, so the fallback comes back instead of
    // an error.
    EXPECT_EQ(Profile(folder.file("missing.ini")).readString("Quillery", "Other", "fallback"), "fallback");
}

TEST(Profile, WinIniFollowsTheEnvironment)
{
    // The variable's earlier value is saved and restored, so later tests in this process see the
    // same environment.
    const char* saved = std::getenv("ALMANORA_WININI");
    const std::string keep = saved ? saved : "";
    setenv("ALMANORA_WININI", "/elsewhere/WIN.INI", 1);
    EXPECT_EQ(Profile::winIniPath(), "/elsewhere/WIN.INI");
    if (saved)
        setenv("ALMANORA_WININI", keep.c_str(), 1);
    else
        unsetenv("ALMANORA_WININI");
}
