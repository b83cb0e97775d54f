#pragma once

#include "CDataFile.h"
#include "CDataModel.h"
#include "CPlannerContext.h"
#include "HolidayTables.h"
#include "RecordingMessages.h"
#include "TempFolder.h"
#include "settings/CSettings.h"

#include <cstdint>
#include <memory>
#include <string>

// The data of a screen test: the built-in holidays with fixed and rule dates (no movable-date
// tables), people and notes added by the test, the data file and the settings in a folder of the
// test's own (the settings as the program's default registry, which the message box writes too),
// and the context the calendar screens work on.
class CalendarModel {
public:
    // With a folder, the movable-date tables of the libCalendra.so in it are loaded first, so the
    // catalogue is the whole default one (movable holidays included).
    explicit CalendarModel(const std::string& tablesFolder = {});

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
    RecordingMessages messages;
    CDataFile dataFile;
    int modifiedCount = 0;
    int saveCount = 0;
    CPlannerContext context;

    // The notes as the data file on disk holds them.
    std::unique_ptr<CDataModel> savedModel() const;

private:
    CReminder& add(CReminder note);
};
