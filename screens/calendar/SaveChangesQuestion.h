#pragma once

#include <functional>

class CMainDialog;

// Asks over screen whether to save the changes made on it: MessageResult::kYes, kNo or kCancel.
int askToSaveChanges(CMainDialog& screen);

// The home button of an editing screen: without changes the screen closes; with changes the
// user chooses to store them (store runs and closes the screen when it succeeds), to drop them
// (the screen closes) or to stay.
void leaveAskingToSave(CMainDialog& screen, bool changed, const std::function<void()>& store);
