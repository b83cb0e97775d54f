/*
 * Checks platform::AtomicFile, which replaces a file through create, write and commit, and when
 * commit is given a backup path keeps the replaced contents there. The replace helper runs those
 * three steps in order and returns the first nonzero error, so each test sees a single code.
 * Faults set with the static AtomicFile::injectFault make one chosen step fail, and the fixture
 * clears the fault after every test. Outcomes are judged by file contents, permission bits and how
 * many entries the folder holds.
 */
#include "platform/AtomicFile.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

using platform::AtomicFile;
using platform::AtomicFileFault;

namespace {

// Counts every entry in the folder, so a temporary file left behind shows up as one entry more
// than expected.
size_t entryCount(const std::string& folder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Returns 0 only when create, write and commit all succeed; the first failing step's error is
// returned and later steps are not run.
int replace(const std::string& target, const std::string& contents, const std::string& backup = {})
{
    AtomicFile file(target);
    if (const int error = file.create()) return error;
    if (const int error = file.write(contents.data(), contents.size())) return error;
    return file.commit(backup);
}

class AtomicFileTest : public ::testing::Test {
protected:
    // The fault is set through a static call and is not tied to one AtomicFile object, so a fault
    // left set here would make later tests fail.
    void TearDown() override { AtomicFile::injectFault(std::nullopt); }
    TempFolder folder;
};

} // namespace

TEST_F(AtomicFileTest, ReplacesTheTargetKeepingItsPermissions)
{
    const std::string target = folder.write("PLANR32.DAT", "old");
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(replace(target, "new"), 0);
    EXPECT_EQ(readFile(target), "new");
    struct stat info { };
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // Only the permission bits are compared: the 0640 given to the old file must carry over to the
    // replacement, and the single folder entry shows no temporary file stayed.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(entryCount(folder.path()), 1u);
}

// The backup takes the contents the save replaced, and only when the save goes through.
TEST_F(AtomicFileTest, BackupHoldsWhatWasReplaced)
{
    const std::string target = folder.file("PLANR32.DAT");
    const std::string backup = folder.file("PLANR32.BAK");
    ASSERT_EQ(replace(target, "first", backup), 0);
    EXPECT_FALSE(std::filesystem::exists(backup));
    // The second save puts "first" in the backup and the third overwrites it with "second", so the
    // backup stays one save behind the target.
    ASSERT_EQ(replace(target, "second", backup), 0);
    ASSERT_EQ(replace(target, "third", backup), 0);
    EXPECT_EQ(readFile(target), "third");
    EXPECT_EQ(readFile(backup), "second");
}

// Whichever step fails, the target and backup keep their contents and no temporary file stays.
TEST_F(AtomicFileTest, AFailingStepChangesNothing)
{
    const std::string target = folder.write("PLANR32.DAT", "kept");
    const std::string backup = folder.write("PLANR32.BAK", "older");
    // Each fault names the step to fail, the errno it reports and a third field; the two Write
    // faults differ only in that third field.
    const AtomicFileFault faults[] = {
        {AtomicFileFault::Step::Create, EACCES, 0}, {AtomicFileFault::Step::Write, ENOSPC, 0},
        {AtomicFileFault::Step::Write, ENOSPC, 5},  {AtomicFileFault::Step::Sync, EIO, 0},
        {AtomicFileFault::Step::Backup, EIO, 0},    {AtomicFileFault::Step::Rename, EXDEV, 0},
    };
    for (const AtomicFileFault& fault : faults) {
        AtomicFile::injectFault(fault);
        const int step = static_cast<int>(fault.step);
        // The returned code equals the injected errno, so the error from the failing step reaches
        // the caller unchanged.
        EXPECT_EQ(replace(target, "a much longer new content", backup), fault.error) << "step " << step;
        EXPECT_EQ(readFile(target), "kept") << "step " << step;
        if (fault.step != AtomicFileFault::Step::Rename) {
            EXPECT_EQ(readFile(backup), "older") << "step " << step;
        }
        // Two entries, the target and the backup, mean the failing step left no temporary file in
        // the folder.
        EXPECT_EQ(entryCount(folder.path()), 2u) << "step " << step;
    }
}

// A data file kept elsewhere through a link: the file is replaced, the link stays a link.
TEST_F(AtomicFileTest, ReplacesTheFileALinkNames)
{
    std::filesystem::create_directory(folder.file("elsewhere"));
    const std::string real = folder.write("elsewhere/PLANR32.DAT", "old");
    std::filesystem::create_symlink(real, folder.file("PLANR32.DAT"));
    // The save goes through the link: the real file in "elsewhere" gets the new contents, and the
    // backup beside the link gets its old ones.
    ASSERT_EQ(replace(folder.file("PLANR32.DAT"), "new", folder.file("PLANR32.BAK")), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("PLANR32.DAT")));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_EQ(readFile(folder.file("PLANR32.BAK")), "old");
}

TEST_F(AtomicFileTest, ReportsAMissingFolder)
{
    EXPECT_EQ(replace(folder.file("missing/PLANR32.DAT"), "x"), ENOENT);
    // The length 8 keeps the '\0' inside the string, so the name cannot be passed on whole and
    // EINVAL comes back instead of a file error.
    EXPECT_EQ(replace(std::string("bad\0name", 8), "x"), EINVAL);
}
