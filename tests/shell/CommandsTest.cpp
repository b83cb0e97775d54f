/*
 * Tests that commands reach the right screen. CommandLog records each id its onCommand receives
 * and then passes most of them on to CMainDialog. The tests cover menu Print and Options routing,
 * accelerators that follow their menu items, clicks lost while a screen is built, and
 * CProgramMessages answering through the program's message box. The fixture resets the global
 * CScreens roots and the message responder after each test, because tests point them at stack
 * screens and capturing lambdas.
 */
#include "CCommandTable.h"
#include "CMainDialog.h"
#include "CProgramMessages.h"
#include "CScreens.h"
#include "ControlIds.h"
#include "MessageBox.h"
#include "ShellTestApp.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kPrintButton = 1050;

const DialogTemplate kScreen{930,
                             QRect(0, 0, 640, 480),
                             "",
                             kDialogWindowClass,
                             101,
                             0,
                             {{kPrintButton, ControlClass::Button, QRect(100, 100, 120, 40), "PRINT"}}};
// A print wizard: it holds the print-now control and an OK button.
const DialogTemplate kPrintWizard{931,
                                  QRect(0, 0, 640, 480),
                                  "",
                                  kDialogWindowClass,
                                  101,
                                  0,
                                  {{ids::kPrintNowControl, ControlClass::Button, QRect(100, 100, 120, 40), "PRINT NOW"},
                                   {ids::kOk, ControlClass::Button, QRect(300, 100, 120, 40), "OK"}}};

// A screen that keeps every command it is given.
class CommandLog : public CMainDialog {
public:
    explicit CommandLog(const DialogTemplate* t, CMainDialog* parent = nullptr) : CMainDialog(t, parent, true) { }
    bool onCommand(int commandId) override
    {
        commands.push_back(commandId);
        // The id is recorded before anything else. kOk returns false without reaching the base
        // handler, so OK on the wizard is logged and the base handling of OK does not run.
        return commandId != ids::kOk && CMainDialog::onCommand(commandId);
    }
    std::vector<int> commands;
};

class Commands : public ::testing::Test {
protected:
    void SetUp() override { shellTestApp(); }
    void TearDown() override
    {
        CScreens::setModalRoot(nullptr);
        CScreens::setMainScreen(nullptr);
        setMessageResponder({});
    }
};

// Print goes to the screen in front: its PRINT command, or OK on the print wizard.
TEST_F(Commands, PrintAndOptionsReachTheirScreens)
{
    CommandLog root(&kScreen);
    CommandLog wizard(&kPrintWizard, &root);
    CScreens::setModalRoot(&root);
    CScreens::setLastActive(&root);
    // The two menu ids are logged at once. kCmdPrint and kCmdOptions arrive only after
    // processEvents, which the expected order of four ids shows.
    root.sendCommand(ids::kMenuPrint);
    root.sendCommand(ids::kMenuOptions);
    QCoreApplication::processEvents();
    EXPECT_EQ(root.commands, (std::vector<int>{ids::kMenuPrint, ids::kMenuOptions, ids::kCmdPrint, ids::kCmdOptions}));

    // With the wizard last active, menu Print turns into kOk straight away, without processing
    // events.
    CScreens::setLastActive(&wizard);
    wizard.sendCommand(ids::kMenuPrint);
    EXPECT_EQ(wizard.commands, (std::vector<int>{ids::kMenuPrint, ids::kOk}));
}

// Accelerator keys run their commands, except while the menu item of the command is off.
TEST_F(Commands, AcceleratorsFollowTheirMenuItems)
{
    CommandLog root(&kScreen);
    CScreens::setModalRoot(&root);
    root.show();
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    QTest::keyClick(&root, Qt::Key_I, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(root.commands, (std::vector<int>{ids::kMenuOptions, ids::kCmdOptions}));

    root.commands.clear();
    // Menu actions are found by the object name "command" followed by the command id.
    root.menuBar()->findChild<QAction*>(QStringLiteral("command%1").arg(ids::kMenuOptions))->setEnabled(false);
    QTest::keyClick(&root, Qt::Key_I, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(root.commands.empty());
    root.done(QDialog::Accepted);
}

// Clicks made while a screen is being built are lost; once it is up, clicks count.
TEST_F(Commands, ClicksDuringTheBuildAreLost)
{
    CommandLog screen(&kScreen);
    screen.show();
    // The layout runs before the window is exposed, so the first click falls while the screen
    // still counts as being built.
    screen.layoutControls(false);
    QWidget* button = screen.control(kPrintButton);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(screen.commands.empty());
    // The click only counts once the screen is exposed and a short wait has passed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTest::qWait(20);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(screen.commands, std::vector<int>{kPrintButton});
    screen.done(QDialog::Accepted);
}

// The core's questions appear in the program's box and come back as the core's answers.
TEST_F(Commands, CoreMessagesUseTheProgramsBox)
{
    std::vector<MessageRequest> requests;
    setMessageResponder([&](const MessageRequest& request) {
        requests.push_back(request);
        // Every box answers No with the check box unticked.
        return MessageReply{MessageResult::kNo, false};
    });
    CProgramMessages messages;
    EXPECT_EQ(messages.showMessage(5302, platform::MessageButtons::YesNo), platform::MessageAnswer::No);
    // This box shows only Ok, and a reply of No presses the first shown button, so the answer is
    // Ok.
    EXPECT_EQ(messages.showMessageText("Kept aside.", platform::MessageButtons::Ok), platform::MessageAnswer::Ok);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Oops!"));
    EXPECT_EQ(requests[0].buttons, (std::vector<int>{MessageResult::kYes, MessageResult::kNo}));
    EXPECT_EQ(requests[1].title, QStringLiteral("Notice"));
    EXPECT_EQ(requests[1].text, QStringLiteral("Kept aside."));
}

} // namespace
