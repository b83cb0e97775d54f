/*
 * A hidden top-level widget that ties the tray icon, the options dialog, the timed-run logic and
 * the reminder runs together. The constructor only builds the window and a stopped timer. start()
 * then makes the icon, starts the timer when a time is chosen, settles today's timed run and runs
 * the reminders once. While the options dialog is open the timer stays stopped. The dialog's end
 * signal rereads the settings and decides again whether the timer runs. A registered message from
 * another start of the program opens the options.
 */
#include "CMainFrame.h"

#include "COptionsDlg.h"
#include "TrayTexts.h"

#include "shell/DialogTemplate.h"

#include "platform/RegisteredMessageEvent.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowAnnouncer.h"
#include "platform/WindowFinder.h"

#include <QApplication>
#include <QTimer>

CMainFrame::CMainFrame(CSettings& settings, CReminderRuns& runs, const CAutostartEntry& autostart, std::string program,
                       Clock clock, CTrayIcon::Probe trayProbe)
    : settings_(settings), runs_(runs), timedRuns_(settings), autostart_(autostart), program_(std::move(program)),
      clock_(std::move(clock)), trayProbe_(std::move(trayProbe)), timer_(new QTimer(this))
{
    setWindowTitle(QString::fromLatin1(traytexts::kWindowTitle));
    platform::setWindowClass(this, traytexts::kWindowClass);
    // Hidden as it is, the window must still be found: a second start looks for it.
    platform::announceWhileHidden(this);
    setGeometry(5, 5, 200, 200);
    // The interval is set here, but the timer starts only through startTimerIfChosen.
    timer_->setInterval(kTimerIntervalMs);
    connect(timer_, &QTimer::timeout, this, &CMainFrame::tick);
}

CMainFrame::~CMainFrame()
{
    delete options_;
}

void CMainFrame::start()
{
    trayIcon_ = new CTrayIcon(trayProbe_, this);
    connect(trayIcon_, &CTrayIcon::checkForRemindersRequested, this, &CMainFrame::runReminders);
    connect(trayIcon_, &CTrayIcon::runAlmanoraRequested, this, &CMainFrame::runAlmanora);
    connect(trayIcon_, &CTrayIcon::optionsRequested, this, &CMainFrame::openOptions);
    // Close ends the whole application, not just this window.
    connect(trayIcon_, &CTrayIcon::closeRequested, qApp, &QApplication::quit);
    startTimerIfChosen();
    // The first run uses "-s" as a timed run would, so it stands for a timed run missed today.
    timedRuns_.takeOwedRunAtStart(localMomentOf(clock_()));
    runReminders();
}

void CMainFrame::runReminders()
{
    // Only NotInstalled is reported; Started, PlannerForward and StartFailed pass silently.
    if (runs_.runReminders() == CReminderRuns::Outcome::NotInstalled) warnNotInstalled();
}

void CMainFrame::runAlmanora()
{
    if (runs_.runPlanner() == CReminderRuns::Outcome::NotInstalled) warnNotInstalled();
}

void CMainFrame::warnNotInstalled() const
{
    platform::SystemMessageBox::show(traytexts::kWindowTitle, traytexts::kNotInstalled, platform::MessageButtons::Ok);
}

bool CMainFrame::timerRunning() const
{
    return timer_->isActive();
}

void CMainFrame::startTimerIfChosen()
{
    timedRuns_.readSettings();
    if (timedRuns_.timeChosen()) timer_->start();
}

void CMainFrame::tick()
{
    // Passed as a lambda so the window search runs only when CTimedRuns asks for it.
    const auto reminderScreenShown = [] { return platform::WindowFinder().findWindow(kPopupWindowClass).has_value(); };
    if (!timedRuns_.tick(localMomentOf(clock_()), reminderScreenShown)) return;
    // Marked before the run so that runReminders passes "-s", as it does for the first run.
    runs_.markTimedRun();
    runReminders();
}

void CMainFrame::openOptions()
{
    // options_ is a QPointer, so it reads null once the dialog is destroyed.
    if (options_ != nullptr && !options_->hasEnded()) {
        options_->show();
        options_->raise();
        options_->activateWindow();
        return;
    }
    delete options_;
    // Stopped while the dialog is open; optionsEnded starts it again when the choice allows.
    timer_->stop();
    // No parent is given, so the dialog is its own window and is deleted by the next openOptions
    // or by the destructor.
    options_ = new COptionsDlg(settings_, autostart_, program_, clock_);
    connect(options_, &COptionsDlg::optionsAccepted, this, &CMainFrame::optionsEnded);
    connect(options_, &COptionsDlg::optionsCancelled, this, &CMainFrame::optionsEnded);
    connect(options_, &COptionsDlg::checkForRemindersRequested, this, &CMainFrame::runReminders);
    connect(options_, &COptionsDlg::runAlmanoraRequested, this, &CMainFrame::runAlmanora);
    options_->show();
}

// Accepted or cancelled alike: the choice as it now stands decides whether the timer runs.
void CMainFrame::optionsEnded()
{
    startTimerIfChosen();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == platform::RegisteredMessageEvent::eventType()) {
        const auto* message = static_cast<platform::RegisteredMessageEvent*>(event);
        if (message->name() == traytexts::kShowOptionsMessage) {
            // After openOptions, options_ is non-null whether it reused a dialog or made one.
            openOptions();
            // Asked for by a start of the program, the options come to the front.
            options_->raise();
            options_->activateWindow();
        }
        // Every registered message is consumed, even one with another name.
        return true;
    }
    return QWidget::event(event);
}
