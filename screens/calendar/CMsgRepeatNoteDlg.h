#pragma once

#include "CMainDialog.h"

// The series question, asked when changes to a stored repeating note are about to be saved:
// the change can apply to the opened date alone or to it and every later date, be dropped, or
// the question withdrawn. The dialog ends with the id of the button pressed.
class CMsgRepeatNoteDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kTemplate = 151;
    static constexpr int kTitleControl = 1201;
    static constexpr int kMessageControl = 1207;
    static constexpr int kPicture = 10046;

    // The results: the button ids, Ignore Changes reporting 3 and Cancel 2.
    static constexpr int kTodayOnly = 1317;
    static constexpr int kThisDateForward = 1318;
    static constexpr int kIgnoreChanges = 3;
    static constexpr int kCancel = 2;
    static constexpr int kIgnoreChangesButton = 1319;

    explicit CMsgRepeatNoteDlg(CMainDialog* parent);

    static const DialogTemplate& dialogTemplate151();

    void onInitDialog() override;
    bool onCommand(int commandId) override;
    // Escape withdraws the question, as Cancel does.
    void reject() override;
};
