#pragma once

// What the screens ask of the application object that the framework cannot do itself. The
// planner's application installs its implementation at start; without one the framework takes
// the help folder from the settings of the screen's context and tells the user that the card
// program cannot be started from here.

#include <QString>

class CMainDialog;

class CApplicationActions {
public:
    virtual ~CApplicationActions() = default;

    // Starts the card program or brings it forward (the card-program button and menu command).
    virtual void startCardProgram(CMainDialog& from) = 0;
    // The folder of the help files, ending in "/".
    virtual QString helpFolder() const = 0;

    // The installed application actions, or null.
    static CApplicationActions* installed();
    static void install(CApplicationActions* actions);
};
