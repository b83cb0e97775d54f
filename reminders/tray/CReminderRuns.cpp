/*
 * Starts the reminder program or the planner from the folder of the configured path, after first
 * looking for an already shown window to bring forward. It keeps two flags that choose "-s" or
 * "-r" for the next reminder run. The first run is silent, and so is a run marked as timed.
 */
#include "CReminderRuns.h"

#include "shell/DialogTemplate.h"

#include "platform/FileNames.h"
#include "platform/Process.h"

#include <filesystem>

namespace {

CReminderRuns::Outcome outcomeOf(const platform::ProcessStart& start)
{
    return start.started() ? CReminderRuns::Outcome::Started : CReminderRuns::Outcome::StartFailed;
}

} // namespace

CReminderRuns::CReminderRuns(std::string plannerPath, const platform::WindowFinder& finder)
    : plannerFolder_(platform::folderOf(plannerPath)), finder_(finder)
{
}

std::string CReminderRuns::reminderProgram() const
{
    return platform::joinPath(plannerFolder_, "VORIVEZ");
}

bool CReminderRuns::plannerInstalled() const
{
    std::error_code ignored;
    // An empty folder counts as not installed.
    return !plannerFolder_.empty() && std::filesystem::is_regular_file(reminderProgram(), ignored);
}

CReminderRuns::Outcome CReminderRuns::runReminders()
{
    // The flags are left as they are here, so a pending first or timed run stays silent for the
    // next call.
    if (const std::optional<platform::WindowHandle> screen = finder_.findWindow(kPopupWindowClass)) {
        finder_.bringToFront(*screen);
        return Outcome::PlannerForward;
    }
    if (!plannerInstalled()) return Outcome::NotInstalled;
    // For example, the first call passes "-s". A later call from the menu passes "-r". After
    // markTimedRun the next call passes "-s" again.
    const bool silent = firstRun_ || timedRun_;
    firstRun_ = false;
    timedRun_ = false;
    return outcomeOf(platform::startProcess(reminderProgram() + (silent ? " -s" : " -r")));
}

// The setting names a path inside the folder (here the folder itself): the planner is started
// by its name in that folder.
CReminderRuns::Outcome CReminderRuns::runPlanner() const
{
    if (const std::optional<platform::WindowHandle> screen = finder_.findWindow(kDialogWindowClass)) {
        finder_.bringToFront(*screen);
        return Outcome::PlannerForward;
    }
    const std::string planner = platform::joinPath(plannerFolder_, "planner");
    std::error_code ignored;
    // As in plannerInstalled, an empty folder counts as not installed.
    if (plannerFolder_.empty() || !std::filesystem::is_regular_file(planner, ignored)) return Outcome::NotInstalled;
    return outcomeOf(platform::startProcess(planner));
}
