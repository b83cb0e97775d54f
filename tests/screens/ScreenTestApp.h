#pragma once

// One QApplication for the screen tests, made on first use, with the planner's controls
// installed and the display fixed at 1024 x 768, so that the layout does not depend on the
// machine. Message boxes are answered OK and remembered.

#include "CScreens.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

QApplication& screenTestApp();

// The message boxes shown since the list was last cleared.
std::vector<MessageRequest>& shownMessages();

// From now on message boxes are answered with reply, and remembered in shownMessages().
void answerMessages(MessageReply reply = {});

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

// Opens a modal screen of that class with open, runs use on it from inside its modal loop once
// it is up, and closes it when use left it open. True when use ran.
template <typename Screen>
bool useModal(const std::function<void()>& open, const std::function<void(Screen&)>& use)
{
    bool used = false;
    QTimer::singleShot(0, [&] {
        Screen* screen = waitForModal<Screen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        QTest::qWait(20);
        use(*screen);
        used = true;
        if (screen->isVisible()) {
            screen->reject();
        }
    });
    open();
    return used;
}

// Closes every modal screen still open, so that a failed step does not leave one waiting for
// the user.
void closeModals();
