#pragma once

// The planner's application object: reads the one switch of the command line, refuses to run
// beside another copy, reads the installation's folders from the settings, loads the
// movable-date tables, opens the data file and runs one mode; at the end it saves the data file
// with its backup. It owns the data model for the whole run. There is no event loop of its own:
// every screen runs its own modal loop inside run().

#include "ExitCode.h"
#include "InstallFolders.h"
#include "PlannerMode.h"

#include "CDataFile.h"
#include "CDataModel.h"
#include "HolidayTables.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowAnnouncer.h"
#include "settings/CSettings.h"
#include "shell/CProgramMessages.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <string>

class CImportQuestions;
struct DataFileKeeping;
class CSessionEnd;

class CPlannerApp : public QApplication {
    Q_OBJECT

public:
    // The registered message by which the card program asks to be shown when the planner ends.
    static constexpr char kShowCardProgramMessage[] = "ZANQIL_MAXIMIZEONEXIT";
    // The card program's window class.
    static constexpr char kCardProgramClass[] = "ZandorQuilleryClass";

    // messageOutput: where the system message box's messages go.
    CPlannerApp(int& argc, char** argv, platform::SystemMessageBox::Output messageOutput);
    ~CPlannerApp() override;

    // The whole run: start-up, the mode, the saves at its end. Returns the exit code (see
    // ExitCode.h).
    int run();

    // Nested: each begin shows the wait cursor, the end that balances the first begin restores
    // the cursor it replaced; extra ends are ignored.
    void beginWaitCursor();
    void endWaitCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::UserMessages& messages();
    ExitCode startUp();
    void keepUnreadableSettingsAside();
    ExitCode runMode();
    ExitCode runInteractive();
    void runMonthCalendar();
    ExitCode runReminders();
    void runRemindersLoaded();
    int runReminderWindow();
    // How the screens mark the data changed and have it written.
    DataFileKeeping screenKeeping();
    ExitCode prepareDataFile();
    ExitCode runImport();
    ExitCode runExport();
    std::unique_ptr<CImportQuestions> importQuestions() const;
    // The data file holder, its messages in `messages` (the quiet ones always in the system's).
    void makeDataFile(platform::UserMessages& messages);
    void registerWindowClasses();
    void quitScreens();
    void showCardProgram() const;
    void end();

    PlannerMode mode_;
    std::optional<std::string> exchangeFile_; // "-i FILE", "-e FILE"
    CSettings settings_;
    platform::SystemMessageBox systemMessages_;
    CProgramMessages programMessages_;
    CDataModel model_;
    std::unique_ptr<CDataFile> dataFile_;
    HolidayTables tables_;
    InstallFolders folders_;
    platform::WindowAnnouncer announcer_;
    CSessionEnd* sessionEnd_;
    bool showCardProgramOnExit_ = false;
    int waitCount_ = 0;
};
