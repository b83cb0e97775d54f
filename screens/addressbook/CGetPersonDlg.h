#pragma once

#include "CMainDialog.h"

#include <cstdint>
#include <vector>

class CFamily;
class CPersonListBox;
class CPlannerContext;

// Get Existing Person: every person of the address book who is not a member of the family, to
// choose some to move into it. OK with nobody chosen closes as Cancel.
class CGetPersonDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;

    // The context, the family and the parent must outlive the screen.
    CGetPersonDlg(CPlannerContext& context, CMainDialog* parent, const CFamily& family);

    CPersonListBox& list() const;
    // The people chosen, in list order (after OK).
    const std::vector<uint16_t>& chosen() const { return chosen_; }

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;

private:
    void fill();

    CPlannerContext& context_;
    const CFamily& family_;
    std::vector<uint16_t> chosen_;
};
