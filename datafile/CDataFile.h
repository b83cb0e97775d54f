#pragma once

// The data file holder: where the planner's data lives, how it is loaded at start (taking over
// the card program's default data or the older product's file on a first run), saved with its
// backup, compacted before the 16-bit IDs run out, and checked for broken households.
//
// Saves replace the file atomically: a crash or a full disk leaves the previous PLANR32.DAT
// whole. A data file that does not decode is never overwritten or deleted: it is kept aside,
// the user is told where, and its backup is offered.

#include "CCardProgramFiles.h"
#include "CDataModel.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/UserMessages.h"
#include "settings/CSettings.h"

#include <cstdint>
#include <string>

class HolidayTables;

class CDataFile {
public:
    enum class LoadOutcome {
        Loaded,         // go on with what is in memory
        CreateDefaults, // nothing was loaded: build the default data
        Fatal,          // stop the program without touching any file
    };

    // How a step tells the user of a failure: on the program's own message screen, or (Quiet, for
    // runs that show no screen) in the system message box.
    enum class Reporting { OnScreen, Quiet };
    // Whether a load that finds no data file takes over the card program's default file or the
    // older product's file.
    enum class Fallback { DataFileOnly, DefaultFiles };
    // Whether a save of the data file keeps the file it replaces as PLANR32.BAK.
    enum class Backup { None, Keep };

    // IDs above this make compactIfNeeded renumber (flag kDebugCompactAlways: above 1).
    static constexpr uint32_t kCompactionThreshold = 0xF000;

    // model: the application's four collections, for the whole run. dataFolder: the "DataPath"
    // setting, with or without a trailing separator. programMessages is the program's own
    // message screen, systemMessages the plain system message box.
    CDataFile(CDataModel& model, std::string dataFolder, CSettings& settings, platform::Profile winIni,
              platform::UserMessages& programMessages, platform::UserMessages& systemMessages);

    // PLANR32.DAT and PLANR32.BAK of the data folder (an existing entry whatever its case).
    std::string dataFilePath() const;
    std::string backupFilePath() const;

    // Loads the model from the data file; with Fallback::DefaultFiles and no data file, from the
    // card program's VORIVEZ.DAT, or (setting ImportOndrel) the older product's ONDRELDB.DAT,
    // either written at once as the data file.
    LoadOutcome load(Reporting reporting, Fallback fallback);

    // Stores the model in path (empty: the data file). Backup::Keep, for the data file only: the
    // file this save replaces becomes PLANR32.BAK. Quiet: no message when the file cannot be
    // created, and a failed write reported in the system message box. False on failure, with
    // the file at path as it was.
    bool save(const std::string& path = {}, Backup backup = Backup::None, Reporting reporting = Reporting::OnScreen);
    // Saves to the data file when the model changed; the flag clears once the save succeeds.
    void saveIfDirty();

    // Renumbers the notes, households and people whose next ID passed the threshold, after
    // telling the user and saving a copy as PLANR32.CPT. True when it compacted.
    bool compactIfNeeded();
    // Removes every household without a name, with its people and their notes, telling the
    // user of each.
    void checkHouseholds();

    // The start of a run: loads, and builds the default catalogue from tables when nothing
    // was loaded. False when the program must stop.
    bool openAtStart(const HolidayTables& tables, Reporting reporting, Fallback fallback);
    // After the main screen: checkHouseholds when the DebugInfo flag asks for it.
    void runHouseholdCheckIfAsked();
    // The end of a run: the save owed by changes, then one that keeps the replaced file as
    // PLANR32.BAK (reported as save's).
    void saveAtEnd(Reporting backupSaveReporting);

    bool dirty() const { return dirty_; }
    void setDirty() { dirty_ = true; }

private:
    enum class SourceKind { DataFile, DefaultFile, OlderProductFile };
    struct Source {
        std::string path;
        SourceKind kind;
    };

    platform::UserMessages& messagesFor(Reporting reporting) const;
    Source chooseSource(Fallback fallback);
    LoadOutcome adoptLoaded(SourceKind kind);
    LoadOutcome afterOpenFailure(int error, platform::UserMessages& messages) const;
    LoadOutcome askForDefaults(platform::UserMessages& messages) const;
    LoadOutcome recoverDamaged(platform::UserMessages& messages);
    LoadOutcome offerBackup(platform::UserMessages& messages);
    bool keepDamagedAside(const std::string& path, platform::UserMessages& messages) const;
    bool writeModel(platform::AtomicFile& file);
    void clearImportFlag();

    CDataModel& model_;
    std::string dataFolder_;
    CSettings& settings_;
    CCardProgramFiles cardProgram_;
    platform::UserMessages& programMessages_;
    platform::UserMessages& systemMessages_;
    bool dirty_ = false; // the model changed since it was last saved to the data file
};
