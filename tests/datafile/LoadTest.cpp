#include "DataFileFixture.h"

#include "OpenFailure.h"

#include <cerrno>
#include <filesystem>

using platform::MessageAnswer;
using Outcome = CDataFile::LoadOutcome;
using Backup = CDataFile::Backup;
using Fallback = CDataFile::Fallback;
using Reporting = CDataFile::Reporting;

namespace {

class Load : public DataFileFixture { };

} // namespace

// No data file and no default file: nothing is said, the default catalogue is built, and the
// end of the run leaves the data file and its backup with the same contents.
TEST_F(Load, FirstRunBuildsDefaultsAndEndsWithDataAndBackupAlike)
{
    CDataModel model;
    auto file = holder(model);
    ASSERT_TRUE(file->openAtStart(noTables, Reporting::OnScreen, Fallback::DefaultFiles));
    EXPECT_TRUE(file->dirty());
    EXPECT_NE(model.definitions.lookup(1), nullptr);
    EXPECT_GT(model.notes.size(), 0u);
    file->runHouseholdCheckIfAsked();
    file->saveAtEnd(Reporting::Quiet);
    EXPECT_FALSE(file->dirty());
    EXPECT_TRUE(programMessages.shown().empty());
    EXPECT_TRUE(systemMessages.shown().empty());
    const Bytes saved = readBytes(dataFile());
    EXPECT_EQ(saved, model.storeToBytes());
    EXPECT_EQ(readBytes(backupFile()), saved);
}

// The card program's default file, found through WIN.INI and its INI file whatever their
// names' case, is read and at once written as the data file; the next start reads that.
TEST_F(Load, DefaultFileIsTakenOverOnceAndWrittenAsTheDataFile)
{
    const std::string defaults = root.file("zqdata");
    std::filesystem::create_directory(defaults);
    const std::string install = installFolder("zq", "zanqil.ini", defaults + "/");
    root.write("win.ini", "[Zandor Quillery]\r\nInstallPath=" + install + "\r\n");
    const Bytes shipped = smallModel(3, "shipped").storeToBytes();
    writeBytes(defaults + "/Vorivez.dat", shipped);

    CDataModel first;
    EXPECT_EQ(holder(first)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(first.storeToBytes(), shipped);
    EXPECT_EQ(readBytes(dataFile()), shipped);

    writeBytes(defaults + "/Vorivez.dat", smallModel(1, "changed").storeToBytes());
    CDataModel second;
    EXPECT_EQ(holder(second)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(second.storeToBytes(), shipped);
    EXPECT_TRUE(programMessages.shown().empty());
}

// Without the WIN.INI entry the default file is looked for in the data folder; with the entry
// but no data folder in ZANQIL.INI there is none. A trailing "\" on the data folder names the
// same files.
TEST_F(Load, DefaultFileWithoutTheCardProgramsEntries)
{
    const Bytes shipped = smallModel(2).storeToBytes();
    writeBytes(root.file("data/VORIVEZ.DAT"), shipped);
    CDataModel model;
    CDataFile withBackslash(model, dataFolder + "\\", settings, platform::Profile(root.file("win.ini")),
                            programMessages, systemMessages);
    EXPECT_EQ(withBackslash.dataFilePath(), dataFile());
    EXPECT_EQ(withBackslash.load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(readBytes(dataFile()), shipped);

    std::filesystem::remove(dataFile());
    const std::string install = root.file("zq");
    std::filesystem::create_directory(install);
    root.write("zq/ZANQIL.INI", "[Paths]\r\nOther=1\r\n");
    root.write("win.ini", "[Zandor Quillery]\r\nInstallPath=" + install + "\r\n");
    CDataModel none;
    EXPECT_EQ(holder(none)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::CreateDefaults);
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

namespace {

class OlderProduct : public DataFileFixture {
protected:
    // ONDRELDB.DAT in the older layout: Ann Smith, a schema-100 person of nine fields, in her
    // household with a six-line address; no definitions, no notes.
    void writeOlderFile()
    {
        const std::string older = root.file("qdata");
        std::filesystem::create_directory(older);
        const std::string install = installFolder("q", "QUILLRY.INI", older);
        root.write("win.ini", "[Quillery]\r\nInstallPath=" + install + "\r\n");
        FileBytes b;
        b.word(1).word(1).newClass(100, "CPerson"); // people: one, key 1
        b.text("Ann").text("Smith").word(1).word(1).text("555").word(0x0400);
        b.word(0).word(0).word(0).word(0).text("likes tulips"); // no dates
        b.word(2);                                              // people's next ID
        b.word(1).word(1).newClass(100, "CFamily").text("Smith, Ann").word(1).word(0xFFFF).word(0x0400).text("");
        for (const char* line : {"1 Elm St", "Ashford", "KY", "40001", "USA", "555"}) b.text(line);
        b.word(1).word(1).word(2).word(1); // members: Ann by her object index; next ID
        b.word(2);                         // households' next ID
        b.word(0).word(2).word(3);         // definitions: none, tables version, next ID
        b.word(0).word(1);                 // notes: none, next ID
        writeBytes(older + "/ONDRELDB.DAT", b.bytes());
    }

    uint32_t importFlag() { return settings.readNumber(settings::kImportOndrel); }
};

} // namespace

// The older product's file is taken over with its short records: the missing fields are empty,
// the data file gets all of them, the take-over is disarmed, and a second start imports nothing.
TEST_F(OlderProduct, IsTakenOverOnceInTheNewLayout)
{
    writeOlderFile();
    settings.writeNumber(settings::kImportOndrel, 1);
    CDataModel model;
    auto file = holder(model);
    ASSERT_TRUE(file->openAtStart(noTables, Reporting::OnScreen, Fallback::DefaultFiles));
    EXPECT_FALSE(file->dirty());
    const CPerson& ann = *model.people.lookup(1);
    EXPECT_EQ(ann.additionalInfo, "likes tulips");
    EXPECT_EQ(ann.mailingName, "");
    EXPECT_EQ(ann.altMailingName, "");
    EXPECT_EQ(ann.email, "");
    EXPECT_EQ(ann.emailAlias, "");
    EXPECT_EQ(model.households.lookup(1)->address.phone, "555");
    EXPECT_EQ(importFlag(), 0u);

    // The data file is in the new layout: it loads without the legacy switches, all fields there.
    CDataModel written;
    written.loadFromBytes(readBytes(dataFile()));
    EXPECT_EQ(written.storeToBytes(), model.storeToBytes());

    model.people.lookup(1)->email = "ann@example.org";
    ASSERT_TRUE(file->save());
    CDataModel second;
    EXPECT_EQ(holder(second)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(second.people.lookup(1)->email, "ann@example.org");
    EXPECT_TRUE(programMessages.shown().empty());
}

TEST_F(OlderProduct, DataFilePresentMeansNoImportAndTheFlagClears)
{
    writeOlderFile();
    const Bytes mine = smallModel(2).storeToBytes();
    writeBytes(dataFile(), mine);
    settings.writeNumber(settings::kImportOndrel, 1);
    CDataModel model;
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(model.storeToBytes(), mine);
    EXPECT_EQ(importFlag(), 0u);
}

// Without the flag, or without the INI entries, the ordinary first run follows; so it does
// when the older file is missing, and the take-over stays armed.
TEST_F(OlderProduct, NothingToTakeOverLeadsToTheDefaults)
{
    CDataModel model;
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::CreateDefaults);
    writeOlderFile();
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::CreateDefaults);
    settings.writeNumber(settings::kImportOndrel, 1);
    std::filesystem::remove(root.file("qdata/ONDRELDB.DAT"));
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::CreateDefaults);
    EXPECT_EQ(importFlag(), 1u);
    EXPECT_TRUE(programMessages.shown().empty());
}

// A failed save of the taken-over data keeps the take-over armed and the save owed.
TEST_F(OlderProduct, FailedSaveKeepsTheTakeOverArmed)
{
    writeOlderFile();
    settings.writeNumber(settings::kImportOndrel, 1);
    platform::AtomicFile::injectFault(platform::AtomicFileFault{platform::AtomicFileFault::Step::Write, ENOSPC, 10});
    CDataModel model;
    auto file = holder(model);
    EXPECT_EQ(file->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_TRUE(file->dirty());
    EXPECT_EQ(importFlag(), 1u);
    EXPECT_EQ(programMessages.shownIds(), std::vector<int>{5301});
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST(OpenFailureCause, FollowsTheSystemError)
{
    const struct {
        int error;
        OpenFailure cause;
    } cases[] = {
        {ENOENT, OpenFailure::NotFound},
        {EACCES, OpenFailure::AccessDenied},
        {EPERM, OpenFailure::AccessDenied},
        {EBUSY, OpenFailure::AccessDenied},
        {ETXTBSY, OpenFailure::AccessDenied},
        {EISDIR, OpenFailure::AccessDenied},
        {ENAMETOOLONG, OpenFailure::BadPath},
        {ENOTDIR, OpenFailure::BadPath},
        {EINVAL, OpenFailure::BadPath},
        {ELOOP, OpenFailure::BadPath},
        {EIO, OpenFailure::Other},
        {EMFILE, OpenFailure::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(openFailureOf(c.error), c.cause) << c.error;
}

// Real open failures: a folder where the file should be is denied silently; a data folder
// that cannot be one is a bad path, told with message 5313; both stop the program and touch
// no file.
TEST_F(Load, OpenFailuresStopOrGoOnByCause)
{
    std::filesystem::create_directory(dataFile());
    CDataModel model;
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Fatal);
    EXPECT_TRUE(programMessages.shown().empty());

    root.write("plain", "a file, not a folder");
    CDataFile underFile(model, root.file("plain"), settings, platform::Profile(root.file("win.ini")), programMessages,
                        systemMessages);
    EXPECT_EQ(underFile.load(Reporting::Quiet, Fallback::DefaultFiles), Outcome::Fatal);
    CDataFile tooLong(model, root.file(std::string(300, 'x')), settings, platform::Profile(root.file("win.ini")),
                      programMessages, systemMessages);
    EXPECT_EQ(tooLong.load(Reporting::Quiet, Fallback::DataFileOnly), Outcome::Fatal);
    EXPECT_EQ(systemMessages.shownIds(), (std::vector<int>{5313, 5313}));
    EXPECT_TRUE(programMessages.shown().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(root.file("plain")));
    EXPECT_EQ(std::filesystem::file_size(root.file("plain")), 20u);
}

// A default file that does not decode asks message 5302: Yes builds the defaults, No goes on
// with the lists in memory.
TEST_F(Load, UnreadableDefaultFileAsksWhetherToBuildTheDefaults)
{
    writeBytes(root.file("data/VORIVEZ.DAT"), Bytes{1, 0, 0xFF});
    programMessages.queueAnswer(MessageAnswer::Yes);
    programMessages.queueAnswer(MessageAnswer::No);
    CDataModel model;
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::CreateDefaults);
    EXPECT_EQ(holder(model)->load(Reporting::OnScreen, Fallback::DefaultFiles), Outcome::Loaded);
    EXPECT_EQ(programMessages.shownIds(), (std::vector<int>{5302, 5302}));
    EXPECT_EQ(model.people.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    EXPECT_EQ(readBytes(root.file("data/VORIVEZ.DAT")), (Bytes{1, 0, 0xFF}));
}
