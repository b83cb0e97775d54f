#include "CPlannerApp.h"

#include "AutomaticAnswers.h"
#include "CAutomaticImportQuestions.h"
#include "CExportMode.h"
#include "CImportMode.h"
#include "CSessionEnd.h"
#include "SingleInstance.h"

#include "CCalendarDlg.h"
#include "CDisplayRemindersDlg.h"
#include "CPlannerContext.h"
#include "CScreenImportQuestions.h"
#include "DefaultCatalogue.h"
#include "PlannerStrings.h"
#include "platform/MessageAutoAnswer.h"
#include "platform/Profile.h"
#include "platform/RegisteredMessageEvent.h"
#include "platform/WindowFinder.h"
#include "shell/CHelpWindow.h"
#include "shell/CMainDialog.h"
#include "shell/CScreens.h"
#include "shell/controls/ControlMaker.h"

#include <string>

namespace {

constexpr int kProgramNameString = 5140;        // "Almanora"
constexpr int kSettingsKeptAsideMessage = 5446; // %s: where the unreadable settings file is kept

std::string plannerText(int id)
{
    return std::string(plannerString(id));
}

} // namespace

CPlannerApp::CPlannerApp(int& argc, char** argv, platform::SystemMessageBox::Output messageOutput)
    : QApplication(argc, argv), mode_(plannerModeOf(commandLineOf(argc, argv))),
      exchangeFile_(fileAfterSwitch(argc, argv)), settings_(platform::Registry(platform::Registry::defaultFilePath())),
      systemMessages_(plannerText(kProgramNameString), plannerText, messageOutput),
      sessionEnd_(new CSessionEnd([this] { quitScreens(); }, this))
{
    showCardProgramOnExit_ = mode_ == PlannerMode::CardProgram;
    installAutomaticAnswers();
}

CPlannerApp::~CPlannerApp() = default;

int CPlannerApp::run()
{
    ExitCode exitCode = startUp();
    if (exitCode == ExitCode::Normal) exitCode = runMode();
    end();
    return static_cast<int>(exitCode);
}

// The program's own message box in the modes with screens, the system's in the others.
platform::UserMessages& CPlannerApp::messages()
{
    if (showsPlannerScreens(mode_)) return programMessages_;
    return systemMessages_;
}

// Everything every mode needs: no other copy, a settings file that reads, the folders, the
// movable-date tables. The exit code of the first that fails, else Normal.
ExitCode CPlannerApp::startUp()
{
    if (yieldToAnotherCopy(platform::WindowFinder(), messages())) return ExitCode::AnotherCopyRunning;
    keepUnreadableSettingsAside();
    std::variant<InstallFolders, ExitCode> folders = readInstallFolders(settings_, messages());
    if (const ExitCode* stop = std::get_if<ExitCode>(&folders)) return *stop;
    folders_ = std::move(std::get<InstallFolders>(folders));
    if (!tables_.loadHolidayTables(messages())) return ExitCode::NoHolidayTables;
    return ExitCode::Normal;
}

// Before the first read: a settings file that cannot be read is kept aside and the planner goes
// on with the defaults, telling the user where the old file is.
void CPlannerApp::keepUnreadableSettingsAside()
{
    if (const std::optional<std::string> kept = settings_.keepUnreadableFileAside())
        messages().showMessageText(textWithValue(plannerString(kSettingsKeptAsideMessage), *kept),
                                   platform::MessageButtons::Ok);
}

ExitCode CPlannerApp::runMode()
{
    switch (mode_) {
    case PlannerMode::Interactive:
    case PlannerMode::CardProgram:
        return runInteractive();
    case PlannerMode::Prepare:
        return prepareDataFile();
    case PlannerMode::Import:
        return runImport();
    case PlannerMode::Export:
        return runExport();
    case PlannerMode::Reminder:
    case PlannerMode::SilentReminder:
        return runReminders();
    }
    return ExitCode::Normal;
}

// "-x": the data file is opened as at a first start (taking over another product's data where
// there is some) and, when there was none at all, created with the default catalogue, so that
// the installation leaves a data file behind. No screen opens.
ExitCode CPlannerApp::prepareDataFile()
{
    makeDataFile(systemMessages_);
    if (!dataFile_->openAtStart(tables_, CDataFile::Reporting::Quiet, CDataFile::Fallback::DefaultFiles))
        return ExitCode::DataFileUnusable;
    dataFile_->saveIfDirty();
    return dataFile_->dirty() ? ExitCode::DataFileNotSaved : ExitCode::Normal;
}

// "-i": the import's windows are the only ones; the data file is opened quietly, and built with
// the default catalogue when there is none, so that the people have somewhere to go.
ExitCode CPlannerApp::runImport()
{
    registerWindowClasses();
    installControls();
    makeDataFile(systemMessages_);
    if (!dataFile_->openAtStart(tables_, CDataFile::Reporting::Quiet, CDataFile::Fallback::DataFileOnly))
        return ExitCode::DataFileUnusable;
    return CImportMode(
               model_, *dataFile_, systemMessages_, [this] { return importQuestions(); }, folders_)
        .run(exchangeFile_);
}

std::unique_ptr<CImportQuestions> CPlannerApp::importQuestions() const
{
    if (platform::automaticAnswersOn()) return std::make_unique<CAutomaticImportQuestions>();
    return std::make_unique<CScreenImportQuestions>(folders_.help);
}

ExitCode CPlannerApp::runExport()
{
    registerWindowClasses();
    makeDataFile(systemMessages_);
    return CExportMode(model_, *dataFile_, systemMessages_, folders_).run(exchangeFile_);
}

void CPlannerApp::makeDataFile(platform::UserMessages& messages)
{
    dataFile_ =
        std::make_unique<CDataFile>(model_, folders_.data, settings_,
                                    platform::Profile(platform::Profile::winIniPath()), messages, systemMessages_);
}

ExitCode CPlannerApp::runInteractive()
{
    registerWindowClasses();
    installControls();
    makeDataFile(programMessages_);
    if (!dataFile_->openAtStart(tables_, CDataFile::Reporting::OnScreen, CDataFile::Fallback::DefaultFiles))
        return ExitCode::DataFileUnusable;
    beginWaitCursor();
    dataFile_->compactIfNeeded();
    endWaitCursor();
    runMonthCalendar();
    dataFile_->runHouseholdCheckIfAsked();
    dataFile_->saveAtEnd(CDataFile::Reporting::Quiet);
    return ExitCode::Normal;
}

// "-r" and "-s" over the data file; a run that finds none saves the default data and shows
// nothing.
ExitCode CPlannerApp::runReminders()
{
    registerWindowClasses();
    installControls();
    makeDataFile(programMessages_);
    switch (dataFile_->load(CDataFile::Reporting::OnScreen, CDataFile::Fallback::DataFileOnly)) {
    case CDataFile::LoadOutcome::Fatal:
        return ExitCode::DataFileUnusable;
    case CDataFile::LoadOutcome::CreateDefaults:
        // Without the user's data there is nothing to remind of: the defaults are only saved.
        createDefaults(model_.definitions, model_.notes, tables_);
        dataFile_->setDirty();
        break;
    case CDataFile::LoadOutcome::Loaded:
        runRemindersLoaded();
        break;
    }
    dataFile_->saveAtEnd(CDataFile::Reporting::OnScreen);
    return ExitCode::Normal;
}

// The reminder window ("-s" only when a reminder is due), then the calendar when the user asks
// for it, or the other planner's window when one runs by then.
void CPlannerApp::runRemindersLoaded()
{
    if (runReminderWindow() == CDisplayRemindersDlg::kGoToCalendar) {
        const platform::WindowFinder finder;
        if (const std::optional<platform::WindowHandle> other = anotherCopysWindow(finder)) {
            finder.showMaximized(*other);
            finder.bringToFront(*other);
        } else {
            runMonthCalendar();
        }
    }
}

// The reminder window as modal root, with no main screen (quitting ends it as closed). "-s"
// with nothing due shows nothing and counts as closed.
int CPlannerApp::runReminderWindow()
{
    CPlannerContext context(model_, tables_, settings_, screenKeeping());
    if (mode_ == PlannerMode::SilentReminder && !context.schedule().AnyDueToday()) return CDisplayRemindersDlg::kClosed;
    CDisplayRemindersDlg reminders(context);
    CScreens::setModalRoot(&reminders);
    sessionEnd_->arm();
    const int result = reminders.exec();
    sessionEnd_->disarm();
    CScreens::setModalRoot(nullptr);
    return result;
}

DataFileKeeping CPlannerApp::screenKeeping()
{
    return {[this] { dataFile_->setDirty(); }, [this] { dataFile_->saveIfDirty(); }};
}

// The month calendar as modal root and main screen for as long as it runs.
void CPlannerApp::runMonthCalendar()
{
    CPlannerContext context(model_, tables_, settings_, screenKeeping());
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
