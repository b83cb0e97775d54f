#include "CMainDialog.h"
#include "CScreens.h"
#include "ControlIds.h"
#include "ShellTestApp.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const DialogTemplate kScreenTemplate{920,
                                     QRect(0, 0, 640, 480),
                                     "",
                                     kDialogWindowClass,
                                     101,
                                     0,
                                     {{ids::kCancel, ControlClass::MetaButton, QRect(10, 10, 80, 30), "Cancel"}}};

// A screen that records the close requests it gets, and may refuse to let a quit go on.
class RecordingScreen : public CMainDialog {
public:
    RecordingScreen(CMainDialog* parent, std::vector<RecordingScreen*>& log)
        : CMainDialog(&kScreenTemplate, parent, true), log_(log)
    {
    }

    void requestClose(int reason) override
    {
        log_.push_back(this);
        if (keepOpen) {
            CScreens::setQuitRequested(false);
            return;
        }
        CMainDialog::requestClose(reason);
    }

    bool onCommand(int commandId) override
    {
        if (commandId == ids::kCancel && refuseCancel) {
            setClosePermitted(false);
            return true;
        }
        return CMainDialog::onCommand(commandId);
    }

    bool keepOpen = false;
    bool refuseCancel = false;

private:
    std::vector<RecordingScreen*>& log_;
};

class Quit : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellTestApp();
        CScreens::setQuitRequested(false);
        CScreens::setPaintSuppressed(false);
    }
    void TearDown() override
    {
        CScreens::setMainScreen(nullptr);
        CScreens::setModalRoot(nullptr);
        CScreens::setQuitRequested(false);
        CScreens::setPaintSuppressed(false);
    }

    // Runs f once the modal loop that is starting is under way.
    static void soon(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

    std::vector<RecordingScreen*> log;
};

// Quit from a screen two levels down asks the two screens above the main screen to close, then
// every modal loop ends: the start-up's own exec() returns.
TEST_F(Quit, FromANestedScreenEndsEveryModalLoop)
{
    RecordingScreen main(nullptr, log);
    CScreens::setMainScreen(&main);
    CScreens::setModalRoot(&main);
    bool childReturned = false;
    bool grandchildReturned = false;
    RecordingScreen* childSeen = nullptr;
    RecordingScreen* grandchildSeen = nullptr;
    soon([&] {
        RecordingScreen child(&main, log);
        childSeen = &child;
        soon([&] {
            RecordingScreen grandchild(&child, log);
            grandchildSeen = &grandchild;
            soon([&] { grandchild.sendCommand(ids::kCmdQuit); });
            grandchild.exec();
            grandchildReturned = true;
        });
        child.exec();
        childReturned = true;
        EXPECT_EQ(log.size(), 2u);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        CScreens::endModalLoops();
        FAIL() << "quit did not end the loops";
    });
    watchdog.start(20000);
    main.exec();
    watchdog.stop();
    EXPECT_TRUE(grandchildReturned);
    EXPECT_TRUE(childReturned);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], grandchildSeen);
    EXPECT_EQ(log[1], childSeen);
    EXPECT_TRUE(CScreens::quitRequested());
    EXPECT_TRUE(CScreens::modalLoops().empty());
}

// A screen that keeps the user (its check failed) stops the quit: the loops go on.
TEST_F(Quit, AScreenThatStaysStopsTheQuit)
{
    RecordingScreen main(nullptr, log);
    CScreens::setMainScreen(&main);
    bool quitStopped = false;
    soon([&] {
        RecordingScreen child(&main, log);
        child.keepOpen = true;
        soon([&] {
            child.sendCommand(ids::kCmdQuit);
            quitStopped = !CScreens::quitRequested() && CScreens::modalLoops().size() == 2;
            child.keepOpen = false;
            child.sendCommand(ids::kCancel);
        });
        child.exec();
        main.sendCommand(ids::kCancel);
    });
    main.exec();
    EXPECT_TRUE(quitStopped);
    EXPECT_TRUE(main.cancelled());
}

// A child that refuses to close keeps its parent open; once it agrees, both close.
TEST_F(Quit, ChildThatRefusesKeepsTheParentOpen)
{
    RecordingScreen main(nullptr, log);
    RecordingScreen child(&main, log);
    child.refuseCancel = true;
    EXPECT_EQ(main.childScreen(0), &child);
    main.sendCommand(ids::kCancel);
    EXPECT_FALSE(main.cancelled());
    EXPECT_FALSE(main.closePermitted());
    EXPECT_TRUE(child.closePermitted());
    EXPECT_EQ(main.childScreen(0), &child);

    child.refuseCancel = false;
    main.sendCommand(ids::kCancel);
    EXPECT_TRUE(child.cancelled());
    EXPECT_TRUE(main.cancelled());
    EXPECT_EQ(main.childScreen(0), nullptr);
}

using ScreenStack = Quit;

// Minimising a sub-screen minimises the whole program; restoring the program brings that same
// sub-screen back to the front, not the main screen that followed it down.
TEST_F(ScreenStack, MinimisingASubScreenMinimisesTheProgram)
{
    RecordingScreen main(nullptr, log);
    CScreens::setMainScreen(&main);
    RecordingScreen child(&main, log);
    main.show();
    child.show();
    child.showMinimized();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(CScreens::toReactivate(), &child);

    main.showNormal();
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(child.isMinimized());
    EXPECT_EQ(CScreens::toReactivate(), &child);
    child.done(QDialog::Rejected);
    main.done(QDialog::Rejected);
}

} // namespace
