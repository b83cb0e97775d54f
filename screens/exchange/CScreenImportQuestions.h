#pragma once

#include "CImportQuestions.h"

#include <memory>
#include <string>

class CImportProgressDlg;

// The import's questions answered by the user at the screen: the label question, the mapping
// of the columns, the duplicate question and the progress window, which stays up until the
// import is over.
class CScreenImportQuestions : public CImportQuestions {
public:
    // helpFolder ends in "/": the label question's Help opens "plnrimp.hlp" there.
    explicit CScreenImportQuestions(const std::string& helpFolder);
    ~CScreenImportQuestions() override;

    FirstLineAnswer askFirstLine(std::string_view line, bool recognised) override;
    bool chooseMapping(CColumnMapping& mapping, ImportOptions& options) override;
    DuplicateAnswer askDuplicate(std::string_view firstName, std::string_view lastName) override;
    bool showProgress(size_t done, size_t total) override;

private:
    std::string helpFile_;
    std::unique_ptr<CImportProgressDlg> progress_;
};
