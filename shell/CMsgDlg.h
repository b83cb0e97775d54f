#pragma once

#include "CMainDialog.h"
#include "MessageBox.h"

#include <QString>

#include <vector>

// The program's message box (templates 137 and 148): a title, the message, the buttons of the
// style spread along the bottom and, on request, "Don't ask me anymore". It ends with the id of
// the button pressed (MessageResult).
class CMsgDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kTitleControl = 1201;
    static constexpr int kMessageControl = 1207;
    static constexpr int kCheckBoxControl = 1316;
    static constexpr int kPicture = 10046;

    CMsgDlg(CMainDialog* parent, const QString& title, const QString& message, unsigned style, unsigned options);

    // The title for string stringId: string 5405 ("Oops!") for 5300-5399, else 5404 ("Notice").
    static QString titleFor(int stringId);
    // The two templates: 137 with the check box, 148 without.
    static const DialogTemplate& templateFor(unsigned style);

    void onInitDialog() override;
    bool onCommand(int commandId) override;
    bool acceptsEscape() const override;
    // Escape: Cancel when the box shows it, else a beep.
    void reject() override;

    // The result ids of the buttons shown, left to right.
    std::vector<int> shownButtons() const;
    bool checkBoxShown() const;
    bool checkBoxTicked() const { return ticked_; }
    QString title() const { return title_; }
    QString message() const { return message_; }
    unsigned style() const { return style_; }

private:
    void placeButtons();
    bool offersDontAskAgain() const;
    void setTicked(bool ticked);
    void writeDontAskAgain();

    QString title_;
    QString message_;
    unsigned style_;
    unsigned options_;
    bool ticked_ = false;
};
