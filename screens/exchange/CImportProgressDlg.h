#pragma once

#include "CMainDialog.h"

#include <cstddef>

class QProgressBar;

// "Please Wait while your file is imported": shown, not run modally, while the import reads the
// file; the bar shows how much of the file is read, and Cancel asks the import to stop.
class CImportProgressDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10046;

    CImportProgressDlg();

    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void reject() override;

    // Shows done of total and lets the window answer the user; false once Cancel was pressed.
    bool showProgress(size_t done, size_t total);
    bool stopAsked() const { return stopAsked_; }
    QProgressBar* bar() const { return bar_; }

private:
    QProgressBar* bar_;
    bool stopAsked_ = false;
};
