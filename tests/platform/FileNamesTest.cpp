/*
 * Checks the path helpers: a case-blind lookup of one name in one folder, joining a folder and a
 * name, cutting a path down to its folder, and finding the running program's folder. Each lookup
 * test works in a fresh TempFolder, so the entries present are exactly the ones it writes.
 */
#include "platform/FileNames.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::findFileIgnoringCase;

TEST(FileNames, FindsTheEntryWhateverItsCase)
{
    TempFolder folder;
    folder.write("PLANR32.DAT", "data");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "planr32.dat"), folder.file("PLANR32.DAT"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "PLANR32.DAT"), folder.file("PLANR32.DAT"));
    // A trailing slash on the folder still gives the same joined path as without it.
    EXPECT_EQ(findFileIgnoringCase(folder.path() + "/", "Planr32.Dat"), folder.file("PLANR32.DAT"));
}

TEST(FileNames, PrefersTheExactNameThenTheSmallestOther)
{
    TempFolder folder;
    folder.write("Zanqil.ini", "b");
    folder.write("ZANQIL.INI", "a");
    folder.write("zanqil.ini", "c");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "Zanqil.ini"), folder.file("Zanqil.ini"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "zanqil.ini"), folder.file("zanqil.ini"));
    // With no exact match the smallest name wins: "ZANQIL.INI" sorts before "Zanqil.ini" and
    // "zanqil.ini" because capital letters come before small ones in byte order.
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "zanQIL.ini"), folder.file("ZANQIL.INI"));
}

TEST(FileNames, FindsNothingForAbsentNamesOrFolders)
{
    TempFolder folder;
    folder.write("planr32.dat", "data");
    std::filesystem::create_directory(folder.file("sub"));
    folder.write("sub/inner.dat", "x");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "planr32.bak"), std::nullopt);
    // Only whole names match, so a prefix such as "planr32.da" finds nothing.
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "planr32.da"), std::nullopt);
    EXPECT_EQ(findFileIgnoringCase(folder.path(), ""), std::nullopt);
    // The name is looked up in the given folder only; a name holding a slash does not reach into
    // sub-folders.
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "sub/inner.dat"), std::nullopt);
    EXPECT_EQ(findFileIgnoringCase(folder.file("missing"), "planr32.dat"), std::nullopt);
    // A missing folder, or a file given in place of a folder, finds nothing rather than failing.
    EXPECT_EQ(findFileIgnoringCase(folder.file("planr32.dat"), "planr32.dat"), std::nullopt);
}

TEST(FileNames, JoinTreatsEitherTrailingSlashAsTheSeparator)
{
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"/data", "/data/planr32.dat"},
        {"/data/", "/data/planr32.dat"},
        {"/data\\", "/data/planr32.dat"},
        {"/", "/planr32.dat"},
        {"", "planr32.dat"},
    };
    // Either '/' or '\\' at the end of the folder counts as the separator, the joined result
    // always uses '/', and an empty folder yields the bare name.
    for (const auto& c : cases)
        EXPECT_EQ(platform::joinPath(c.folder, "planr32.dat"), c.expected) << "folder " << c.folder;
}

TEST(FileNames, FolderOfCutsAtTheLastSeparator)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/usr/lib/almanora/planner", "/usr/lib/almanora"},
        {"C:\\Quillery\\planner.exe", "C:\\Quillery"},
        {"/data\\sub/file", "/data\\sub"},
        {"/planner", "/"},
        {"planner", ""},
        {"", ""},
    };
    // The cut falls at whichever of '/' or '\\' comes last, the root stays "/", and a path with no
    // separator yields an empty folder.
    for (const auto& c : cases) EXPECT_EQ(platform::folderOf(c.path), c.expected) << "path " << c.path;
}

TEST(FileNames, RunningProgramFolderIsWhereTheTestProgramLies)
{
    // Both sides are made canonical so that links or relative spellings do not make equal folders
    // compare unequal.
    EXPECT_EQ(std::filesystem::canonical(platform::runningProgramFolder()),
              std::filesystem::canonical(PLATFORM_TEST_PROGRAM_FOLDER));
}
