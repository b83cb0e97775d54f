#pragma once

// The tray program's options: remind only at start-up or at a chosen time as well, the time on
// a 12-hour clock, and the log-on start. Modeless: the tray program keeps running while it is
// open. Accepting stores "dwChoice" and "dwTime"; either way the dialog tells its owner it has
// ended. Its two extra buttons do what the tray menu does, for desktops without a tray.

#include "ReminderTime.h"

#include <QDialog>

#include <ctime>
#include <functional>

class CAutostartEntry;
class CSettings;
class CUpDownField;
class QCheckBox;
class QRadioButton;

class COptionsDlg : public QDialog {
    Q_OBJECT

public:
    using Clock = std::function<std::time_t()>;

    // The options' help page, in the help folder of the settings.
    static constexpr char kHelpFile[] = "bellwick.hlp";

    // program: the tray program's own path, for a log-on entry made anew.
    COptionsDlg(CSettings& settings, const CAutostartEntry& autostart, std::string program, Clock clock,
                QWidget* parent = nullptr);

    // Whether OK or Cancel ended it.
    bool hasEnded() const { return ended_; }

signals:
    void optionsAccepted();
    void optionsCancelled();
    void checkForRemindersRequested();
    void runAlmanoraRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* promptGroup();
    QWidget* beginAtGroup();
    QWidget* buttonRow();
    void showHelp();
    void showStoredChoices();
    void chooseTime(bool timeChosen);
    void checkHour();
    void checkMinute();
    void checkAmPm();
    void acceptOptions();
    void cancelOptions();

    CSettings& settings_;
    const CAutostartEntry& autostart_;
    std::string program_;
    Clock clock_;
    QRadioButton* onlyAtStartup_ = nullptr;
    QRadioButton* startupAndTime_ = nullptr;
    CUpDownField* hour_ = nullptr;
    CUpDownField* minute_ = nullptr;
    CUpDownField* amPm_ = nullptr;
    QCheckBox* startAtLogOn_ = nullptr;
    bool ended_ = false;
};
