#pragma once

// The stack of open screens, which behaves as one application window: each screen's open child
// screens (at most two), closed before the screen itself closes; the screen that shows again when
// one closes; minimising and restoring together; and the quit that unwinds every screen up to the
// main screen. One stack per program, touched only by the user-interface thread.

#include <QPointer>

#include <array>
#include <map>

class CMainDialog;

class CScreenStack {
public:
    // The program's stack.
    static CScreenStack& program();

    // screen was opened over parent: it takes the first free one of parent's two child slots.
    void opened(CMainDialog& screen, CMainDialog& parent);
    // screen is being destroyed: it is no screen's child and has no children any more.
    void forget(const CMainDialog& screen);
    // The open child screen in slot 0 or 1 of screen, or null.
    CMainDialog* child(const CMainDialog& screen, int slot) const;

    // Sends Cancel to screen's open children; false (and the refusing child's close-permitted
    // flag set again) when the first one refuses to close.
    bool closeChildren(const CMainDialog& screen);
    // screen has closed: the screen under it (its parent's other child, else its parent) renders
    // the shared background and comes back from minimised.
    void closed(CMainDialog& screen);

    // Quits the program from screen (from the last active screen when screen is minimised):
    // every screen up to the main screen is asked to close, then every modal loop ends. Once
    // only; a screen that keeps the user there calls the quit off.
    void quit(CMainDialog& from);
    // Minimises the whole program; screen comes back first when it is restored.
    void minimise(CMainDialog& screen);
    // The desktop minimised or restored screen's window: the rest of the program follows.
    void windowStateChanged(CMainDialog& screen, bool wasMinimised);

private:
    using Children = std::array<QPointer<CMainDialog>, 2>;

    // screen is no longer one of its parent's open children.
    void leaveParent(const CMainDialog& screen);
    void restore(CMainDialog& screen);

    std::map<const CMainDialog*, Children> children_;
    // Set while a window state change is being followed, so that the changes the following makes
    // to other screens are not followed in turn.
    bool followingStateChange_ = false;
};
