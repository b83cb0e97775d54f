#include "CTimedRuns.h"

#include "TraySettings.h"

CTimedRuns::CTimedRuns(CSettings& settings) : settings_(settings)
{
    readSettings();
}

void CTimedRuns::readSettings()
{
    choice_ = settings_.readNumber(traysettings::kChoice);
    time_ = reminderTimeOf(settings_.readNumber(traysettings::kTime));
}

bool CTimedRuns::timeChosen() const
{
    return choice_ == traysettings::kStartupAndTime;
}

bool CTimedRuns::tick(const LocalMoment& now, const std::function<bool()>& reminderScreenShown)
{
    if (skipCounter_ != 0) {
        if (skipCounter_ < kTicksSkipped) {
            ++skipCounter_;
            return false;
        }
        skipCounter_ = 0;
    }
    if (reminderScreenShown() || !owed(now)) return false;
    settings_.writeNumber(traysettings::kLastTimedRunDay, static_cast<uint32_t>(now.day));
    skipCounter_ = 1;
    return true;
}

bool CTimedRuns::takeOwedRunAtStart(const LocalMoment& now)
{
    if (!owed(now)) return false;
    settings_.writeNumber(traysettings::kLastTimedRunDay, static_cast<uint32_t>(now.day));
    return true;
}

// Owed when the time is chosen, today's chosen minute has come, and no timed run was made today
// or later (a later day recorded means the clock was set back).
bool CTimedRuns::owed(const LocalMoment& now)
{
    if (!timeChosen()) return false;
    const int chosenMinute = time_.hour * 60 + time_.minute;
    const int64_t lastRunDay = settings_.readNumber(traysettings::kLastTimedRunDay);
    return now.minuteOfDay >= chosenMinute && lastRunDay < now.day;
}
