/*
 * Answers the import's questions with modal dialogs built from shared templates. Each dialog runs
 * with exec, and the button that ended it becomes the answer the import expects. The column
 * mapping runs CMapColumnsDlg on the caller's own mapping and options. The progress window is made
 * on the first progress call and kept for every later one.
 */
#include "CScreenImportQuestions.h"

#include "CExchangeFileDialog.h"
#include "CExchangeQuestionDlg.h"
#include "CImportProgressDlg.h"
#include "CMapColumnsDlg.h"
#include "ControlIds.h"
#include "ExchangeIds.h"
#include "ExchangeQuestionTexts.h"
#include "ExchangeTemplates.h"

namespace x = ids::exchange;

CScreenImportQuestions::CScreenImportQuestions(const std::string& helpFolder)
    : helpFile_(helpFolder + CExchangeFileDialog::kImportHelpFile)
{
}

// Defined here and not in the header because destroying the unique_ptr needs the complete
// CImportProgressDlg type.
CScreenImportQuestions::~CScreenImportQuestions() = default;

FirstLineAnswer CScreenImportQuestions::askFirstLine(std::string_view line, bool)
{
    // Only this question gets the help file; the duplicate question below is built without one.
    CExchangeQuestionDlg question(firstLineQuestionTemplate(), QString::fromStdString(firstLineQuestionText(line)),
                                  QString::fromStdString(helpFile_));
    switch (question.exec()) {
    case x::kLabelButton:
        return FirstLineAnswer::Label;
    case x::kDataButton:
        return FirstLineAnswer::Data;
    // Any other result of exec is taken as Cancel.
    default:
        return FirstLineAnswer::Cancel;
    }
}

bool CScreenImportQuestions::chooseMapping(CColumnMapping& mapping, ImportOptions& options)
{
    CMapColumnsDlg dialog(mapping, options);
    // Only an Accepted end counts as a chosen mapping; a Rejected end returns false.
    return dialog.exec() == QDialog::Accepted;
}

DuplicateAnswer CScreenImportQuestions::askDuplicate(std::string_view firstName, std::string_view lastName)
{
    CExchangeQuestionDlg question(duplicateQuestionTemplate(),
                                  QString::fromStdString(duplicateQuestionText(firstName, lastName)));
    switch (question.exec()) {
    case ids::kYes:
        return DuplicateAnswer::Yes;
    case x::kYesAllButton:
        return DuplicateAnswer::YesAll;
    case ids::kNo:
        return DuplicateAnswer::No;
    case x::kNoAllButton:
        return DuplicateAnswer::NoAll;
    default:
        return DuplicateAnswer::Cancel;
    }
}

bool CScreenImportQuestions::showProgress(size_t done, size_t total)
{
    // Created on the first call and kept in progress_, so every later call updates the same window
    // until this object goes.
    if (!progress_) progress_ = std::make_unique<CImportProgressDlg>();
    return progress_->showProgress(done, total);
}
