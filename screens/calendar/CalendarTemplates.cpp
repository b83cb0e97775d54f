/*
 * Builds the dialog templates of the month calendar and of its display options. Each template is a
 * list of controls (id, class, rectangle, caption, style bits), closed by addBottomStrip and
 * wrapped in a 640 by 480 DialogTemplate. The month calendar's twelve tab buttons are generated in
 * a loop ahead of its fixed controls. Each public accessor builds its template on its first call
 * into a function-local static and then returns that same object, so the reference it hands out
 * stays valid until the program ends.
 */
#include "CalendarTemplates.h"

#include "BottomStrip.h"
#include "CalendarIds.h"
#include "ControlIds.h"

#include <string_view>

namespace {

using CC = ControlClass;
using CS = ControlStyle;

// A single ControlStyle needs this cast wherever the template takes a number; combinations written
// with | are passed as they are.
constexpr uint32_t bits(ControlStyle style)
{
    return static_cast<uint32_t>(style);
}

// Indexed 0 to 11 in month order, matching the button ids kFirstMonthButton + i.
constexpr std::string_view kMonthCaptions[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

DialogTemplate makeCalendarTemplate()
{
    namespace m = ids::month;
    std::vector<ControlTemplate> controls;
    // Button i starts at x = 20 + 35 * i and is 33 wide, leaving a 2 pixel gap; DEC (i = 11, id
    // 1081) spans 405 to 438, inside the grid's 20 to 440.
    for (int i = 0; i < 12; ++i) {
        controls.push_back(
            {m::kFirstMonthButton + i, CC::StateButton, QRect(20 + i * 35, 16, 33, 20), kMonthCaptions[i]});
    }
    // The month and year arrows and titles sit inside the title band's rectangle (y 42 to 74); the
    // note arrows start hidden.
    const std::vector<ControlTemplate> rest{
        {m::kTitleBand, CC::Placeholder, QRect(20, 42, 420, 32), ""},
        {m::kWeekdayBand, CC::Placeholder, QRect(20, 80, 420, 16), ""},
        {m::kDayArea, CC::Placeholder, QRect(20, 96, 420, 270), ""},
        {m::kNeighbourBand, CC::Placeholder, QRect(20, 368, 420, 62), ""},
        {m::kPreviousMonth, CC::ArrowButton, QRect(26, 47, 22, 22), ""},
        {m::kMonthTitle, CC::ColorStatic, QRect(50, 42, 180, 32), "", bits(CS::Centred)},
        {m::kNextMonth, CC::ArrowButton, QRect(232, 47, 22, 22), ""},
        {m::kPreviousYear, CC::ArrowButton, QRect(300, 47, 22, 22), ""},
        {m::kYearTitle, CC::ColorStatic, QRect(324, 42, 88, 32), "", bits(CS::Centred)},
        {m::kNextYear, CC::ArrowButton, QRect(414, 47, 22, 22), ""},
        {m::kDetailsTitle, CC::ColorStatic, QRect(452, 18, 168, 26), "Events", bits(CS::Centred)},
        {m::kDetailsList, CC::NoteListBox, QRect(452, 48, 168, 164), "", bits(CS::TabStop)},
        {m::kOpenNote, CC::ReminderButton, QRect(452, 218, 168, 116), ""},
        {m::kDetailsNote, CC::ScrollStatic, QRect(462, 228, 136, 96), ""},
        {m::kDetailsText, CC::Edit, QRect(700, 228, 136, 96), "", CS::MultiLine | CS::ReadOnly},
        {m::kNoteUp, CC::ArrowButton, QRect(601, 226, 16, 16), "", bits(CS::Hidden)},
        {m::kNoteDown, CC::ArrowButton, QRect(601, 312, 16, 16), "", bits(CS::Hidden)},
        {m::kAddNote, CC::MetaButton, QRect(452, 340, 168, 28), "ADD A NOTE"},
        {m::kOptions, CC::MetaButton, QRect(452, 372, 82, 28), "Options"},
        {m::kPrint, CC::MetaButton, QRect(538, 372, 82, 28), "PRINT"},
        {m::kAddressBook, CC::MetaButton, QRect(452, 404, 168, 28), "ADDRESS BOOK"},
    };
    // Appended after the loop, so the month tabs come first in the template's control order.
    controls.insert(controls.end(), rest.begin(), rest.end());
    addBottomStrip(controls, false);
    return DialogTemplate{m::kTemplate,       QRect(0, 0, 640, 480), "Almanora", kDialogWindowClass, 101, 0,
                          std::move(controls)};
}

DialogTemplate makeDisplayOptionsTemplate()
{
    namespace o = ids::options;
    std::vector<ControlTemplate> controls{
        {o::kHolidaysCaption, CC::ColorStatic, QRect(40, 22, 300, 26), "Select Holidays To Display"},
        {o::kHolidayList, CC::ListBox, QRect(40, 52, 300, 338), "", CS::MultiSelect | CS::TabStop},
        {o::kSelectAll, CC::MetaButton, QRect(40, 398, 145, 28), "SELECT ALL"},
        {o::kUnselectAll, CC::MetaButton, QRect(195, 398, 145, 28), "UNSELECT ALL"},
        {o::kIconsCaption, CC::ColorStatic, QRect(380, 22, 230, 26), "Display On Calendar"},
        {o::kReminderIcons, CC::CheckBox, QRect(380, 60, 170, 26), "Reminder Icons"},
        {o::kBirthdayIcons, CC::CheckBox, QRect(380, 94, 170, 26), "Birthday Icons"},
        {o::kAnniversaryIcons, CC::CheckBox, QRect(380, 128, 170, 26), "Anniversary Icons"},
        {ids::kOk, CC::MetaButton, QRect(380, 360, 110, 30), "OK"},
        {ids::kCancel, CC::MetaButton, QRect(500, 360, 110, 30), "Cancel"},
    };
    addBottomStrip(controls, true);
    return DialogTemplate{o::kTemplate,       QRect(0, 0, 640, 480), "Display Options", kDialogWindowClass, 101, 0,
                          std::move(controls)};
}

} // namespace

// Function-local static initialisation happens once, even with concurrent first calls, as the
// language guarantees.
const DialogTemplate& calendarTemplate()
{
    static const DialogTemplate shared = makeCalendarTemplate();
    return shared;
}

const DialogTemplate& displayOptionsTemplate()
{
    static const DialogTemplate shared = makeDisplayOptionsTemplate();
    return shared;
}
