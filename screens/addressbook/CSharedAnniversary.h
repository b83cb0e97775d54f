#pragma once

#include <cstdint>

class CPerson;
class CPersonList;
class CPersonReminders;
class CReminderList;

// A wedding anniversary that two members of a family share: one anniversary note names both
// spouses, so the calendar shows it once as "Ann & Bob - 25th Anniversary", and both spouses'
// records carry its date.
class CSharedAnniversary {
public:
    // All three must outlive this object.
    CSharedAnniversary(CPersonList& people, CReminderList& notes, CPersonReminders& reminders)
        : people_(people), notes_(notes), reminders_(reminders)
    {
    }

    // The person sharing the anniversary of personId, or kNoId.
    uint16_t partner(uint16_t personId) const;

    // Writes the person's anniversary (jdn 0: none) with its reminder, shared with partnerId
    // (kNoId: nobody). A partner no longer named loses the anniversary; the new partner's own
    // anniversary note gives way to the shared one.
    void commit(CPerson& person, uint32_t jdn, bool remind, uint16_t notice, uint16_t partnerId);

private:
    // Takes the person out of their anniversary note and clears their date.
    void release(uint16_t personId);

    CPersonList& people_;
    CReminderList& notes_;
    CPersonReminders& reminders_;
};
