/*
 * Builds the reminder window's dialog template once, on first request, and hands every caller the
 * same static copy. The leaf's three labels and "Don't Remind Me" stand on the left. The text area
 * with its two scroll arrows is on the right, and the row of four buttons runs along the bottom.
 */
#include "ReminderTemplate.h"

#include "ControlIds.h"
#include "ReminderIds.h"

namespace {

using CC = ControlClass;
using CS = ControlStyle;
namespace r = ids::reminders;

constexpr uint32_t kCentred = static_cast<uint32_t>(CS::Centred);

DialogTemplate makeReminderTemplate()
{
    std::vector<ControlTemplate> controls{
        {r::kWeekday, CC::ColorStatic, QRect(26, 34, 130, 24), "", kCentred},
        {r::kMonth, CC::ColorStatic, QRect(26, 62, 130, 26), "", kCentred},
        {r::kDay, CC::ColorStatic, QRect(26, 92, 130, 40), "", kCentred},
        {r::kDontRemind, CC::CheckBox, QRect(18, 170, 150, 26), "Don't Remind Me"},
        {r::kText, CC::ScrollStatic, QRect(184, 22, 236, 196), ""},
        {r::kTextHolder, CC::Edit, QRect(700, 22, 236, 196), "", CS::MultiLine | CS::ReadOnly},
        {r::kTextUp, CC::ArrowButton, QRect(424, 22, 16, 16), "", static_cast<uint32_t>(CS::Hidden)},
        {r::kTextDown, CC::ArrowButton, QRect(424, 202, 16, 16), "", static_cast<uint32_t>(CS::Hidden)},
        {r::kPrevious, CC::ArrowButton, QRect(184, 226, 24, 24), ""},
        {r::kMoreReminders, CC::ColorStatic, QRect(212, 228, 180, 20), "MORE REMINDERS", kCentred},
        {r::kNext, CC::ArrowButton, QRect(396, 226, 24, 24), ""},
        {r::kPrint, CC::MetaButton, QRect(14, 262, 104, 32), "PRINT"},
        {r::kCardProgram, CC::MetaButton, QRect(122, 262, 104, 32), "CARD"},
        {r::kGoToCalendar, CC::MetaButton, QRect(230, 262, 104, 32), "CALENDAR"},
        {ids::kCancel, CC::MetaButton, QRect(338, 262, 104, 32), "CLOSE"},
    };
    return DialogTemplate{r::kTemplate,       QRect(91, 60, 457, 324), "Almanora Reminder", kPopupWindowClass, 102, 0,
                          std::move(controls)};
}

} // namespace

const DialogTemplate& reminderTemplate()
{
    static const DialogTemplate shared = makeReminderTemplate();
    return shared;
}
