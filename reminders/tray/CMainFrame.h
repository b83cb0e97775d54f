#pragma once

// The tray program's hidden main window: found by the other programs by its class and title,
// it runs the reminders once at the start, and at the chosen time through the 5000 ms timer
// (stopped while the options are open), and answers the tray menu and the options.

#include "COptionsDlg.h"
#include "CReminderRuns.h"
#include "CTimedRuns.h"
#include "CTrayIcon.h"

#include <QPointer>
#include <QWidget>

#include <ctime>
#include <functional>

class CAutostartEntry;
class CSettings;
class QTimer;

class CMainFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTimerIntervalMs = 5000;

    using Clock = std::function<std::time_t()>;

    // program: the tray program's own path, for the log-on entry.
    CMainFrame(CSettings& settings, CReminderRuns& runs, const CAutostartEntry& autostart, std::string program,
               Clock clock, CTrayIcon::Probe trayProbe);
    ~CMainFrame() override;

    // What the creation of the window does: the tray icon, the timer when the time is chosen,
    // and the first run of the reminders.
    void start();

    // RunReminders, warning when the planner is not installed.
    void runReminders();
    // The "Run Almanora" command.
    void runAlmanora();
    // "Options...": brings an open options dialog forward, or opens a new one (and stops the
    // timer while it is open).
    void openOptions();

    bool timerRunning() const;
    COptionsDlg* options() const { return options_; }
    CTrayIcon* trayIcon() const { return trayIcon_; }

protected:
    bool event(QEvent* event) override;

private:
    void tick();
    void startTimerIfChosen();
    void optionsEnded();
    void warnNotInstalled() const;

    CSettings& settings_;
    CReminderRuns& runs_;
    CTimedRuns timedRuns_;
    const CAutostartEntry& autostart_;
    std::string program_;
    Clock clock_;
    CTrayIcon::Probe trayProbe_;
    QTimer* timer_;
    CTrayIcon* trayIcon_ = nullptr;
    QPointer<COptionsDlg> options_;
};
