/*
 * Tests the file-backed registry. Keys are paths of names compared without case, and values keep
 * the order in which they were first written. The file is written as registry export text and
 * reread by every operation. Changes need a lock file beside it, so separate objects and processes
 * see each other's writes. Lines that do not parse are dropped. A file that does not parse whole
 * can be moved aside. The default location comes from environment variables.
 */
#include "platform/Registry.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using platform::Registry;
using platform::RegistryKeyPath;
using platform::RegistryValue;
using platform::RegistryValueType;

namespace {

const RegistryKeyPath kAlmanora{"HKEY_LOCAL_MACHINE", "Software", "Corvane", "Quillery", "Almanora"};

RegistryKeyPath section(const std::string& name)
{
    RegistryKeyPath key = kAlmanora;
    key.push_back(name);
    return key;
}

// Values from the store are compared whole, so a DWORD carries empty data and a string carries 0
// as its number.
RegistryValue dword(const std::string& name, uint32_t number)
{
    return {name, RegistryValueType::Dword, number, {}};
}

RegistryValue text(const std::string& name, const std::string& data)
{
    return {name, RegistryValueType::String, 0, data};
}

} // namespace

TEST(Registry, CreateOpensEveryLevelAndNamesIgnoreCase)
{
    TempFolder folder;
    Registry registry(folder.file("config/registry.reg"));
    EXPECT_FALSE(registry.openKey(kAlmanora));
    ASSERT_TRUE(registry.createKey(section("Vorivez")));
    // Creating the deepest key creates each ancestor too, so every prefix of the path opens, from
    // the root alone to the full key.
    for (size_t depth = 1; depth <= kAlmanora.size(); ++depth)
        EXPECT_TRUE(registry.openKey(RegistryKeyPath(kAlmanora.begin(), kAlmanora.begin() + static_cast<long>(depth))));
    EXPECT_TRUE(registry.openKey({"hkey_local_machine", "SOFTWARE", "corvane", "QUILLERY", "almanora", "VORIVEZ"}));
    EXPECT_FALSE(registry.openKey(section("Paths")));

    ASSERT_TRUE(registry.setDword(section("Vorivez"), "DebugInfo", 3));
    // The lookup ignores case, but the returned name keeps the spelling it was written with.
    EXPECT_EQ(registry.value(section("vorivez"), "debuginfo"), dword("DebugInfo", 3));
    EXPECT_EQ(registry.value(section("Vorivez"), "Missing"), std::nullopt);
    EXPECT_EQ(registry.value(section("Paths"), "DebugInfo"), std::nullopt);
}

// Values enumerate in the order they were first written; rewriting one keeps its place, and
// a value may change its type.
TEST(Registry, ValuesKeepTheirOrder)
{
    TempFolder folder;
    Registry registry(folder.file("registry.reg"));
    const RegistryKeyPath key{"HKEY_LOCAL_MACHINE", "SOFTWARE", "Corvane", "Quillery", "Gold", "InstallPaths"};
    ASSERT_TRUE(registry.createKey(key));
    ASSERT_TRUE(registry.setString(key, "Gold", "Gold\\Installer"));
    ASSERT_TRUE(registry.setDword(key, "Second", 2));
    ASSERT_TRUE(registry.setString(key, "@third", ""));
    // GOLD matches Gold without case, so this replaces the first value. It takes the new spelling,
    // type and number but stays at index 0.
    ASSERT_TRUE(registry.setDword(key, "GOLD", 7));
    EXPECT_EQ(registry.valueAt(key, 0), dword("GOLD", 7));
    EXPECT_EQ(registry.valueAt(key, 1), dword("Second", 2));
    EXPECT_EQ(registry.valueAt(key, 2), text("@third", ""));
    // An index past the last value, or any index under a missing key, gives nullopt. The counting
    // loop in the two-process test relies on this.
    EXPECT_EQ(registry.valueAt(key, 3), std::nullopt);
    EXPECT_EQ(registry.valueAt(section("Missing"), 0), std::nullopt);
}

// The file is a registry export: backslashes and quotes escaped, DWORDs in eight hex digits,
// every level of a key on its own line, the key's default value as "@".
TEST(Registry, WritesTheExportStyle)
{
    TempFolder folder;
    Registry registry(folder.file("registry.reg"));
    const RegistryKeyPath key{"HKEY_LOCAL_MACHINE", "Software"};
    ASSERT_TRUE(registry.createKey(key));
    ASSERT_TRUE(registry.setString(key, "Path \"q\"", "C:\\Data\\ \"old\" é"));
    ASSERT_TRUE(registry.setDword(key, "Count", 0xBEEF));
    ASSERT_TRUE(registry.setString(key, "", "default"));
    // Ancestor sections are written even when they hold no values, and each section ends with a
    // blank line. Hex digits are lowercase, and the non-ASCII letter passes through unescaped.
    EXPECT_EQ(readFile(registry.filePath()), "[HKEY_LOCAL_MACHINE]\n\n"
                                             "[HKEY_LOCAL_MACHINE\\Software]\n"
                                             "\"Path \\\"q\\\"\"=\"C:\\\\Data\\\\ \\\"old\\\" é\"\n"
                                             "\"Count\"=dword:0000beef\n"
                                             "@=\"default\"\n\n");
    EXPECT_EQ(registry.value(key, "Path \"q\""), text("Path \"q\"", "C:\\Data\\ \"old\" é"));
}

// A damaged line costs that line only; values under a damaged key line go with it.
TEST(Registry, SkipsDamagedLines)
{
    TempFolder folder;
    // Under Software only Good is valid. NoEnd has no closing quote, \t is not an accepted escape,
    // and the two bad DWORDs have nine digits or a non-hex digit. hex: values are not read, and
    // text after the closing quote spoils its line. A key line with an empty level or no closing
    // bracket loses the values under it.
    const std::string path = folder.write("registry.reg", "Windows Registry Editor Version 5.00\r\n"
                                                          "\"Orphan\"=dword:00000001\r\n"
                                                          "\r\n"
                                                          "[HKEY_LOCAL_MACHINE\\Software]\r\n"
                                                          "\"Good\"=dword:0000002A\r\n"
                                                          "\"NoEnd=\"x\"\r\n"
                                                          "\"BadEscape\"=\"a\\tb\"\r\n"
                                                          "\"TooLong\"=dword:123456789\r\n"
                                                          "\"NotHex\"=dword:12g4\r\n"
                                                          "\"Binary\"=hex:01,02\r\n"
                                                          "\"Trailing\"=\"x\" y\r\n"
                                                          "garbage\r\n"
                                                          "[HKEY_LOCAL_MACHINE\\\\Broken]\r\n"
                                                          "\"Lost\"=dword:00000001\r\n"
                                                          "[HKEY_LOCAL_MACHINE\\Software\r\n"
                                                          "\"AlsoLost\"=dword:00000001\r\n"
                                                          "[hkey_local_machine\\SOFTWARE]\r\n"
                                                          "\"Text\"=\"a \\\"b\\\" \\\\c\"\r\n");
    Registry registry(path);
    const RegistryKeyPath key{"HKEY_LOCAL_MACHINE", "Software"};
    EXPECT_EQ(registry.valueAt(key, 0), dword("Good", 42));
    // The last key line names Software in other case, so Text joins that same key after Good.
    EXPECT_EQ(registry.valueAt(key, 1), text("Text", "a \"b\" \\c"));
    EXPECT_EQ(registry.valueAt(key, 2), std::nullopt);
    // The doubled backslash gives an empty level, so that key is never created.
    EXPECT_FALSE(registry.openKey({"HKEY_LOCAL_MACHINE", "", "Broken"}));
}

TEST(Registry, RefusesWhatTheFileCannotHold)
{
    TempFolder folder;
    Registry registry(folder.file("registry.reg"));
    const RegistryKeyPath key{"HKEY_LOCAL_MACHINE", "Software"};
    EXPECT_FALSE(registry.setDword(key, "Before", 1)); // the key must be opened first
    // Names the text cannot hold as one level are refused: one containing a backslash, an empty
    // one, and a path with no levels.
    EXPECT_FALSE(registry.createKey({"HKEY_LOCAL_MACHINE", "a\\b"}));
    EXPECT_FALSE(registry.createKey({"HKEY_LOCAL_MACHINE", ""}));
    EXPECT_FALSE(registry.createKey({}));
    ASSERT_TRUE(registry.createKey(key));
    // A line break in data or a NUL in a name cannot sit on one line of the file. Both are
    // refused, and nothing is stored.
    EXPECT_FALSE(registry.setString(key, "Lines", "one\ntwo"));
    EXPECT_FALSE(registry.setString(key, std::string("Nul\0", 4), "x"));
    EXPECT_EQ(registry.valueAt(key, 0), std::nullopt);
}

// Another program's change is seen by the next operation, and one made in the file by hand too.
TEST(Registry, EveryOperationReadsTheFileAfresh)
{
    TempFolder folder;
    Registry planner(folder.file("registry.reg"));
    Registry tray(folder.file("registry.reg"));
    ASSERT_TRUE(planner.createKey(section("Vorivez")));
    ASSERT_TRUE(tray.setDword(section("Vorivez"), "ImportOndrel", 1));
    EXPECT_EQ(planner.value(section("Vorivez"), "ImportOndrel"), dword("ImportOndrel", 1));
    // The hand-written file no longer holds the Vorivez key, and the planner's next open sees
    // that.
    folder.write("registry.reg", "[HKEY_LOCAL_MACHINE\\Software]\n\"Hand\"=\"made\"\n");
    EXPECT_FALSE(planner.openKey(section("Vorivez")));
    EXPECT_EQ(tray.value({"HKEY_LOCAL_MACHINE", "Software"}, "Hand"), text("Hand", "made"));
}

// Where the file cannot be written, existing keys still open and read; missing ones cannot
// be created and nothing can be stored.
TEST(Registry, UnwritableFileStillReads)
{
    TempFolder folder;
    const std::string path = folder.write("registry.reg", "[HKEY_LOCAL_MACHINE\\Software]\n\"A\"=dword:00000001\n");
    std::filesystem::create_directory(folder.file("registry.reg.lock")); // the lock cannot be taken
    Registry registry(path);
    // An existing key opens without a write, and reads need no lock, so both succeed.
    EXPECT_TRUE(registry.createKey({"HKEY_LOCAL_MACHINE", "Software"}));
    EXPECT_EQ(registry.value({"HKEY_LOCAL_MACHINE", "Software"}, "A"), dword("A", 1));
    // Creating a new key and storing a value both need the lock, so both fail, and A keeps the
    // value 1.
    EXPECT_FALSE(registry.createKey({"HKEY_LOCAL_MACHINE", "Software", "Corvane"}));
    EXPECT_FALSE(registry.setDword({"HKEY_LOCAL_MACHINE", "Software"}, "A", 2));
    EXPECT_EQ(registry.value({"HKEY_LOCAL_MACHINE", "Software"}, "A"), dword("A", 1));

    folder.write("blocker", "a file where a folder should be");
    // The parent of this path is a regular file, so not even the root key can be created or
    // opened.
    Registry nowhere(folder.file("blocker/registry.reg"));
    EXPECT_FALSE(nowhere.createKey({"HKEY_LOCAL_MACHINE"}));
    EXPECT_FALSE(nowhere.openKey({"HKEY_LOCAL_MACHINE"}));
}

TEST(Registry, DefaultFileFollowsTheEnvironment)
{
    const char* savedRegistry = std::getenv("ALMANORA_REGISTRY");
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string keepRegistry = savedRegistry ? savedRegistry : "";
    const std::string keepConfig = savedConfig ? savedConfig : "";
    const std::string keepHome = savedHome ? savedHome : "";

    // The explicit file variable wins. Otherwise an absolute XDG_CONFIG_HOME gets the application
    // folder appended. A relative one is ignored in favour of HOME/.config.
    setenv("ALMANORA_REGISTRY", "/somewhere/my.reg", 1);
    EXPECT_EQ(Registry::defaultFilePath(), "/somewhere/my.reg");
    unsetenv("ALMANORA_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(Registry::defaultFilePath(), "/cfg/almanora/registry.reg");
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(Registry::defaultFilePath(), "/home/ann/.config/almanora/registry.reg");

    if (savedRegistry) setenv("ALMANORA_REGISTRY", keepRegistry.c_str(), 1);
    if (savedConfig)
        setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    if (savedHome)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// Two programs storing different values at the same moment: the lock and the fresh read of
// each change keep every value of both.
TEST(Registry, TwoProcessesWritingAtOnceLoseNothing)
{
    TempFolder folder;
    const std::string path = folder.file("registry.reg");
    const RegistryKeyPath key = section("Shared");
    // The key exists before the fork, so both processes only add values, each through an object
    // built after the fork.
    ASSERT_TRUE(Registry(path).createKey(key));
    constexpr uint32_t kWrites = 200;

    // Both processes run the same loop with different name prefixes. The child reports through its
    // exit status and leaves with _exit, so exit handlers do not run in it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const std::string prefix = child == 0 ? "child" : "parent";
    bool allStored = true;
    Registry registry(path);
    for (uint32_t i = 0; i < kWrites; ++i)
        allStored = registry.setDword(key, prefix + std::to_string(i), i) && allStored;
    if (child == 0) _exit(allStored ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(allStored);

    // All 400 values must be there with their own numbers. A write that lost the other process's
    // change would show here as a missing name.
    for (const std::string who : {"child", "parent"}) {
        for (uint32_t i = 0; i < kWrites; ++i)
            EXPECT_EQ(registry.value(key, who + std::to_string(i)), dword(who + std::to_string(i), i));
    }
    size_t count = 0;
    while (registry.valueAt(key, count)) ++count;
    EXPECT_EQ(count, 2 * kWrites);
}

// A file that does not read whole would lose its unread lines at the next change: it is moved
// aside untouched, and the registry starts afresh. A file that reads whole stays.
TEST(Registry, UnreadableFileIsKeptAside)
{
    // Empty text, and a file of only good lines including blank ones, stay in place. Binary bytes,
    // a bad line, a bad DWORD, a string cut off mid-value, or a damaged key line each cause a
    // move.
    const struct {
        std::string text;
        bool keptAside;
    } cases[] = {
        {"", false},
        {"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n\"A\"=dword:00000001\r\n"
         "@=\"x\"\r\n  \r\n",
         false},
        {std::string("\x01\xfe garbled \0 bytes\n", 19), true},
        {"[HKEY_LOCAL_MACHINE\\Software]\n\"A\"=dword:00000001\ngarbage\n", true},
        {"[HKEY_LOCAL_MACHINE\\Software]\n\"A\"=dword:12g4\n", true},
        {"[HKEY_LOCAL_MACHINE\\Software]\n\"Path\"=\"/home/m", true},
        {"[HKEY_LOCAL_MACHINE\\\\Broken]\n", true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.write("registry.reg", c.text);
        Registry registry(path);
        const std::optional<std::string> kept = registry.keepAsideIfUnreadable();
        EXPECT_EQ(kept.has_value(), c.keptAside) << c.text;
        if (!kept) {
            EXPECT_EQ(readFile(path), c.text);
            continue;
        }
        EXPECT_EQ(*kept, path + ".unreadable");
        EXPECT_EQ(readFile(*kept), c.text);
        EXPECT_FALSE(std::filesystem::exists(path));
        // After the move no file exists, which counts as readable, and the registry holds nothing.
        EXPECT_FALSE(registry.keepAsideIfUnreadable());
        EXPECT_FALSE(registry.value({"HKEY_LOCAL_MACHINE", "Software"}, "A"));
    }
    TempFolder empty;
    EXPECT_FALSE(Registry(empty.file("registry.reg")).keepAsideIfUnreadable());
}

// Two programs starting at once both check the file: one moves it, the other finds it gone.
TEST(Registry, OnlyOneProcessKeepsAnUnreadableFileAside)
{
    TempFolder folder;
    const std::string path = folder.write("registry.reg", "[HKEY_LOCAL_MACHINE\\Software]\ngarbage\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Parent and child both call. The child exits with 1 if it moved the file, and the parent
    // checks that exactly one of them did and that no second copy exists.
    const bool moved = Registry(path).keepAsideIfUnreadable().has_value();
    if (child == 0) _exit(moved ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(moved, WEXITSTATUS(status) == 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable"));
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-2"));
}
