/*
 * Asks through a yes/no/cancel question box whether an editing screen's changes should be saved,
 * and acts on the answer.
 */
#include "SaveChangesQuestion.h"

#include "CMainDialog.h"
#include "MessageBox.h"

namespace {

constexpr int kSaveChanges = 5293;

} // namespace

int askToSaveChanges(CMainDialog& screen)
{
    return ShowMessage(&screen, kSaveChanges, MessageStyle::kYesNoCancel | MessageStyle::kIconQuestion);
}

void leaveAskingToSave(CMainDialog& screen, bool changed, const std::function<void()>& store)
{
    if (!changed) {
        screen.reject();
        return;
    }
    // Cancel, or any other result, falls to the default branch and leaves the screen open with its
    // changes.
    switch (askToSaveChanges(screen)) {
    case MessageResult::kYes:
        // The screen is not rejected here; closing after a successful store is left to store.
        store();
        break;
    case MessageResult::kNo:
        screen.reject();
        break;
    default:
        break;
    }
}
