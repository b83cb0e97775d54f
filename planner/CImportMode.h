#pragma once

#include "ExitCode.h"
#include "InstallFolders.h"

#include "ImportSummary.h"
#include "platform/UserMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDataFile;
class CDataModel;
class CExchangeMessages;
class CImportQuestions;

// "-i": people added to the open address book from a comma-separated file, named on the command
// line or chosen in the file window (which comes back after a file that was refused), then the
// summary and one save of the data file when anyone was taken.
class CImportMode {
public:
    // The questions for the import of one file; gone, with their windows, before the summary.
    using QuestionsMaker = std::function<std::unique_ptr<CImportQuestions>()>;

    CImportMode(CDataModel& model, CDataFile& dataFile, platform::UserMessages& messages, QuestionsMaker makeQuestions,
                const InstallFolders& folders);

    // file: the file named on the command line; it skips the file window, and a refusal ends
    // the run.
    ExitCode run(const std::optional<std::string>& file);

private:
    // The import of one file: its summary, or nothing when it was refused or given up before
    // any line was entered.
    std::optional<ImportSummary> importFile(const std::string& path, CExchangeMessages& exchangeMessages);
    ExitCode finish(const ImportSummary& summary);

    CDataModel& model_;
    CDataFile& dataFile_;
    platform::UserMessages& messages_;
    QuestionsMaker makeQuestions_;
    const InstallFolders& folders_;
};
