/*
 * Lets the user choose people of the address book to move into a family: the list shows each
 * person who is not already a member, in the order sortedIds gives. OK gathers the selected rows'
 * ids into chosen_ and accepts, or rejects when nothing is selected; the home button rejects
 * before passing the command on.
 */
#include "CGetPersonDlg.h"

#include "BookIds.h"
#include "BookTemplates.h"
#include "CDataModel.h"
#include "CPersonListBox.h"
#include "CPlannerContext.h"
#include "ControlIds.h"
#include "MenuCommands.h"
#include "PersonListScreen.h"

#include <array>

namespace g = ids::book::getPerson;

namespace {

constexpr std::array kHints{
    ControlHint{g::kList, 4070},
    ControlHint{ids::kOk, 4071},
    ControlHint{ids::kCancel, 4072},
};

} // namespace

// Holds the family by reference, so it must outlive the screen.
CGetPersonDlg::CGetPersonDlg(CPlannerContext& context, CMainDialog* parent, const CFamily& family)
    : CMainDialog(&getPersonTemplate(), parent, true, &context), context_(context), family_(family)
{
    setPictureId(kPicture);
    setHelpIndex(4);
}

CPersonListBox& CGetPersonDlg::list() const
{
    // Reaches the list through its control id; the list must exist.
    return *controlAs<CPersonListBox>(g::kList);
}

void CGetPersonDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    setHints(kHints);
    // The list is laid out before it is filled, and focus goes to it once the menu commands are
    // disabled.
    layoutPersonListScreen(*this, list());
    fill();
    for (const int command : {ids::kMenuPrint, ids::kMenuPrintSetup, ids::kMenuAddressBook}) {
        setMenuCommandEnabled(*this, command, false);
    }
    list().setFocus();
}

void CGetPersonDlg::fill()
{
    const CPersonList& people = context_.model().people;
    for (const uint16_t id : people.sortedIds(true)) {
        const CPerson& person = *people.lookup(id);
        // Members of the family are left out, since they cannot be moved into it.
        if (person.familyId == family_.id) continue;
        list().addPerson(QString::fromStdString(CPersonList::displayName(person, true)), id, false);
    }
    list().setTopIndex(0);
}

bool CGetPersonDlg::onCommand(int commandId)
{
    switch (commandId) {
    case ids::kOk:
        for (int row = 0; row < list().count(); ++row) {
            // Each selected row's item value is a person id, gathered in row order.
            if (list().item(row)->isSelected()) chosen_.push_back(static_cast<uint16_t>(list().itemValue(row)));
        }
        if (chosen_.empty()) {
            reject();
        } else {
            accept();
        }
        return true;
    case ids::kHomeButton:
        reject();
        // The screen is rejected first, so the home button also counts as Cancel.
        return CMainDialog::onCommand(ids::kHomeButton);
    default:
        return CMainDialog::onCommand(commandId);
    }
}
