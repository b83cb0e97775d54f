/*
 * Holds the framework's shared screen roles and flags in one function-local State, read and
 * written through static getters and setters. The role pointers are QPointers, so a deleted screen
 * reads back as null even before forget clears it. The modal loop list holds raw pointers and
 * stays current only through enterModalLoop, leaveModalLoop and forget.
 */
#include "CScreens.h"

#include "CMainDialog.h"

#include <QPointer>

#include <algorithm>

namespace {

struct State {
    QPointer<CMainDialog> modalRoot;
    QPointer<CMainDialog> mainScreen;
    QPointer<CMainDialog> lastActive;
    QPointer<CMainDialog> toReactivate;
    bool paintSuppressed = false;
    bool quitRequested = false;
    bool discardInput = false;
    // Raw pointers in push order, so the back of the vector is the innermost loop.
    std::vector<CMainDialog*> modalLoops;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

CMainDialog* CScreens::modalRoot()
{
    return state().modalRoot;
}
void CScreens::setModalRoot(CMainDialog* screen)
{
    state().modalRoot = screen;
}
CMainDialog* CScreens::mainScreen()
{
    return state().mainScreen;
}
void CScreens::setMainScreen(CMainDialog* screen)
{
    state().mainScreen = screen;
}
CMainDialog* CScreens::lastActive()
{
    return state().lastActive;
}
void CScreens::setLastActive(CMainDialog* screen)
{
    state().lastActive = screen;
}
CMainDialog* CScreens::toReactivate()
{
    return state().toReactivate;
}
void CScreens::setToReactivate(CMainDialog* screen)
{
    state().toReactivate = screen;
}

bool CScreens::paintSuppressed()
{
    return state().paintSuppressed;
}
void CScreens::setPaintSuppressed(bool suppressed)
{
    state().paintSuppressed = suppressed;
}
bool CScreens::quitRequested()
{
    return state().quitRequested;
}
void CScreens::setQuitRequested(bool requested)
{
    state().quitRequested = requested;
}
bool CScreens::discardInput()
{
    return state().discardInput;
}
void CScreens::setDiscardInput(bool discard)
{
    state().discardInput = discard;
}

const std::vector<CMainDialog*>& CScreens::modalLoops()
{
    return state().modalLoops;
}

void CScreens::endModalLoops()
{
    // A copy: ending a loop takes the screen off the list.
    const std::vector<CMainDialog*> loops = state().modalLoops;
    // Reverse iteration ends the innermost loop first, the outermost last.
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
        (*it)->done(QDialog::Rejected);
    }
}

void CScreens::enterModalLoop(CMainDialog* screen)
{
    // The same screen may be pushed more than once; leaveModalLoop then removes every copy of it.
    state().modalLoops.push_back(screen);
}

void CScreens::leaveModalLoop(CMainDialog* screen)
{
    auto& loops = state().modalLoops;
    // Erase-remove takes out every entry equal to screen; a screen not on the list leaves the list
    // unchanged.
    loops.erase(std::remove(loops.begin(), loops.end(), screen), loops.end());
}

void CScreens::forget(CMainDialog* screen)
{
    State& s = state();
    leaveModalLoop(screen);
    // Only pointers that name this screen are cleared; those naming other screens are left as they
    // are.
    for (QPointer<CMainDialog>* pointer : {&s.modalRoot, &s.mainScreen, &s.lastActive, &s.toReactivate}) {
        if (pointer->data() == screen) {
            *pointer = nullptr;
        }
    }
}
