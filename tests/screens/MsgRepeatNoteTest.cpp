/*
 * Shows the repeat-note save question and clicks each of its four buttons in turn. Each click must
 * hide the dialog and leave that button's own result. A last dialog checks the message text and
 * that Escape ends it with D::kCancel.
 */
#include "CMsgRepeatNoteDlg.h"
#include "ScreenTestApp.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each of the four buttons ends the question with its own result; Escape withdraws it.
TEST(MsgRepeatNoteTest, EachButtonEndsWithItsResult)
{
    screenTestApp();
    using D = CMsgRepeatNoteDlg;
    // Each button id is paired with the dialog result its click must leave.
    const std::pair<int, int> cases[] = {
        {D::kTodayOnly, 1317}, {D::kThisDateForward, 1318}, {D::kIgnoreChangesButton, 3}, {D::kCancel, 2}};
    for (const auto& [button, result] : cases) {
        // A fresh dialog is built on each pass because a finished one is hidden and already holds
        // its result.
        D question(nullptr);
        question.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
        QWidget* pressed = question.control(button);
        ASSERT_NE(pressed, nullptr) << button;
        ASSERT_TRUE(pressed->isVisible()) << button;
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
        QTest::qWait(20);
        EXPECT_FALSE(question.isVisible()) << button;
        EXPECT_EQ(question.result(), result) << button;
    }
    D question(nullptr);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    const auto* message = qobject_cast<QLabel*>(question.control(D::kMessageControl));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Save changes for Today Only or This Date Forward?"));
    // Escape must end the dialog with D::kCancel itself as the result.
    QTest::keyClick(&question, Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(question.result(), D::kCancel);
}

} // namespace
