#pragma once

#include "ExitCode.h"
#include "InstallFolders.h"

#include "platform/UserMessages.h"

#include <optional>
#include <string>

class CDataFile;
class CDataModel;

// "-e": the address book written as a comma-separated file, named on the command line or
// chosen in the file window, then the end of the run. The data file is read, never written.
class CExportMode {
public:
    static constexpr int kNotWrittenMessage = 5464; // %s: the file

    CExportMode(CDataModel& model, CDataFile& dataFile, platform::UserMessages& messages,
                const InstallFolders& folders);

    // file: the file named on the command line, which skips the file window.
    ExitCode run(const std::optional<std::string>& file);

private:
    static bool writeFile(const std::string& path, const std::string& bytes);

    CDataModel& model_;
    CDataFile& dataFile_;
    platform::UserMessages& messages_;
    const InstallFolders& folders_;
};
