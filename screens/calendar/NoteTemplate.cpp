/*
 * Builds the note page template once, into a function-local static, and hands out references to
 * it. Many controls start hidden: the reminder's day row, the scroll arrows and the Keep and
 * Delete choices, which overlap Save and Delete Note.
 */
#include "NoteTemplate.h"

#include "BottomStrip.h"
#include "ControlIds.h"
#include "NoteIds.h"

namespace {

using CC = ControlClass;
using CS = ControlStyle;
namespace n = ids::note;

// Precomputed as plain numbers so they can be combined with |, as in kHidden | kCentred.
constexpr uint32_t kHidden = static_cast<uint32_t>(CS::Hidden);
constexpr uint32_t kCentred = static_cast<uint32_t>(CS::Centred);

DialogTemplate makeTemplate()
{
    // The message edit is 360 wide, leaving x 392 to 410 for its arrows. Ids 1263 and 1264 are the
    // arrows at the top and bottom of the People box (y 20 and 112 in a box spanning 20 to 130).
    // Save (y 250 to 278) lies under the Keep caption and buttons (236 to 292), and Delete Note
    // (340 to 368) lies under the Delete caption and buttons (332 to 388).
    std::vector<ControlTemplate> controls{
        {n::kTitle, CC::ColorStatic, QRect(30, 10, 380, 30), "Add New Note"},
        {n::kDateLine, CC::ColorStatic, QRect(30, 42, 380, 24), ""},
        {n::kSubjectCaption, CC::ColorStatic, QRect(30, 72, 380, 20), "Subject"},
        {n::kSubject, CC::Edit, QRect(30, 94, 380, 26), "", static_cast<uint32_t>(CS::TabStop)},
        {n::kMessageCaption, CC::ColorStatic, QRect(30, 128, 380, 20), "Message"},
        {n::kMessage, CC::Edit, QRect(30, 150, 360, 130), "", CS::MultiLine | CS::TabStop},
        {n::kMessageUp, CC::ArrowButton, QRect(392, 150, 18, 18), "", kHidden},
        {n::kMessageDown, CC::ArrowButton, QRect(392, 262, 18, 18), "", kHidden},
        {n::kEntryNotice, CC::ColorStatic, QRect(30, 288, 380, 22), "", kHidden},
        {n::kRemindMe, CC::CheckBox, QRect(30, 316, 130, 24), "Remind me"},
        {n::kFor, CC::ColorStatic, QRect(162, 316, 30, 24), "for", kHidden},
        {n::kFewerDays, CC::ArrowButton, QRect(194, 318, 20, 20), "", kHidden},
        {n::kDays, CC::ColorStatic, QRect(216, 316, 36, 24), "", kHidden | kCentred},
        {n::kMoreDays, CC::ArrowButton, QRect(254, 318, 20, 20), "", kHidden},
        {n::kDaysBefore, CC::ColorStatic, QRect(278, 316, 150, 24), "", kHidden},
        {n::kRepeatText, CC::Static, QRect(30, 346, 380, 44), ""},
        {n::kPeople, CC::Edit, QRect(440, 20, 160, 110), "", CS::MultiLine | CS::ReadOnly},
        {1263, CC::ArrowButton, QRect(602, 20, 18, 18), "", kHidden},
        {1264, CC::ArrowButton, QRect(602, 112, 18, 18), "", kHidden},
        {n::kAddressBook, CC::MetaButton, QRect(440, 136, 180, 28), "ADDRESS BOOK"},
        {n::kRepeatNote, CC::MetaButton, QRect(440, 170, 180, 28), "REPEAT NOTE"},
        {n::kPrint, CC::MetaButton, QRect(440, 204, 180, 28), "PRINT this note"},
        {ids::kOk, CC::MetaButton, QRect(440, 250, 180, 28), "Save"},
        {n::kKeepCaption, CC::ColorStatic, QRect(440, 236, 180, 20), "Keep Changes For Note", kHidden},
        {n::kKeepThisDate, CC::MetaButton, QRect(440, 258, 88, 34), "This Date\nOnly", kHidden},
        {n::kKeepForward, CC::MetaButton, QRect(532, 258, 88, 34), "This Date\nForward", kHidden},
        {ids::kCancel, CC::MetaButton, QRect(440, 298, 180, 28), "Cancel"},
        {n::kDeleteNote, CC::MetaButton, QRect(440, 340, 180, 28), "Delete Note"},
        {n::kDeleteCaption, CC::ColorStatic, QRect(440, 332, 180, 20), "Delete This Note", kHidden},
        {n::kDeleteForward, CC::MetaButton, QRect(440, 354, 88, 34), "This Date\nForward", kHidden},
        {n::kDeleteAll, CC::MetaButton, QRect(532, 354, 88, 34), "Beginning\nto End", kHidden},
    };
    addBottomStrip(controls, true);
    return DialogTemplate{n::kTemplate, QRect(0, 0, 640, 480), "Note", kDialogWindowClass, 101, 0, std::move(controls)};
}

} // namespace

const DialogTemplate& noteTemplate()
{
    // Built on the first call only; later calls return the same object.
    static const DialogTemplate shared = makeTemplate();
    return shared;
}
