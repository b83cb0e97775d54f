// Bellwick: the tray program that makes the planner show the day's reminders when the user
// logs on and at the chosen time of day. One copy at a time: a second start asks the first for
// its options (the only way to them on a desktop without a tray) and ends.

#include "CAutostartEntry.h"
#include "CMainFrame.h"
#include "CReminderRuns.h"
#include "ReminderClock.h"
#include "TrayHost.h"
#include "TrayTexts.h"

#include "settings/CSettings.h"

#include "platform/FileNames.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowAnnouncer.h"
#include "platform/WindowFinder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const platform::WindowFinder finder;
    if (const std::optional<platform::WindowHandle> first =
            finder.findWindow(traytexts::kWindowClass, traytexts::kWindowTitle)) {
        finder.postMessage(*first, traytexts::kShowOptionsMessage);
        return 0;
    }
    CSettings settings(platform::Registry(platform::Registry::defaultFilePath()));
    CReminderRuns runs(settings.readString(settings::kExecutablePath), finder);
    if (!runs.plannerInstalled()) {
        platform::SystemMessageBox::show(traytexts::kWindowTitle, traytexts::kNotInstalled,
                                         platform::MessageButtons::Ok);
        return 0;
    }
    const CAutostartEntry autostart;
    const std::string program = platform::joinPath(platform::runningProgramFolder(), "Bellwick");
    CMainFrame frame(settings, runs, autostart, program, reminderClock(), trayHostPresent);
    platform::WindowAnnouncer announcer;
    announcer.start();
    frame.start();
    return QApplication::exec();
}
