#include "CPlannerApp.h"

#include "AutomaticAnswers.h"
#include "CSessionEnd.h"
#include "SingleInstance.h"

#include "CCalendarDlg.h"
#include "CPlannerContext.h"
#include "PlannerStrings.h"
#include "platform/Profile.h"
#include "platform/RegisteredMessageEvent.h"
#include "platform/WindowFinder.h"
#include "shell/CHelpWindow.h"
#include "shell/CMainDialog.h"
#include "shell/CScreens.h"
#include "shell/controls/ControlMaker.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kProgramNameString = 5140; // "Almanora"

std::string plannerText(int id)
{
    return std::string(plannerString(id));
}

} // namespace

CPlannerApp::CPlannerApp(int& argc, char** argv)
    : QApplication(argc, argv), mode_(plannerModeOf(commandLineOf(argc, argv))),
      settings_(platform::Registry(platform::Registry::defaultFilePath())),
      systemMessages_(plannerText(kProgramNameString), plannerText),
      sessionEnd_(new CSessionEnd([this] { quitScreens(); }, this))
{
    showCardProgramOnExit_ = mode_ == PlannerMode::CardProgram;
    installAutomaticAnswers();
}

CPlannerApp::~CPlannerApp() = default;

int CPlannerApp::run()
{
    int exitCode = 0;
    if (startUp()) exitCode = runMode();
    end();
    return exitCode;
}

// The program's own message box in the modes with screens, the system's in the others.
platform::UserMessages& CPlannerApp::messages()
{
    if (showsPlannerScreens(mode_)) return programMessages_;
    return systemMessages_;
}

// Everything every mode needs: no other copy, the folders, the movable-date tables.
bool CPlannerApp::startUp()
{
    if (yieldToAnotherCopy(platform::WindowFinder(), messages())) return false;
    std::optional<InstallFolders> folders = readInstallFolders(settings_, messages());
    if (!folders) return false;
    folders_ = std::move(*folders);
    return tables_.loadHolidayTables(messages());
}

int CPlannerApp::runMode()
{
    switch (mode_) {
    case PlannerMode::Interactive:
    case PlannerMode::CardProgram:
        runInteractive();
        return 0;
    case PlannerMode::Prepare:
        prepareDataFile();
        return 0;
    case PlannerMode::Reminder:
    case PlannerMode::SilentReminder:
    case PlannerMode::Import:
    case PlannerMode::Export:
        break;
    }
    return refuseUnavailableMode();
}

int CPlannerApp::refuseUnavailableMode() const
{
    std::fprintf(stderr, "planner: the mode %s is not available yet.\n", std::string(switchOf(mode_)).c_str());
    return 2;
}

// "-x": the data file is opened as at a first start (taking over another product's data where
// there is some) and, when there was none at all, created with the default catalogue, so that
// the installation leaves a data file behind. No screen opens.
void CPlannerApp::prepareDataFile()
{
    dataFile_ = std::make_unique<CDataFile>(model_, folders_.data, settings_,
                                            platform::Profile(platform::Profile::winIniPath()), systemMessages_,
                                            systemMessages_);
    if (dataFile_->openAtStart(tables_, CDataFile::Reporting::Quiet, CDataFile::Fallback::DefaultFiles))
        dataFile_->saveIfDirty();
}

void CPlannerApp::runInteractive()
{
    registerWindowClasses();
    installControls();
    dataFile_ = std::make_unique<CDataFile>(model_, folders_.data, settings_,
                                            platform::Profile(platform::Profile::winIniPath()), programMessages_,
                                            systemMessages_);
    if (!dataFile_->openAtStart(tables_, CDataFile::Reporting::OnScreen, CDataFile::Fallback::DefaultFiles)) return;
    beginWaitCursor();
    dataFile_->compactIfNeeded();
    endWaitCursor();
    runMonthCalendar();
    dataFile_->runHouseholdCheckIfAsked();
    dataFile_->saveAtEnd(CDataFile::Reporting::Quiet);
}

// The month calendar as modal root and main screen for as long as it runs.
void CPlannerApp::runMonthCalendar()
{
    CPlannerContext context(model_, tables_, settings_,
                            {[this] { dataFile_->setDirty(); }, [this] { dataFile_->saveIfDirty(); }});
    CCalendarDlg calendar(context);
    CScreens::setModalRoot(&calendar);
    CScreens::setMainScreen(&calendar);
    sessionEnd_->arm();
    calendar.exec();
    sessionEnd_->disarm();
    CScreens::setMainScreen(nullptr);
    CScreens::setModalRoot(nullptr);
}

// Our windows become findable by the other programs (the tray program, the launchers, a second
// copy) by their classes.
void CPlannerApp::registerWindowClasses()
{
    announcer_.start();
    installEventFilter(this);
}

bool CPlannerApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == platform::RegisteredMessageEvent::eventType()) {
        if (static_cast<platform::RegisteredMessageEvent*>(event)->name() == kShowCardProgramMessage)
            showCardProgramOnExit_ = true;
    } else if (event->type() == QEvent::Show) {
        auto* screen = qobject_cast<CMainDialog*>(watched);
        if (screen != nullptr && screen->isWindow() && !platform::hasWindowClass(screen) &&
            screen->dialogTemplate() != nullptr)
            platform::setWindowClass(screen, std::string(screen->dialogTemplate()->windowClass));
    }
    return QApplication::eventFilter(watched, event);
}

// As the Quit command does it: from the screen the user last worked in.
void CPlannerApp::quitScreens()
{
    if (CMainDialog* screen = CScreens::lastActive())
        screen->quit();
    else
        CScreens::endModalLoops();
}

void CPlannerApp::beginWaitCursor()
{
    if (waitCount_++ == 0) setOverrideCursor(Qt::WaitCursor);
}

void CPlannerApp::endWaitCursor()
{
    if (waitCount_ <= 0) return;
    if (--waitCount_ == 0) restoreOverrideCursor();
}

void CPlannerApp::showCardProgram() const
{
    const platform::WindowFinder finder;
    if (const std::optional<platform::WindowHandle> cardProgram = finder.findWindow(kCardProgramClass))
        finder.restore(*cardProgram);
}

void CPlannerApp::end()
{
    tables_.freeHolidayTables();
    CHelpWindow::closeHelp();
    while (waitCount_ > 0) endWaitCursor();
    if (showCardProgramOnExit_) showCardProgram();
}
