#pragma once

#include "CDataModel.h"
#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "CReminderSchedule.h"
#include "CReminderText.h"

#include <functional>
#include <utility>

class CSettings;
class HolidayTables;

// What the month calendar and the screens it opens work on: the application's data, the rules
// that date it, and the settings that keep the display choices.
class CCalendarContext {
public:
    // The model, the tables and the settings must outlive the context. markModified tells the
    // application that the model changed (the data file is written on a later save).
    CCalendarContext(CDataModel& model, const HolidayTables& tables, CSettings& settings,
                     std::function<void()> markModified)
        : model_(model), dates_(tables), settings_(settings), markModified_(std::move(markModified))
    {
    }

    CCalendarContext(const CCalendarContext&) = delete;
    CCalendarContext& operator=(const CCalendarContext&) = delete;

    CDataModel& model() { return model_; }
    CReminderList& notes() { return model_.notes; }
    const CNoteCalendar& calendar() const { return calendar_; }
    const CReminderSchedule& schedule() const { return schedule_; }
    const CReminderText& text() const { return text_; }
    CSettings& settings() { return settings_; }
    void markModified() const
    {
        if (markModified_) {
            markModified_();
        }
    }

private:
    CDataModel& model_;
    CHolidayCalendar dates_;
    CNoteCalendar calendar_{model_.definitions, model_.people, dates_};
    CReminderSchedule schedule_{model_.notes, calendar_};
    CReminderText text_{calendar_};
    CSettings& settings_;
    std::function<void()> markModified_;
};
