/*
 * Tests the hint line of CMainDialog. setHint shows the hint string and writes one debug line to
 * stderr for each change. A popup without its own line uses its parent's line. Hovering menu
 * titles and items sets their hint ids, while closing a menu, moving the pointer over bare screen
 * or closing a screen opened over it clears the hint. Each test captures stderr around its setHint
 * calls, to check the debug text or keep it out of the output.
 */
#include "CMainDialog.h"
#include "CScreens.h"
#include "ControlIds.h"
#include "ShellTestApp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const DialogTemplate kWithHintLine{910,
                                   QRect(0, 0, 640, 480),
                                   "",
                                   kDialogWindowClass,
                                   101,
                                   0,
                                   {{ids::kHintLine, ControlClass::ColorStatic, QRect(150, 440, 340, 20), ""},
                                    {ids::kOk, ControlClass::MetaButton, QRect(10, 10, 80, 30), "OK"}}};
// This template has no hint line control, so a popup built from it has none of its own.
const DialogTemplate kPopup{911,
                            QRect(200, 150, 240, 160),
                            "",
                            kDialogWindowClass,
                            0,
                            0,
                            {{ids::kOk, ControlClass::MetaButton, QRect(80, 100, 80, 30), "OK"}}};

class HintLine : public ::testing::Test {
protected:
    void SetUp() override { shellTestApp(); }
};

TEST_F(HintLine, ShowsTheStringAndWritesTheDebugTextOncePerChange)
{
    CMainDialog screen(&kWithHintLine, nullptr, true);
    ::testing::internal::CaptureStderr();
    // The second call with the same id writes nothing, so exactly one debug line is captured.
    screen.setHint(4020);
    screen.setHint(4020);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "SetHintID: 4020 - Message \"Click the arrow to see more of the list.\"\n");
    EXPECT_EQ(screen.hintId(), 4020);
    EXPECT_EQ(screen.hintLineText(), QStringLiteral("Click the arrow to see more of the list."));

    ::testing::internal::CaptureStderr();
    // Hint 0 clears the line and writes no debug text.
    screen.setHint(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(screen.hintLineText(), QString());
}

// A popup without a hint line of its own uses its parent's.
TEST_F(HintLine, PopupWithoutHintLineUsesTheParents)
{
    CMainDialog screen(&kWithHintLine, nullptr, true);
    CMainDialog popup(&kPopup, &screen, false);
    ::testing::internal::CaptureStderr();
    // The string for 4005 lands on the parent screen's line; the popup's own text stays empty.
    popup.setHint(4005);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(popup.hintLineText(), QString());
    EXPECT_EQ(screen.hintLineText(), QStringLiteral("Need a hand? Click HELP to read about this screen."));
}

// Menu items show the string of their command, menu titles string 158; closing a menu and the
// pointer on the bare screen clear the line.
TEST_F(HintLine, MenusAndTheBareScreen)
{
    CMainDialog screen(&kWithHintLine, nullptr, true);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.layoutControls(false);
    ::testing::internal::CaptureStderr();

    QAction* fileTitle = screen.menuBar()->actions().front();
    // Emitting hovered directly stands for the pointer resting on the first menu title; titles
    // show hint 158.
    emit screen.menuBar()->hovered(fileTitle);
    EXPECT_EQ(screen.hintId(), 158);
    EXPECT_EQ(screen.hintLineText(),
              QStringLiteral("Click on or move the pointer to a menu item to see its description."));

    QMenu* file = fileTitle->menu();
    // The item's object name carries command 40003, and its hint id is that same command id.
    auto* quit = screen.menuBar()->findChild<QAction*>(QStringLiteral("command40003"));
    ASSERT_NE(quit, nullptr);
    emit file->hovered(quit);
    EXPECT_EQ(screen.hintId(), 40003);
    // Hiding the menu clears the hint to 0.
    emit file->aboutToHide();
    EXPECT_EQ(screen.hintId(), 0);

    screen.setHint(4020);
    // Point (300, 200) lies over neither the OK button nor the hint line, so it counts as bare
    // screen and clears hint 4020.
    QTest::mouseMove(&screen, QPoint(300, 200));
    EXPECT_EQ(screen.hintId(), 0);
    ::testing::internal::GetCapturedStderr();
    screen.done(QDialog::Accepted);
}

// When a screen closes, the screen under it no longer shows the hint of the button that opened it.
TEST_F(HintLine, AClosedScreenLeavesNoHintOnTheScreenUnderIt)
{
    CMainDialog screen(&kWithHintLine, nullptr, true);
    CMainDialog opened(&kWithHintLine, &screen, true);
    ::testing::internal::CaptureStderr();
    screen.setHint(4020);
    // Closing the child screen clears the hint set on its parent before it closed.
    opened.done(QDialog::Accepted);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(screen.hintId(), 0);
    EXPECT_EQ(screen.hintLineText(), QString());
}

} // namespace
