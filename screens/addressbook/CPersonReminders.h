#pragma once

#include <cstdint>

class CEvent;
class CEventList;
class CReminder;
class CReminderList;
class DefinitionDates;

// The notes an address book page keeps for one person: the birthday and anniversary notes, and
// the holidays tied to the person. The calendar shows these notes; their reminders fall due.
class CPersonReminders {
public:
    // All three must outlive this object.
    CPersonReminders(CReminderList& notes, const CEventList& definitions, const DefinitionDates& dates)
        : notes_(notes), definitions_(definitions), dates_(dates)
    {
    }

    // The person's note for the "Birthday" or "Anniversary" definition, or null.
    CReminder* dateNote(uint16_t personId, uint16_t definitionId) const;
    // Makes the person's date note say jdn, remind and notice (1-30); jdn 0 removes it.
    void setDateNote(uint16_t personId, uint16_t definitionId, uint32_t jdn, bool remind, uint16_t notice);

    // The person's note tying holiday definitionId to them, or null.
    CReminder* holidayNote(uint16_t personId, uint16_t definitionId) const;
    // Ties the holiday to the person with remind and notice, or unties it (associated false).
    void setHolidayNote(uint16_t personId, const CEvent& holiday, bool associated, bool remind, uint16_t notice);

    // Whether any note names the person.
    bool hasNotes(uint16_t personId) const;

private:
    CReminder* personNote(uint16_t personId, uint16_t definitionId, bool personHoliday) const;
    void removeNote(CReminder* note);

    CReminderList& notes_;
    const CEventList& definitions_;
    const DefinitionDates& dates_;
};
