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

    // The text every command of a part still to come shows.
    static const char* notAvailableText() { return "This part of Almanora is not available yet."; }
};
