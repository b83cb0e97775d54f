#pragma once

// One QApplication for the screen tests, made on first use, with the planner's controls
// installed and the display fixed at 1024 x 768, so that the layout does not depend on the
// machine. Message boxes are answered OK and remembered.

#include "CScreens.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <vector>

QApplication& screenTestApp();

// The message boxes shown since the last clearShownMessages.
std::vector<MessageRequest>& shownMessages();

// The modal screen of that class in front once it shows and takes clicks, or null after a
// second.
template <typename Screen>
Screen* waitForModal()
{
    for (int wait = 0; wait < 100; ++wait) {
        if (auto* modal = qobject_cast<Screen*>(QApplication::activeModalWidget());
            modal != nullptr && modal->isVisible() && !CScreens::discardInput()) {
            return modal;
        }
        QTest::qWait(10);
    }
    return nullptr;
}

// Closes every modal screen still open, so that a failed step does not leave one waiting for
// the user.
void closeModals();
