#pragma once

#include "CImportQuestions.h"

// The answers of an import nobody watches (a file named on the command line with every message
// answering itself): the first line is a label line when the automatic matching knows any of its
// columns, the proposed mapping is taken as it stands (columns it left open are ignored), every
// duplicate gets one fixed answer and the import is never stopped.
class CUnattendedImportQuestions : public CImportQuestions {
public:
    explicit CUnattendedImportQuestions(DuplicateAnswer duplicateAnswer) : duplicateAnswer_(duplicateAnswer) { }

    FirstLineAnswer askFirstLine(std::string_view line, bool recognised) override;
    bool chooseMapping(CColumnMapping& mapping, ImportOptions& options) override;
    DuplicateAnswer askDuplicate(std::string_view firstName, std::string_view lastName) override;
    bool showProgress(size_t done, size_t total) override;

private:
    DuplicateAnswer duplicateAnswer_;
};
