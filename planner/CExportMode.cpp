/*
 * Loads the data file quietly and stops when it cannot load or there are no people to export. The
 * path comes from the command line or the file dialog. The address book is then written through an
 * atomic file, and each outcome is shown in a message box.
 */
#include "CExportMode.h"

#include "AddressBookExport.h"
#include "CDataFile.h"
#include "CDataModel.h"
#include "CExchangeFileDialog.h"
#include "PlannerStrings.h"
#include "platform/AtomicFile.h"

CExportMode::CExportMode(CDataModel& model, CDataFile& dataFile, platform::UserMessages& messages,
                         const InstallFolders& folders)
    : model_(model), dataFile_(dataFile), messages_(messages), folders_(folders)
{
}

ExitCode CExportMode::run(const std::optional<std::string>& file)
{
    const CDataFile::LoadOutcome loaded =
        dataFile_.load(CDataFile::Reporting::Quiet, CDataFile::Fallback::DataFileOnly);
    // A fatal load ends the run with its own exit code and no message; any other outcome short of
    // Loaded is shown as nothing to export.
    if (loaded == CDataFile::LoadOutcome::Fatal) return ExitCode::DataFileUnusable;
    if (loaded != CDataFile::LoadOutcome::Loaded || !hasPeopleToExport(model_.people)) {
        messages_.showMessage(kNothingToExportMessage, platform::MessageButtons::Ok);
        return ExitCode::ExchangeNotDone;
    }
    const std::optional<std::string> path =
        file ? file : CExchangeFileDialog::choose(CExchangeFileDialog::Purpose::Export, folders_.data, folders_.help);
    if (!path) return ExitCode::ExchangeNotDone;
    if (!writeFile(*path, exportAddressBook(model_.people, model_.households))) {
        messages_.showMessageText(textWithValue(plannerString(kNotWrittenMessage), *path),
                                  platform::MessageButtons::Ok);
        return ExitCode::ExchangeNotDone;
    }
    messages_.showMessage(kExportedMessage, platform::MessageButtons::Ok);
    return ExitCode::Normal;
}

// Replaced whole or not at all: a full disk leaves the file that was there.
bool CExportMode::writeFile(const std::string& path, const std::string& bytes)
{
    platform::AtomicFile file(path);
    // The chain stops at the first nonzero step, so commit runs only after the whole write
    // succeeded.
    return file.create() == 0 && file.write(bytes.data(), bytes.size()) == 0 && file.commit() == 0;
}
