// Bellwick's options dialog, its main window's timer around it, and the tray icon's decision
// with an injected tray probe, offscreen; a picture of the options at 1024 x 768 is kept in the
// build's artefacts folder.

#include "CAutostartEntry.h"
#include "CMainFrame.h"
#include "COptionsDlg.h"
#include "CReminderRuns.h"
#include "CTrayIcon.h"
#include "CUpDownField.h"
#include "TraySettings.h"

#include "shell/CHelpWindow.h"

#include "settings/CSettings.h"

#include "tests/support/FileText.h"
#include "tests/support/StandInPlanner.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Local time is UTC in these tests, whatever the machine's zone.
const bool kLocalTimeIsUtc = [] {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The lambda runs during static initialisation, so TZ is already UTC and tzset has taken it
    // before any test turns the fixed clock into hours and minutes.
    return true;
}();

QApplication& testApp()
{
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "tray_widget_tests";
    static char* argv[] = {name, nullptr};
    // Each test's SetUp calls this, so an existing application is reused rather than a second one
    // being built.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    // Left alive at exit: Qt's test input devices are destroyed after static objects, and must
    // find the application still there.
    return *new QApplication(argc, argv);
}

// 13 December 2026, 10:20:07.
constexpr std::time_t kNow = 1797157207;

std::time_t fixedClock()
{
    // A fixed clock makes "today" and the seconds of now the same in every run, so expected times
    // can be computed from kNow.
    return kNow;
}

class TrayWidgets : public ::testing::Test {
protected:
    void SetUp() override { testApp(); }

    static QPushButton* okButton(COptionsDlg& dialog)
    {
        // Takes the first button box found and assumes the dialog has one with an Ok button.
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    template <typename T>
    T* child(QWidget& parent, const char* name)
    {
        return parent.findChild<T*>(name);
    }

    // Types text into the field and leaves it for the next one, as the user does with Tab.
    void typeAndLeave(COptionsDlg& dialog, const char* field, const char* text, const char* next)
    {
        // Keys go to the field's inner line edit, and the next field takes the focus so that
        // leaving the field makes it check and reformat the typed text.
        QLineEdit* edit = child<CUpDownField>(dialog, field)->edit();
        edit->setFocus();
        // Selecting everything first makes the typed text replace the current value instead of
        // being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        child<CUpDownField>(dialog, next)->edit()->setFocus();
    }

    // Members are built in declaration order, so temp must come before settings and autostart,
    // which both take their file paths from it; each test gets a fresh registry file and desktop
    // entry.
    TempFolder temp;
    CSettings settings{platform::Registry(temp.file("registry.reg"))};
    CAutostartEntry autostart{temp.file("autostart/almanora-reminders.desktop")};
};

TEST_F(TrayWidgets, OptionsCheckTheFieldsAndStoreTheTimeOfTodayAndTheChoice)
{
    COptionsDlg dialog(settings, autostart, "/opt/almanora/Bellwick", fixedClock);
    dialog.show();
    // The window is made active so that the focus moves made by typeAndLeave take effect.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // With empty settings, the dialog expects 8:00 AM and the "startup and time" choice.
    EXPECT_EQ(child<CUpDownField>(dialog, "hour")->text(), "8");
    EXPECT_EQ(child<CUpDownField>(dialog, "minute")->text(), "00");
    EXPECT_EQ(child<CUpDownField>(dialog, "amPm")->text(), "AM");
    EXPECT_TRUE(child<QRadioButton>(dialog, "startupAndTime")->isChecked());

    // Out-of-range input is expected to be held to the limit: hour 13 shows 12 and minute 75 shows
    // 59, while "pm" is upper-cased.
    typeAndLeave(dialog, "hour", "13", "minute");
    EXPECT_EQ(child<CUpDownField>(dialog, "hour")->text(), "12");
    typeAndLeave(dialog, "minute", "75", "amPm");
    EXPECT_EQ(child<CUpDownField>(dialog, "minute")->text(), "59");
    typeAndLeave(dialog, "amPm", "pm", "hour");
    EXPECT_EQ(child<CUpDownField>(dialog, "amPm")->text(), "PM");
    child<CUpDownField>(dialog, "minute")->step(-1);
    EXPECT_EQ(child<CUpDownField>(dialog, "minute")->text(), "58");
    // Stepping the am/pm field from PM gives AM, so the time becomes 12:58 AM.
    child<CUpDownField>(dialog, "amPm")->step(1);
    EXPECT_EQ(child<CUpDownField>(dialog, "amPm")->text(), "AM");

    // 12:58 AM is 00:58 of today, the seconds of now kept.
    QSignalSpy accepted(&dialog, &COptionsDlg::optionsAccepted);
    okButton(dialog)->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(dialog.hasEnded());
    // Subtracting 10:20 from now (10:20:07) leaves midnight plus 7 seconds, and adding 58 minutes
    // gives 00:58:07 of the same day.
    EXPECT_EQ(settings.readNumber(traysettings::kTime), kNow - (10 * 3600 + 20 * 60) + 58 * 60);
    EXPECT_EQ(settings.readNumber(traysettings::kChoice), traysettings::kStartupAndTime);
}

TEST_F(TrayWidgets, OnlyAtStartupDisablesTheTimeAndLogOnStartIsTurnedOffAndOn)
{
    // The entry is turned on before the dialog is built, so the log-on box must start checked.
    autostart.setOn(true, "/opt/almanora/Bellwick");
    COptionsDlg dialog(settings, autostart, "/opt/almanora/Bellwick", fixedClock);
    dialog.show();
    EXPECT_TRUE(child<QCheckBox>(dialog, "startAtLogOn")->isChecked());
    child<QRadioButton>(dialog, "onlyAtStartup")->click();
    EXPECT_FALSE(child<CUpDownField>(dialog, "hour")->isEnabled());
    child<QCheckBox>(dialog, "startAtLogOn")->click();
    okButton(dialog)->click();
    EXPECT_EQ(settings.readNumber(traysettings::kChoice), traysettings::kOnlyAtStartup);
    EXPECT_FALSE(autostart.isOn());
    // Turning the entry off is expected to keep the file and its Exec line and only add
    // Hidden=true.
    EXPECT_NE(readFile(autostart.path()).find("Hidden=true\n"), std::string::npos);
    EXPECT_NE(readFile(autostart.path()).find("Exec=/opt/almanora/Bellwick\n"), std::string::npos);

    // Turning the entry on again removes Hidden, but the test expects the Exec line to keep the
    // first path rather than the one passed here.
    EXPECT_TRUE(autostart.setOn(true, "/elsewhere/Bellwick"));
    EXPECT_TRUE(autostart.isOn());
    EXPECT_EQ(readFile(autostart.path()).find("Hidden"), std::string::npos);
    EXPECT_NE(readFile(autostart.path()).find("Exec=/opt/almanora/Bellwick\n"), std::string::npos);
}

TEST_F(TrayWidgets, HelpOpensTheOptionsPageFromTheHelpFolder)
{
    // A second Registry on the same file writes the help path before the dialog is built, so the
    // dialog finds the help folder through settings.
    platform::Registry registry(temp.file("registry.reg"));
    ASSERT_TRUE(registry.createKey(CSettings::sectionKey(settings::kHelpPath.section)));
    registry.setString(CSettings::sectionKey(settings::kHelpPath.section), settings::kHelpPath.name,
                       ALMANORA_HELP_FOLDER);
    COptionsDlg dialog(settings, autostart, "/opt/almanora/Bellwick", fixedClock);
    dialog.show();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    ASSERT_NE(CHelpWindow::current(), nullptr);
    EXPECT_EQ(CHelpWindow::current()->helpFile(), ALMANORA_HELP_FOLDER "/bellwick.hlp");
    EXPECT_TRUE(CHelpWindow::current()->browser()->toPlainText().contains("Startup & Time"));
    // The help window is shared through CHelpWindow::current, so it is closed here to keep it out
    // of later tests.
    CHelpWindow::closeHelp();
}

// The timer stops while the options are open and runs again after them while the time is
// chosen; "Options..." with the dialog open brings the same dialog forward.
TEST_F(TrayWidgets, TheTimerStopsWhileTheOptionsAreOpen)
{
    const StandInPlanner planner(temp);
    const platform::WindowFinder finder(temp.file("runtime"));
    CReminderRuns runs(planner.folder() + "/", finder);
    // The last argument is the tray probe; returning false means the frame runs without a tray
    // icon.
    CMainFrame frame(settings, runs, autostart, "/opt/almanora/Bellwick", fixedClock, [] { return false; });
    frame.start();
    EXPECT_TRUE(frame.timerRunning());
    // start() is expected to make one silent planner run ("-s") straight away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return planner.calls() == std::vector<std::string>{"-s"}; }));

    frame.openOptions();
    COptionsDlg* options = frame.options();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(frame.timerRunning());
    // A second request while the dialog is open must return the same dialog rather than a new one.
    frame.openOptions();
    EXPECT_EQ(frame.options(), options);
    options->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    // Cancel ends the dialog and, with the time still chosen, restarts the timer.
    EXPECT_TRUE(frame.timerRunning());

    frame.openOptions();
    EXPECT_FALSE(frame.options()->hasEnded());
    EXPECT_FALSE(frame.timerRunning());
    child<QRadioButton>(*frame.options(), "onlyAtStartup")->click();
    okButton(*frame.options())->click();
    // With "only at startup" chosen, OK leaves the timer stopped.
    EXPECT_FALSE(frame.timerRunning());
}

// The first run is silent; "Check for Reminders" shows the reminder screen in any case, and "Run
// Almanora" starts the planner plainly.
TEST_F(TrayWidgets, TheOptionsButtonsCheckForRemindersAndRunAlmanora)
{
    const StandInPlanner planner(temp);
    const platform::WindowFinder finder(temp.file("runtime"));
    CReminderRuns runs(planner.folder() + "/", finder);
    CMainFrame frame(settings, runs, autostart, "/opt/almanora/Bellwick", fixedClock, [] { return false; });
    frame.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return planner.calls().size() == 1; }));
    frame.openOptions();
    child<QPushButton>(*frame.options(), "checkForReminders")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return planner.calls().size() == 2; }));
    child<QPushButton>(*frame.options(), "runAlmanora")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return planner.calls().size() == 3; }));
    // The three calls are the silent first run, the reminder screen shown in any case ("-r") and a
    // plain run with no argument.
    EXPECT_EQ(planner.calls(), (std::vector<std::string>{"-s", "-r", ""}));
}

TEST_F(TrayWidgets, TheIconComesOnlyWithATrayEvenOneThatAppearsLater)
{
    CTrayIcon absent([] { return false; });
    EXPECT_FALSE(absent.hasIcon());

    CTrayIcon present([] { return true; });
    ASSERT_TRUE(present.hasIcon());
    const QList<QAction*> items = present.menu()->actions();
    // Only items 0, 1, 2 and 4 have their texts checked; item 3 is left unchecked.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(present.menu()->defaultAction(), items[0]);
    EXPECT_EQ(items[0]->text(), "C&heck for Reminders");
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_EQ(items[1]->text(), "&Run Almanora");
    EXPECT_EQ(items[2]->text(), "&Options...");
    EXPECT_EQ(items[4]->text(), "&Close");
    QSignalSpy check(&present, &CTrayIcon::checkForRemindersRequested);
    QSignalSpy options(&present, &CTrayIcon::optionsRequested);
    // A double click is expected to ask for a reminder check. The counts below show that a single
    // click (Trigger) emits neither signal, and that the one options request comes from the menu
    // item.
    emit present.icon()->activated(QSystemTrayIcon::DoubleClick);
    emit present.icon()->activated(QSystemTrayIcon::Trigger);
    items[2]->trigger();
    EXPECT_EQ(check.count(), 1);
    EXPECT_EQ(options.count(), 1);

    bool trayThere = false;
    CTrayIcon later([&] { return trayThere; });
    EXPECT_FALSE(later.hasIcon());
    trayThere = true;
    // Waiting for two probe intervals leaves room for at least one probe after the flag turns
    // true.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.hasIcon(); }, 2 * CTrayIcon::kProbeIntervalMs));
}

TEST_F(TrayWidgets, OptionsPictureAt1024x768)
{
    // 10:20:07 plus 7 hours 25 minutes is 17:45:07, which must show as 5 and PM.
    settings.writeNumber(traysettings::kTime, static_cast<uint32_t>(kNow + 7 * 3600 + 25 * 60));
    COptionsDlg dialog(settings, autostart, "/opt/almanora/Bellwick", fixedClock);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The short wait lets pending layout and paint events run before the dialog is grabbed.
    QTest::qWait(50);
    EXPECT_EQ(child<CUpDownField>(dialog, "hour")->text(), "5");
    EXPECT_EQ(child<CUpDownField>(dialog, "amPm")->text(), "PM");

    // The dialog as it stands centred on a 1024 x 768 desktop.
    QImage screen(1024, 768, QImage::Format_RGB32);
    screen.fill(QColor(0x3A, 0x6E, 0xA5));
    const QPixmap picture = dialog.grab();
    // Checking that the picture is smaller than the screen keeps the centring offsets below
    // non-negative.
    ASSERT_LT(picture.width(), 1024);
    ASSERT_LT(picture.height(), 768);
    QPainter painter(&screen);
    // The picture is centred; for example, a 400-pixel-wide picture is drawn at x = (1024 - 400) /
    // 2 = 312.
    painter.drawPixmap((1024 - picture.width()) / 2, (768 - picture.height()) / 2, picture);
    painter.end();
    // The folder is created first because save fails when its folder does not exist.
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    EXPECT_TRUE(screen.save(QStringLiteral(ALMANORA_ARTEFACTS_DIR "/bellwick-options.png")));
}

} // namespace
