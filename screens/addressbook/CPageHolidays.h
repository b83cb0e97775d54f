#pragma once

#include "RecordIds.h"

#include <cstdint>

class CEventList;
class CHolidayListBox;
class CPersonReminders;

// The holidays section of a page: every catalogue holiday as a row of the holiday list, marked
// when the person (or the family's household entry) keeps it, and the marks written back as the
// person's holiday notes.
class CPageHolidays {
public:
    // All three must outlive this object.
    CPageHolidays(CHolidayListBox& list, const CEventList& definitions, CPersonReminders& reminders)
        : list_(list), definitions_(definitions), reminders_(reminders)
    {
    }

    // Shows the holidays of person, unless they are shown already.
    void show(uint16_t personId);
    // The list is to be filled afresh for the next person shown.
    void forget() { personId_ = kNoId; }
    bool changed() const;
    // Writes the changed rows as the person's holiday notes.
    void commit();

private:
    CHolidayListBox& list_;
    const CEventList& definitions_;
    CPersonReminders& reminders_;
    uint16_t personId_ = kNoId;
};
