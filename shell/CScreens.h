#pragma once

// Program-wide state of the screen framework: which screens play which part, and the flags that
// every screen reads. One user-interface thread touches it; nothing here owns a screen.

#include <vector>

class CMainDialog;

class CScreens {
public:
    // The screen whose modal loop the start-up is running.
    static CMainDialog* modalRoot();
    static void setModalRoot(CMainDialog* screen);
    // The screen that receives the application-wide commands (the month calendar while it runs).
    static CMainDialog* mainScreen();
    static void setMainScreen(CMainDialog* screen);
    // The screen the user last worked in.
    static CMainDialog* lastActive();
    static void setLastActive(CMainDialog* screen);
    // The screen brought back to the front when the program is restored from minimised.
    static CMainDialog* toReactivate();
    static void setToReactivate(CMainDialog* screen);

    // While set, screens do not paint their backgrounds (screens are being closed or switched).
    static bool paintSuppressed();
    static void setPaintSuppressed(bool suppressed);
    // Set once the user asks to quit; only printing clears it again, for its own cancelling.
    static bool quitRequested();
    static void setQuitRequested(bool requested);
    // Set while a new screen is being built: mouse clicks made meanwhile are lost.
    static bool discardInput();
    static void setDiscardInput(bool discard);

    // Screens running a modal loop, outermost first.
    static const std::vector<CMainDialog*>& modalLoops();

    // Ends every modal loop of the screens, innermost first, so that the start-up carries on
    // after the loop it runs.
    static void endModalLoops();

private:
    friend class CMainDialog;
    static void enterModalLoop(CMainDialog* screen);
    static void leaveModalLoop(CMainDialog* screen);
    // A screen being destroyed: every pointer to it is cleared.
    static void forget(CMainDialog* screen);
};
