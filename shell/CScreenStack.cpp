/*
 * Keeps, per parent screen, two QPointer slots for its open children: opened fills them, and
 * leaveParent, forget, closeChildren and closed empty them, while a deleted child reads back as
 * null on its own. closed hands the last active role and the shared background to the screen
 * below; quit walks parent links from a starting screen up to the main screen. minimise,
 * windowStateChanged and restore keep the main screen's minimised state in step with the others.
 * All of them read and set the program-wide flags in CScreens, chiefly quitRequested and
 * paintSuppressed.
 */
#include "CScreenStack.h"

#include "CMainDialog.h"
#include "CScreens.h"
#include "CSharedBackground.h"
#include "ControlIds.h"

CScreenStack& CScreenStack::program()
{
    // Function-local static: built on the first call and the same instance for the rest of the
    // run.
    static CScreenStack stack;
    return stack;
}

void CScreenStack::opened(CMainDialog& screen, CMainDialog& parent)
{
    // children_[&parent] makes an empty pair of slots for a parent seen for the first time; when
    // both slots already hold live screens, screen is not recorded at all.
    for (QPointer<CMainDialog>& slot : children_[&parent]) {
        if (!slot) {
            slot = &screen;
            return;
        }
    }
}

void CScreenStack::forget(const CMainDialog& screen)
{
    // Drops screen's own slots first, then clears screen out of any parent's slots.
    children_.erase(&screen);
    leaveParent(screen);
}

void CScreenStack::leaveParent(const CMainDialog& screen)
{
    // Every parent is scanned, since the map is keyed by parent and nothing here records which
    // slot a child sits in.
    for (auto& [parent, childSlots] : children_) {
        for (QPointer<CMainDialog>& slot : childSlots) {
            if (slot == &screen) {
                slot = nullptr;
            }
        }
    }
}

CMainDialog* CScreenStack::child(const CMainDialog& screen, int slot) const
{
    const auto found = children_.find(&screen);
    // slot indexes the two-slot array directly, so only 0 and 1 are valid; a parent that never had
    // a child gives null.
    return found == children_.end() ? nullptr : found->second[static_cast<size_t>(slot)].data();
}

bool CScreenStack::closeChildren(const CMainDialog& screen)
{
    const auto found = children_.find(&screen);
    if (found == children_.end()) {
        // A screen that never had a child has nothing to close.
        return true;
    }
    Children& childSlots = found->second;
    // Slot 0 is cancelled first; if it did not permit its close, its flag is set back to true and
    // false is returned, leaving slot 1 untouched.
    if (CMainDialog* first = childSlots[0]) {
        first->sendCommand(ids::kCancel);
        CScreens::setPaintSuppressed(true);
        if (!first->closePermitted()) {
            first->setClosePermitted(true);
            return false;
        }
        childSlots[0] = nullptr;
    }
    // The second child's answer is not checked: its slot is cleared whether or not it closed.
    if (CMainDialog* second = childSlots[1]) {
        second->sendCommand(ids::kCancel);
        CScreens::setPaintSuppressed(true);
        childSlots[1] = nullptr;
    }
    return true;
}

void CScreenStack::closed(CMainDialog& screen)
{
    CMainDialog* parent = screen.parentScreen();
    CScreens::setLastActive(parent);
    if (parent == nullptr) {
        // A top-level screen that drew its art directly holds no shared background to give up.
        if (!screen.artDrawnDirectly()) {
            CSharedBackground::release();
        }
        return;
    }
    leaveParent(screen);
    // The screen under it shows again: the hint of the control that opened the closed screen no
    // longer says where the pointer is; the next control the pointer meets shows its own.
    parent->setHint(0);
    if (screen.artDrawnDirectly()) {
        return;
    }
    CSharedBackground::release();
    // A sibling still open over the parent takes the background before the parent does, slot 0
    // before slot 1.
    CMainDialog* other = child(*parent, 0) != nullptr ? child(*parent, 0) : child(*parent, 1);
    if (other != nullptr) {
        other->renderBackground();
        other->update();
        other->restoreWindow();
        return;
    }
    parent->renderBackground();
    // During a quit the parent renders its background but is neither repainted nor restored.
    if (!CScreens::quitRequested()) {
        parent->update();
        parent->restoreWindow();
    }
}

void CScreenStack::quit(CMainDialog& from)
{
    // A second quit while one is running does nothing.
    if (CScreens::quitRequested()) {
        return;
    }
    CMainDialog* start = &from;
    // A minimised screen is not where the user is working, so the walk starts from the last active
    // screen instead.
    if (from.isMinimized() && CScreens::lastActive() != nullptr) {
        start = CScreens::lastActive();
    }
    CScreens::setQuitRequested(true);
    CScreens::setPaintSuppressed(true);
    CMainDialog* main = CScreens::mainScreen();
    if (main == nullptr) {
        // Without a main screen, only the starting screen is rejected before every modal loop
        // ends.
        start->done(QDialog::Rejected);
        CScreens::endModalLoops();
        return;
    }
    // A QPointer, so a screen deleted by requestClose ends the walk as null rather than dangling;
    // the main screen itself is never asked to close.
    for (QPointer<CMainDialog> screen = start; screen && screen != main; screen = screen->parentScreen()) {
        screen->requestClose(0);
        if (!CScreens::quitRequested()) {
            // The screen kept the user there (a check failed): the quit is off.
            CScreens::setPaintSuppressed(false);
            return;
        }
    }
    CScreens::endModalLoops();
}

void CScreenStack::minimise(CMainDialog& screen)
{
    // Recorded before minimising so that restore brings this screen to the front again afterwards.
    CScreens::setToReactivate(&screen);
    CMainDialog* main = CScreens::mainScreen();
    if (main != nullptr && main != &screen) {
        main->showMinimized();
    }
    screen.showMinimized();
}

void CScreenStack::windowStateChanged(CMainDialog& screen, bool wasMinimised)
{
    if (followingStateChange_) {
        return;
    }
    followingStateChange_ = true;
    // Only real transitions count, minimised now and not before or the reverse; a change that
    // leaves minimisation as it was does nothing.
    if (screen.isMinimized() && !wasMinimised) {
        CScreens::setToReactivate(&screen);
        CMainDialog* main = CScreens::mainScreen();
        if (main != nullptr && main != &screen && !main->isMinimized()) {
            main->showMinimized();
        }
    } else if (!screen.isMinimized() && wasMinimised) {
        restore(screen);
    }
    followingStateChange_ = false;
}

void CScreenStack::restore(CMainDialog& screen)
{
    // The last active screen is restored and focused, screen only when none is recorded;
    // toReactivate is then raised above it.
    CMainDialog* last = CScreens::lastActive() != nullptr ? CScreens::lastActive() : &screen;
    last->restoreWindow();
    last->setEnabled(true);
    last->activateWindow();
    last->setFocus();
    if (CMainDialog* again = CScreens::toReactivate()) {
        again->restoreWindow();
        again->raise();
        again->activateWindow();
    }
}
