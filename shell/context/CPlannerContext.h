#pragma once

#include "CDataModel.h"
#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "CReminderSchedule.h"
#include "CReminderText.h"

#include <functional>
#include <string>
#include <utility>

class CSettings;
class HolidayTables;

// How the screens keep the data file: they mark the model changed after every edit, and have the
// file written when a screen ends with its work stored.
struct DataFileKeeping {
    std::function<void()> markModified;
    // Writes the data file when the model was marked changed since the last save.
    std::function<void()> saveIfModified;
};

// What the program's screens work on: the application's data, the rules that date it, and the
// settings (the display choices, the questions turned off, the help folder). The screen framework
// reaches the settings through it; the planner makes it once the data file is open.
class CPlannerContext {
public:
    // The model, the tables and the settings must outlive the context.
    CPlannerContext(CDataModel& model, const HolidayTables& tables, CSettings& settings, DataFileKeeping keeping)
        : model_(model), dates_(tables), settings_(settings), keeping_(std::move(keeping))
    {
    }

    CPlannerContext(const CPlannerContext&) = delete;
    CPlannerContext& operator=(const CPlannerContext&) = delete;

    CDataModel& model() { return model_; }
    CReminderList& notes() { return model_.notes; }
    const CNoteCalendar& calendar() const { return calendar_; }
    // Where the catalogue's holidays fall in a year, for notes made for a holiday.
    const DefinitionDates& holidayDates() const { return dates_; }
    const CReminderSchedule& schedule() const { return schedule_; }
    const CReminderText& text() const { return text_; }
    CSettings& settings() { return settings_; }
    // A holiday note's name: its holiday's name in the catalogue, else the note's own subject.
    const std::string& holidayName(const CReminder& note) const
    {
        const CEvent* definition = model_.definitions.lookup(note.eventId);
        return definition != nullptr ? definition->name : note.subject;
    }
    void markModified() const
    {
        if (keeping_.markModified) {
            keeping_.markModified();
        }
    }
    void saveIfModified() const
    {
        if (keeping_.saveIfModified) {
            keeping_.saveIfModified();
        }
    }

private:
    CDataModel& model_;
    CHolidayCalendar dates_;
    CNoteCalendar calendar_{model_.definitions, model_.people, dates_};
    CReminderSchedule schedule_{model_.notes, calendar_};
    CReminderText text_{calendar_};
    CSettings& settings_;
    DataFileKeeping keeping_;
};
