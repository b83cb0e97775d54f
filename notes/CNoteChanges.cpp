/*
 * Records which user-edited fields differ between a stored segment and the working copy, so that
 * only those fields are later pushed onto other segments. The other fields of those segments are
 * not overwritten.
 */
#include "CNoteChanges.h"

#include "CReminder.h"

CNoteChanges::CNoteChanges(const CReminder& stored, const CReminder& edited)
    : people_(!(stored.people == edited.people)), noticeDays_(stored.noticeDays != edited.noticeDays),
      remind_(stored.remind != edited.remind), subject_(stored.subject != edited.subject),
      message_(stored.message != edited.message), rule_(stored.repeatType() != edited.repeatType() ||
                                                        stored.eventId != edited.eventId || stored.kind != edited.kind)
{
}

void CNoteChanges::pushTo(CReminder& segment, const CReminder& edited) const
{
    if (people_) {
        segment.people = edited.people;
    }
    if (noticeDays_) {
        segment.noticeDays = edited.noticeDays;
    }
    if (remind_) {
        segment.remind = edited.remind;
        segment.markDate = 0;
    }
    if (subject_) {
        segment.subject = edited.subject;
    }
    if (message_) {
        segment.message = edited.message;
    }
}

void CNoteChanges::assignContent(CReminder& to, const CReminder& from)
{
    to.people = from.people;
    to.noticeDays = from.noticeDays;
    to.remind = from.remind;
    to.markDate = from.markDate;
    to.subject = from.subject;
    to.message = from.message;
    to.repeat = from.repeat;
    to.eventId = from.eventId;
    to.kind = from.kind;
}
