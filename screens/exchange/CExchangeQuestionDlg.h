#pragma once

#include "CMainDialog.h"

#include <QString>

// A question of the import with buttons of its own (the label question, the duplicate
// question): the program's message box art, the title "Notice", the message, and the buttons of
// its template. It ends with the id of the button pressed; Escape answers Cancel. A Help button
// opens the given help file at its contents and leaves the question open.
class CExchangeQuestionDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10046;
    static constexpr int kNoticeTitle = 5404;

    CExchangeQuestionDlg(const DialogTemplate& questionTemplate, const QString& message, QString helpFile = {});

    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void reject() override;

private:
    QString message_;
    QString helpFile_;
};
