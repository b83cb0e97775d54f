/*
 * Loads the planner's data model from its data file or from files other programs left, recovers
 * from a damaged file through keeping it aside and offering the backup, and saves the model
 * atomically with an optional backup. A run calls openAtStart, which picks a source, reads it and
 * turns the outcome into loaded data, defaults or a fatal stop. runHouseholdCheckIfAsked and
 * compactIfNeeded may then change the model and set dirty_. saveAtEnd writes dirty data and then
 * saves once more, keeping a backup. dirty_ also records a failed save of taken-over data, so a
 * later saveIfDirty retries it.
 */
#include "CDataFile.h"

#include "AtomicFileSink.h"
#include "DataFileNames.h"
#include "DataFileReader.h"
#include "DefaultCatalogue.h"
#include "OpenFailure.h"

#include "ArchiveError.h"
#include "CoreStrings.h"
#include "platform/FileNames.h"
#include "platform/KeepAside.h"

#include <cstdio>
#include <sys/stat.h>
#include <utility>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

constexpr int kCannotCreateMessage = 5300; // "Error opening Almanora data file."
constexpr int kCannotWriteMessage = 5301;  // "Error closing Almanora data file."
constexpr int kCreateDefaultsQuestion = 5302;
constexpr int kBadPathMessage = 5313;
constexpr int kCompactingMessage = 5316;
constexpr int kKeptAsideMessage = 5318;  // %s: where the unreadable file now is
constexpr int kUseBackupQuestion = 5319; // %s: the backup
constexpr int kBadHouseholdMessage = 5447;

bool fileExists(const std::string& path)
{
    struct stat info { };
    // Any stat failure, not only a missing file, counts as absent.
    return ::stat(path.c_str(), &info) == 0;
}

// The text of a string resource with its "%s" replaced by path.
std::string textWithPath(int stringId, const std::string& path)
{
    return textWithValue(coreString(stringId), path);
}

} // namespace

CDataFile::CDataFile(CDataModel& model, std::string dataFolder, CSettings& settings, platform::Profile winIni,
                     platform::UserMessages& programMessages, platform::UserMessages& systemMessages)
    : model_(model), dataFolder_(std::move(dataFolder)), settings_(settings),
      cardProgram_(std::move(winIni), dataFolder_), programMessages_(programMessages), systemMessages_(systemMessages)
{
}

std::string CDataFile::dataFilePath() const
{
    return datafile::fileInFolder(dataFolder_, datafile::kDataFileName);
}

std::string CDataFile::backupFilePath() const
{
    return datafile::fileInFolder(dataFolder_, datafile::kBackupFileName);
}

platform::UserMessages& CDataFile::messagesFor(Reporting reporting) const
{
    return reporting == Reporting::Quiet ? systemMessages_ : programMessages_;
}

// ---- loading ---------------------------------------------------------------------------------

CDataFile::LoadOutcome CDataFile::load(Reporting reporting, Fallback fallback)
{
    platform::UserMessages& messages = messagesFor(reporting);
    const Source source = chooseSource(fallback);
    const bool olderProduct = source.kind == SourceKind::OlderProductFile;
    // Both LegacyLayout flags are true only when reading the older product's file.
    const DataFileReadResult read = readDataFile(source.path, LegacyLayout{olderProduct, olderProduct}, model_);
    switch (read.outcome) {
    case DataFileReadResult::Outcome::Loaded:
        return adoptLoaded(source.kind);
    case DataFileReadResult::Outcome::OpenFailed:
        return afterOpenFailure(read.error, messages);
    case DataFileReadResult::Outcome::Damaged:
        // Only the planner's own file goes through recovery; a damaged taken-over file, like a
        // read failure, falls through to asking for defaults and stays where it is.
        if (source.kind == SourceKind::DataFile) return recoverDamaged(messages);
        break;
    case DataFileReadResult::Outcome::ReadFailed:
        break;
    }
    return askForDefaults(messages);
}

// The data file when it exists or defaults are not wanted; otherwise the card program's default
// file when it exists, else the older product's file when its take-over is armed.
CDataFile::Source CDataFile::chooseSource(Fallback fallback)
{
    Source dataFile{dataFilePath(), SourceKind::DataFile};
    // DataFileOnly skips every take-over; a missing data file is then read anyway, and the
    // resulting open failure decides the outcome.
    if (fallback == Fallback::DataFileOnly || fileExists(dataFile.path)) return dataFile;
    if (const std::optional<std::string> defaultFile = cardProgram_.defaultDataFile();
        defaultFile && fileExists(*defaultFile))
        return {*defaultFile, SourceKind::DefaultFile};
    // Unlike the default file, the older product's path is not checked for existence; if it is
    // missing, the read's open failure decides.
    if (settings_.readNumber(settings::kImportOndrel) != 0) {
        if (const std::optional<std::string> olderFile = cardProgram_.olderProductFile())
            return {*olderFile, SourceKind::OlderProductFile};
    }
    return dataFile;
}

// Data taken over from another file is written as the data file at once. The take-over of the
// older product stays armed until that save succeeds, so that a failed save cannot lose it.
CDataFile::LoadOutcome CDataFile::adoptLoaded(SourceKind kind)
{
    bool saved = true;
    if (kind != SourceKind::DataFile) {
        saved = save();
        // A failed save marks the taken-over data dirty, so saveAtEnd tries again.
        dirty_ = dirty_ || !saved;
    }
    // For example, data from the older product whose save fails leaves the flag set, so the next
    // start imports again; data from the default file clears the flag whether or not the save
    // worked.
    if (saved || kind != SourceKind::OlderProductFile) clearImportFlag();
    return LoadOutcome::Loaded;
}

void CDataFile::clearImportFlag()
{
    if (settings_.readNumber(settings::kImportOndrel) != 0) settings_.writeNumber(settings::kImportOndrel, 0);
}

CDataFile::LoadOutcome CDataFile::afterOpenFailure(int error, platform::UserMessages& messages) const
{
    switch (openFailureOf(error)) {
    case OpenFailure::NotFound:
        // A missing file gives defaults without asking; access denied ends the run with no
        // message, a bad path after one.
        return LoadOutcome::CreateDefaults;
    case OpenFailure::AccessDenied:
        return LoadOutcome::Fatal;
    case OpenFailure::BadPath:
        messages.showMessage(kBadPathMessage, MessageButtons::Ok);
        return LoadOutcome::Fatal;
    case OpenFailure::Other:
        break;
    }
    return askForDefaults(messages);
}

// Yes builds the default data; No goes on with the lists as they are.
CDataFile::LoadOutcome CDataFile::askForDefaults(platform::UserMessages& messages) const
{
    if (messages.showMessage(kCreateDefaultsQuestion, MessageButtons::YesNo) == MessageAnswer::Yes)
        return LoadOutcome::CreateDefaults;
    // No reports Loaded, so the run goes on with the model as it stands and builds no defaults.
    return LoadOutcome::Loaded;
}

// The data file does not decode: it moves aside untouched, and the backup is offered before
// the default data. A file that cannot be moved stops the program, so that no save replaces it.
CDataFile::LoadOutcome CDataFile::recoverDamaged(platform::UserMessages& messages)
{
    if (!keepDamagedAside(dataFilePath(), messages)) return LoadOutcome::Fatal;
    return offerBackup(messages);
}

bool CDataFile::keepDamagedAside(const std::string& path, platform::UserMessages& messages) const
{
    const std::optional<std::string> kept = platform::keepAside(path, "damaged");
    // The message shows the new location, or the original path when the move failed.
    messages.showMessageText(textWithPath(kKeptAsideMessage, kept.value_or(path)), MessageButtons::Ok);
    return kept.has_value();
}

CDataFile::LoadOutcome CDataFile::offerBackup(platform::UserMessages& messages)
{
    const std::optional<std::string> backup =
        platform::findFileIgnoringCase(dataFolder_, std::string(datafile::kBackupFileName));
    if (!backup) return askForDefaults(messages);
    // The backup is read first into a throwaway model, so a backup that does not decode never
    // touches model_ and the question is asked only about one that reads.
    CDataModel trial;
    const DataFileReadResult read = readDataFile(*backup, {}, trial);
    // A damaged backup is moved aside too, and failing to move it stops the run for the same
    // reason as for the data file.
    if (read.outcome == DataFileReadResult::Outcome::Damaged && !keepDamagedAside(*backup, messages))
        return LoadOutcome::Fatal;
    if (read.outcome != DataFileReadResult::Outcome::Loaded) return askForDefaults(messages);
    if (messages.showMessageText(textWithPath(kUseBackupQuestion, *backup), MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        // The next save with backup would replace it: keep what the user turned down.
        platform::keepAside(*backup, "declined");
        return LoadOutcome::CreateDefaults;
    }
    // The backup is read into the real model only after Yes; if this second read fails, defaults
    // are offered instead.
    if (readDataFile(*backup, {}, model_).outcome != DataFileReadResult::Outcome::Loaded)
        return askForDefaults(messages);
    // Saving at once puts the backup's data into the data file; if that fails, dirty_ makes the
    // end of the run retry.
    if (!save()) dirty_ = true;
    return LoadOutcome::Loaded;
}

// ---- saving ----------------------------------------------------------------------------------

bool CDataFile::save(const std::string& path, Backup backup, Reporting reporting)
{
    const std::string dataFile = dataFilePath();
    const std::string target = path.empty() ? dataFile : path;
    // A backup is kept only when the target is the data file itself, so a save to another path,
    // such as the compaction copy, never touches the backup.
    const std::string backupPath = backup == Backup::Keep && target == dataFile ? backupFilePath() : std::string();
    platform::AtomicFile file(target);
    if (const int error = file.create()) {
        // The create error always goes to stderr; the on-screen message appears only with
        // OnScreen.
        std::fprintf(stderr, "\nFile open failed: error code 0x%X!\n\n", static_cast<unsigned>(error));
        if (reporting == Reporting::OnScreen) programMessages_.showMessage(kCannotCreateMessage, MessageButtons::Ok);
        return false;
    }
    // commit gets the backup path, which is empty when no backup is wanted. Because the file is
    // replaced only on commit, a failed write or commit leaves the old file as it was.
    if (!writeModel(file) || file.commit(backupPath) != 0) {
        messagesFor(reporting).showMessage(kCannotWriteMessage, MessageButtons::Ok);
        return false;
    }
    return true;
}

bool CDataFile::writeModel(platform::AtomicFile& file)
{
    // Sink write failures and archive errors both become false, so callers see a single failure
    // result.
    try {
        AtomicFileSink sink(file);
        Archive archive(sink);
        model_.serialize(archive);
        archive.flush();
    } catch (const FileError&) {
        return false;
    } catch (const ArchiveError&) {
        return false;
    }
    return true;
}

void CDataFile::saveIfDirty()
{
    if (dirty_ && save()) dirty_ = false;
}

// ---- compaction and checks -------------------------------------------------------------------

bool CDataFile::compactIfNeeded()
{
    const bool always = (settings_.readNumber(settings::kDebugInfo) & settings::kDebugCompactAlways) != 0;
    // The compaction-always debug bit lowers the threshold to 1, so any list with a nextId of 2 or
    // more is renumbered.
    const uint32_t threshold = always ? 1 : kCompactionThreshold;
    const bool notes = model_.notes.nextId > threshold;
    const bool households = model_.households.nextId > threshold;
    const bool people = model_.people.nextId > threshold;
    if (!notes && !households && !people) return false;
    systemMessages_.showMessage(kCompactingMessage, MessageButtons::Ok);
    // The model is written to the compaction copy before renumbering; because that path is not the
    // data file, no backup is kept.
    save(datafile::fileInFolder(dataFolder_, datafile::kCompactionCopyName));
    // Notes first: renumbering people rewrites the notes' person links, not their own IDs.
    if (notes) model_.renumberNotes();
    if (households) model_.renumberHouseholds();
    if (people) model_.renumberPeople();
    dirty_ = true;
    return true;
}

void CDataFile::checkHouseholds()
{
    for (const uint16_t id : model_.households.ids()) {
        const CFamily* household = model_.households.lookup(id);
        // Only households with an empty name are removed, together with their members' notes.
        if (household == nullptr || !household->name.empty()) continue;
        programMessages_.showMessage(kBadHouseholdMessage, MessageButtons::Ok);
        model_.notes.removeForPeople(household->members);
        model_.households.removeFamily(id, model_.people);
        dirty_ = true;
    }
}

// ---- a run -----------------------------------------------------------------------------------

bool CDataFile::openAtStart(const HolidayTables& tables, Reporting reporting, Fallback fallback)
{
    switch (load(reporting, fallback)) {
    case LoadOutcome::Fatal:
        return false;
    case LoadOutcome::CreateDefaults:
        // Defaults fill the definitions and notes from the holiday tables; dirty_ makes saveAtEnd
        // write them.
        createDefaults(model_.definitions, model_.notes, tables);
        dirty_ = true;
        return true;
    case LoadOutcome::Loaded:
        break;
    }
    return true;
}

void CDataFile::runHouseholdCheckIfAsked()
{
    if ((settings_.readNumber(settings::kDebugInfo) & settings::kDebugHouseholdCheck) != 0) checkHouseholds();
}

void CDataFile::saveAtEnd(Reporting backupSaveReporting)
{
    saveIfDirty();
    // After the dirty save, a second save always runs with Backup::Keep, reported as the caller
    // asks.
    save({}, Backup::Keep, backupSaveReporting);
}
