/*
 * Fills the note page's working copy from the controls. A deferred reminder is re-armed on opening
 * the page, and again when "Remind me" is switched on.
 */
#include "CNoteDraft.h"

#include "CReminder.h"

bool CNoteDraft::isPersonEntry(const CReminder& note)
{
    return note.isBirthdayOrAnniversary() || (note.kind & CReminder::kPersonHoliday) != 0;
}

std::unique_ptr<CReminder> CNoteDraft::open(CReminder& record)
{
    record.markDate = 0;
    return std::make_unique<CReminder>(record);
}

int CNoteDraft::gather(CReminder& copy, const NoteEdits& edits)
{
    if (isPersonEntry(copy)) {
        copy.message = edits.message;
        return 0;
    }
    // The subject is checked before any assignment, so a refusal leaves the copy as it was.
    if (edits.subject.empty()) {
        return kNoSubjectMessage;
    }
    copy.subject = edits.subject;
    copy.message = edits.message;
    if (edits.remindMe) {
        // Only an off-to-on switch clears markDate; a reminder that was already on keeps its
        // deferral.
        if (copy.remind == 0) {
            copy.markDate = 0;
        }
        copy.remind = 1;
    } else {
        copy.remind = 0;
    }
    copy.noticeDays = edits.noticeDays;
    return 0;
}
