#include "DataFileFixture.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <filesystem>

using platform::AtomicFile;
using platform::AtomicFileFault;
using platform::MessageAnswer;
using Outcome = CDataFile::LoadOutcome;
using Backup = CDataFile::Backup;
using Fallback = CDataFile::Fallback;
using Reporting = CDataFile::Reporting;

namespace {

class Save : public DataFileFixture { };

} // namespace

// Each save with backup leaves in PLANR32.BAK the file it replaced.
TEST_F(Save, BackupHoldsTheReplacedFile)
{
    CDataModel model = smallModel(2, "one");
    auto file = holder(model);
    ASSERT_TRUE(file->save());
    const Bytes one = readBytes(dataFile());
    model.people.lookup(1)->firstName = "Two";
    ASSERT_TRUE(file->save({}, Backup::Keep, Reporting::OnScreen));
    EXPECT_EQ(readBytes(backupFile()), one);
    EXPECT_EQ(readBytes(dataFile()), model.storeToBytes());
    // A save elsewhere keeps no backup, whatever is asked.
    ASSERT_TRUE(file->save(root.file("data/copy.dat"), Backup::Keep, Reporting::OnScreen));
    EXPECT_EQ(readBytes(backupFile()), one);
}

// A data file whose name differs in case is the one loaded and replaced; no second file appears.
TEST_F(Save, DataFileIsFoundWhateverTheCaseOfItsName)
{
    const Bytes mine = smallModel(2, "mine").storeToBytes();
    writeBytes(root.file("data/planr32.dat"), mine);
    CDataModel model;
    auto file = holder(model);
    EXPECT_EQ(file->dataFilePath(), root.file("data/planr32.dat"));
    ASSERT_EQ(file->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(model.storeToBytes(), mine);
    model.people.lookup(1)->firstName = "Changed";
    ASSERT_TRUE(file->save({}, Backup::Keep, Reporting::OnScreen));
    EXPECT_EQ(readBytes(root.file("data/planr32.dat")), model.storeToBytes());
    EXPECT_EQ(readBytes(backupFile()), mine);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder), {}), 2);
}

// A full disk in the middle of a save: message 5301, the data file as it was, the save still
// owed; the next save goes through.
TEST_F(Save, FullDiskKeepsTheDataFileAndTheSaveOwed)
{
    CDataModel model = smallModel(200);
    auto file = holder(model);
    ASSERT_TRUE(file->save());
    const Bytes before = readBytes(dataFile());
    model.people.lookup(1)->firstName = "Changed";
    file->setDirty();
    AtomicFile::injectFault(AtomicFileFault{AtomicFileFault::Step::Write, ENOSPC, 5000});
    file->saveIfDirty();
    EXPECT_TRUE(file->dirty());
    EXPECT_EQ(programMessages.shownIds(), std::vector<int>{5301});
    EXPECT_EQ(readBytes(dataFile()), before);

    AtomicFile::injectFault(AtomicFileFault{AtomicFileFault::Step::Sync, EIO, 0});
    EXPECT_FALSE(file->save({}, Backup::Keep, Reporting::Quiet));
    EXPECT_EQ(systemMessages.shownIds(), std::vector<int>{5301});
    EXPECT_EQ(readBytes(dataFile()), before);
    EXPECT_FALSE(std::filesystem::exists(backupFile()));

    AtomicFile::injectFault(std::nullopt);
    file->saveIfDirty();
    EXPECT_FALSE(file->dirty());
    EXPECT_EQ(readBytes(dataFile()), model.storeToBytes());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder), {}), 1);
}

// A file that cannot be created: the debug line with the system's error code, and message
// 5300 unless quiet.
TEST_F(Save, UncreatableFileWritesTheDebugLine)
{
    CDataModel model = smallModel(1);
    auto file = holder(model);
    const std::string missing = root.file("missing/PLANR32.DAT");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file->save(missing, Backup::None, Reporting::OnScreen));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nFile open failed: error code 0x2!\n\n");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file->save(missing, Backup::None, Reporting::Quiet));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nFile open failed: error code 0x2!\n\n");
    EXPECT_EQ(programMessages.shownIds(), std::vector<int>{5300});
    EXPECT_TRUE(systemMessages.shown().empty());
}

namespace {

class Damaged : public DataFileFixture {
protected:
    Damaged()
    {
        writeBytes(dataFile(), damaged);
        writeBytes(backupFile(), backup);
    }

    const Bytes damaged{2, 0, 1, 0, 0xFF, 0xFF, 0x64};
    const Bytes backup = smallModel(3, "backup").storeToBytes();
};

} // namespace

// A data file that does not decode is kept aside untouched, the user is told where, and the
// backup is offered before the default data; taking it makes it the data file again.
TEST_F(Damaged, IsKeptAsideAndTheBackupOffered)
{
    programMessages.queueAnswer(MessageAnswer::Ok);
    programMessages.queueAnswer(MessageAnswer::Yes);
    CDataModel model;
    auto file = holder(model);
    ASSERT_TRUE(file->openAtStart(noTables, Reporting::OnScreen, Fallback::DefaultFiles));
    const std::string kept = dataFile() + ".damaged";
    EXPECT_EQ(readBytes(kept), damaged);
    ASSERT_EQ(programMessages.shown().size(), 2u);
    EXPECT_EQ(programMessages.shown()[0].text,
              "Your Almanora data file could not be read. It has been kept unchanged as \"" + kept + "\".");
    EXPECT_NE(programMessages.shown()[1].text.find(backupFile()), std::string::npos);
    EXPECT_EQ(programMessages.shown()[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(model.storeToBytes(), backup);
    EXPECT_EQ(readBytes(dataFile()), backup);
    file->saveAtEnd(Reporting::Quiet);
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(backupFile()), backup);
}

// Turning the backup down builds the default data but keeps the backup too; a second damaged
// file does not replace the first one kept aside.
TEST_F(Damaged, TurningTheBackupDownLosesNothing)
{
    programMessages.queueAnswer(MessageAnswer::Ok);
    programMessages.queueAnswer(MessageAnswer::No);
    CDataModel model;
    auto file = holder(model);
    ASSERT_TRUE(file->openAtStart(noTables, Reporting::OnScreen, Fallback::DefaultFiles));
    EXPECT_TRUE(file->dirty());
    file->saveAtEnd(Reporting::Quiet);
    EXPECT_EQ(readBytes(dataFile() + ".damaged"), damaged);
    EXPECT_EQ(readBytes(backupFile() + ".declined"), backup);

    writeBytes(dataFile(), Bytes{9, 9});
    CDataModel again;
    EXPECT_EQ(holder(again)->load(Reporting::Quiet, Fallback::DefaultFiles), Outcome::CreateDefaults);
    EXPECT_EQ(readBytes(dataFile() + ".damaged"), damaged);
    EXPECT_EQ(readBytes(dataFile() + ".damaged-2"), (Bytes{9, 9}));
}

// Without a readable backup the load asks message 5302; a damaged backup is kept aside too.
TEST_F(Damaged, WithoutAReadableBackupTheDefaultsAreAsked)
{
    writeBytes(backupFile(), Bytes{1, 2, 3});
    systemMessages.queueAnswer(MessageAnswer::Ok);
    systemMessages.queueAnswer(MessageAnswer::Ok);
    systemMessages.queueAnswer(MessageAnswer::Yes);
    CDataModel model;
    EXPECT_EQ(holder(model)->load(Reporting::Quiet, Fallback::DefaultFiles), Outcome::CreateDefaults);
    EXPECT_EQ(systemMessages.shownIds(), (std::vector<int>{0, 0, 5302}));
    EXPECT_EQ(readBytes(dataFile() + ".damaged"), damaged);
    EXPECT_EQ(readBytes(backupFile() + ".damaged"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(programMessages.shown().empty());
}
