/*
 * Picks a file, reads it whole as bytes and hands it to CAddressBookImport with fresh questions
 * and the exchange message box. A refused file brings the dialog back until a file is imported or
 * the dialog is cancelled. The summary is shown next, and the data file is saved once.
 */
#include "CImportMode.h"

#include "CExchangeMessageBox.h"

#include "CAddressBookImport.h"
#include "CDataFile.h"
#include "CExchangeFileDialog.h"
#include "CImportQuestions.h"
#include "Clock.h"
#include "ImportSummaryText.h"
#include "PlannerStrings.h"

#include <fstream>
#include <iterator>

namespace {

constexpr int kOpenFailedMessage = 5303; // %s: the file

} // namespace

CImportMode::CImportMode(CDataModel& model, CDataFile& dataFile, platform::UserMessages& messages,
                         QuestionsMaker makeQuestions, const InstallFolders& folders)
    : model_(model), dataFile_(dataFile), messages_(messages), makeQuestions_(std::move(makeQuestions)),
      folders_(folders)
{
}

ExitCode CImportMode::run(const std::optional<std::string>& file)
{
    CExchangeMessageBox exchangeMessages(messages_);
    for (;;) {
        const std::optional<std::string> path =
            file ? file
                 : CExchangeFileDialog::choose(CExchangeFileDialog::Purpose::Import, folders_.data, folders_.help);
        if (!path) return ExitCode::ExchangeNotDone;
        if (const std::optional<ImportSummary> summary = importFile(*path, exchangeMessages)) return finish(*summary);
        if (file) return ExitCode::ExchangeNotDone;
    }
}

std::optional<ImportSummary> CImportMode::importFile(const std::string& path, CExchangeMessages& exchangeMessages)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An unreadable file is reported with its path and counts as refused.
        exchangeMessages.show(kOpenFailedMessage, path);
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The questions live only as long as this call, so they are gone before finish shows the
    // summary.
    const std::unique_ptr<CImportQuestions> questions = makeQuestions_();
    CAddressBookImport import(model_, *questions, exchangeMessages);
    // Anything short of Imported gives no summary, which run treats as a refusal.
    if (import.run(bytes, path, today().year) != ImportOutcome::Imported) return std::nullopt;
    return import.summary();
}

// The summary, then the one save of the run: only people who were taken change the data file.
ExitCode CImportMode::finish(const ImportSummary& summary)
{
    messages_.showMessageText(std::string(plannerString(CAddressBookImport::kImportedMessage)) + "\n\n" +
                                  importSummaryText(summary),
                              platform::MessageButtons::Ok);
    if (summary.taken == 0) return ExitCode::Normal;
    dataFile_.setDirty();
    dataFile_.saveIfDirty();
    // A data file still dirty after saveIfDirty is reported as not saved in the exit code.
    return dataFile_.dirty() ? ExitCode::DataFileNotSaved : ExitCode::Normal;
}
