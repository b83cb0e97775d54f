#pragma once

// The application-wide commands: menu and accelerator commands that the screen they reached
// did not handle itself.

class CMainDialog;

class CCommandTable {
public:
    // Runs commandId for screen (where the command arrived). False for an id the table does not
    // know.
    static bool dispatch(int commandId, CMainDialog& screen);

    // The screen commands go to: the active window when it is a screen, else the last active
    // screen, else fallback.
    static CMainDialog& activeScreen(CMainDialog& fallback);

    // Tells the user, over screen, that the part a command or button leads to is still to come;
    // style: the message box's buttons and icon.
    static void showNotAvailable(CMainDialog& screen, unsigned style);
};
