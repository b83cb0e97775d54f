/*
 * Lets the user choose the people a note names from one list of every address book page, drawn
 * over ruled paper that lines up with the list's lines. onInitDialog lays out the list and builds
 * the page from its line height. fill then loads the rows and selects the note's current people.
 * takeSelection writes the selected rows back into the note on OK, on Home and on close. changed_
 * records selection changes made by the user; filling_ masks the ones that fill causes.
 */
#include "CSelectPeopleDlg.h"

#include "BookIds.h"
#include "BookTemplates.h"
#include "CDataModel.h"
#include "CPersonListBox.h"
#include "CPlannerContext.h"
#include "CScreens.h"
#include "ControlIds.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "PersonListScreen.h"
#include "SaveChangesQuestion.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <array>

namespace p = ids::book::picker;

namespace {

constexpr std::array kHints{
    ControlHint{p::kList, 4037},
    ControlHint{ids::kOk, 4011},
    ControlHint{ids::kCancel, 4016},
};
constexpr int kNobodySelected = 5236;

} // namespace

CSelectPeopleDlg::CSelectPeopleDlg(CPlannerContext& context, CMainDialog* parent, CReminder& note)
    : CMainDialog(&selectPeopleTemplate(), parent, true, &context), context_(context), note_(note)
{
    setPictureId(kPicture);
    setHelpIndex(1);
}

CPersonListBox& CSelectPeopleDlg::list() const
{
    return *controlAs<CPersonListBox>(p::kList);
}

void CSelectPeopleDlg::onInitDialog()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CMainDialog::onInitDialog();
    setHints(kHints);
    const int step = layoutPersonListScreen(*this, list());
    // The rules keep step with the list's lines, so the paper and the list read as one page.
    QRect area = control(p::kRuledArea)->geometry();
    QRect margin = control(p::kMargin)->geometry();
    // The remainder of the list's offset within one step moves the ruled area down, so that rules
    // fall on the list's line boundaries; max guards against a zero step. Example: list top 57,
    // area top 50, step 16 gives shift 7, so the area starts at 57.
    const int shift = (list().geometry().top() - area.top()) % std::max(step, 1);
    area.setTop(area.top() + shift);
    // The margin starts where the area does, so its rules and the lines begin at the same height.
    margin.setTop(area.top());
    page_ = CRuledPage(area, margin, step);
    fill();
    // Connected after fill and also masked by filling_, so only the user's own changes count; once
    // set, changed_ stays set.
    connect(&list(), &QListWidget::itemSelectionChanged, this, [this] { changed_ = changed_ || !filling_; });
    setMenuCommandEnabled(*this, ids::kMenuPrint, false);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    QApplication::restoreOverrideCursor();
    list().setFocus();
}

// One line per page in name order: a family under its name (standing for it, its household
// entry), an individual as its person; the note's people are selected.
void CSelectPeopleDlg::fill()
{
    filling_ = true;
    const CDataModel& model = context_.model();
    // Pages come in sorted order. A page without a usable person id gives no row.
    for (const uint16_t pageId : model.households.sortedIds()) {
        const CFamily& page = *model.households.lookup(pageId);
        const bool family = page.isRealFamily();
        // A real family is listed by its household entry person, an individual page by its first
        // real member.
        const uint16_t personId = family ? page.entryPersonId : page.firstRealMemberId();
        if (personId == kNoId) continue;
        const int row = list().addPerson(QString::fromStdString(page.name), personId, family);
        // Only people who have a row can be selected. takeSelection rebuilds the note from the
        // rows alone, so anyone in the note without a row is not carried over.
        const bool chosen = std::find(note_.people.begin(), note_.people.end(), personId) != note_.people.end();
        list().item(row)->setSelected(chosen);
    }
    list().setTopIndex(0);
    filling_ = false;
}

void CSelectPeopleDlg::takeSelection()
{
    // The people are rebuilt from scratch in row order, so OK gives them in list order and not in
    // their earlier order.
    note_.people.clear();
    for (int row = 0; row < list().count(); ++row) {
        if (list().item(row)->isSelected()) note_.people.add(static_cast<uint16_t>(list().itemValue(row)));
    }
}

void CSelectPeopleDlg::ok()
{
    // An empty selection is refused only when the user changed nothing. A user who cleared the
    // selection themselves may store a note naming nobody.
    if (list().selectedItems().isEmpty() && !changed_) {
        ShowMessage(this, kNobodySelected, MessageStyle::kOk | MessageStyle::kIconExclamation);
        return;
    }
    takeSelection();
    accept();
}

void CSelectPeopleDlg::paintEvent(QPaintEvent* event)
{
    // No painting while the screens suppress it or a quit is requested. Otherwise the rules are
    // drawn on top of the dialog's own painting.
    if (CScreens::paintSuppressed() || CScreens::quitRequested()) return;
    CMainDialog::paintEvent(event);
    QPainter painter(this);
    page_.paintRules(painter);
}

void CSelectPeopleDlg::requestClose(int /*reason*/)
{
    takeSelection();
    // Closing from outside keeps the selection and saves the model when it is modified, without
    // asking.
    context_.saveIfModified();
    accept();
}

bool CSelectPeopleDlg::onCommand(int commandId)
{
    switch (commandId) {
    case ids::kOk:
        ok();
        return true;
    case ids::kHomeButton:
        // leaveAskingToSave decides whether the callback runs. If the dialog is hidden afterwards,
        // the Home command is also passed on to the base dialog.
        leaveAskingToSave(*this, changed_, [this] {
            takeSelection();
            accept();
        });
        if (!isVisible()) CMainDialog::onCommand(ids::kHomeButton);
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}
