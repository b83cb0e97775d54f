#pragma once

#include "CCalendarContext.h"
#include "CDataModel.h"
#include "HolidayTables.h"
#include "TempFolder.h"
#include "settings/CSettings.h"

#include <cstdint>
#include <string>

// The data of a screen test: the built-in holidays with fixed and rule dates (no movable-date
// tables), people and notes added by the test, settings in a registry of the test's own, and
// the context the calendar screens work on.
class CalendarModel {
public:
    CalendarModel();

    uint16_t addPerson(const std::string& first, const std::string& last, Date birthday);
    // A birthday note of the person, reminding with that notice.
    CReminder& birthdayNote(uint16_t personId, int noticeDays);
    // A plain note of a repeat type; it reminds when noticeDays > 0.
    CReminder& plainNote(int repeat, Date start, int noticeDays, const std::string& subject);
    // The catalogue's own note of the holiday of that name, or null.
    CReminder* holidayNote(const std::string& name);
    // A person's entry for the holiday of that name (kind bit 0x2000).
    CReminder& personHoliday(uint16_t personId, const std::string& name, int noticeDays);

    TempFolder folder;
    CDataModel model;
    HolidayTables tables;
    CSettings settings;
    int modifiedCount = 0;
    CCalendarContext context;

private:
    CReminder& add(CReminder note);
};
