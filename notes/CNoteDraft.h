#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CReminder;

// What the note page's controls hold when one of its storing buttons is pressed.
struct NoteEdits {
    std::string subject;
    std::string message;
    bool remindMe = false;
    uint16_t noticeDays = 1; // 1 to the repeat type's maximum
};

// The note page's working copy: made when the page opens, filled from the controls when a
// storing button is pressed. Nothing here touches the notes list.
class CNoteDraft {
public:
    static constexpr int kNoSubjectMessage = 5211; // a plain note must have a subject

    // An entry the address book made (birthday, anniversary, or a holiday tied to people):
    // only its message is edited on the note page.
    static bool isPersonEntry(const CReminder& note);

    // Opening the page re-arms a reminder deferred from the reminder display, even if the page
    // is then cancelled, and gives the copy every control edits.
    static std::unique_ptr<CReminder> open(CReminder& record);

    // The controls' values into the copy: the message alone for a person entry; for a plain note
    // also subject, notice days and "Remind me" (switching it on re-arms a deferral). -> 0, or
    // kNoSubjectMessage with the copy untouched when a plain note has no subject.
    [[nodiscard]] static int gather(CReminder& copy, const NoteEdits& edits);
};
