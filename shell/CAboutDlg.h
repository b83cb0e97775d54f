#pragma once

#include "CMainDialog.h"

// The about box (dialog 154): the program's name, its version and what it is for, over the
// popup art, with OK.
class CAboutDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 154;
    static constexpr int kNameControl = 1201;
    static constexpr int kVersionControl = 1202;
    static constexpr int kAboutControl = 1207;

    explicit CAboutDlg(CMainDialog* parent);

    void onInitDialog() override;

    static const DialogTemplate& dialogTemplate154();
};
