#pragma once

#include "CMainDialog.h"
#include "CRuledPage.h"

class CPersonListBox;
class CPlannerContext;
class CReminder;

// The people picker of the note page: every page of the address book, individuals and families,
// on ruled paper; the note's people are selected when it opens, and OK gives the note the lines
// selected then, in list order.
class CSelectPeopleDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;

    // note: the note page's working copy, whose people OK replaces. The context, the note and the
    // parent must outlive the screen.
    CSelectPeopleDlg(CPlannerContext& context, CMainDialog* parent, CReminder& note);

    CPersonListBox& list() const;
    bool changed() const { return changed_; }

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void requestClose(int reason) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fill();
    void takeSelection();
    void ok();

    CPlannerContext& context_;
    CReminder& note_;
    CRuledPage page_;
    bool changed_ = false;
    bool filling_ = false;
};
