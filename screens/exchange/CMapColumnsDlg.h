#pragma once

#include "CMainDialog.h"

#include "CColumnMapping.h"
#include "CImportQuestions.h"

#include <QString>

class COwnerDrawListBox;

// The mapping of an imported file's columns to the address book's fields. The text of the first
// open column stands above the two lists: on the left the labels still free, on the right every
// column with its label as matched so far (an empty column is skipped by itself). ">>" gives the
// picked label to the open column, or to the column picked on the right to change it; Undo and
// Restart take back the last or every assignment. The check box sets reminders for the dates
// the import enters. OK ends with QDialog::Accepted, Cancel with Rejected.
class CMapColumnsDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10046;
    static constexpr int kEmptyColumnText = 5282;
    static constexpr int kDefaultReminderDays = 7;

    CMapColumnsDlg(CColumnMapping& mapping, ImportOptions& options);

    void onInitDialog() override;
    bool onCommand(int commandId) override;

    // A column's line in the list on the right: label and text, "Empty data field skipped", or
    // the text alone while the column is open.
    static QString assignmentText(const CColumnMapping& mapping, size_t column);

    COwnerDrawListBox* labelList() const;
    COwnerDrawListBox* assignmentList() const;

private:
    void setFonts();
    void showMapping();
    void fillLabels();
    void fillAssignments();
    void assignPickedLabel();
    void toggleReminders();
    void takeOptions();

    CColumnMapping& mapping_;
    ImportOptions& options_;
};
