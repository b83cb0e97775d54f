/*
 * Builds the repeat settings template once, into a function-local static. Separately it keeps a
 * constexpr table that pairs each repeat radio button with its RepeatType, listed in the
 * template's top-to-bottom order. The screen can use that order to close the choices up when one
 * is hidden. The right-hand side holds the holiday list (hidden in the template) and the stop
 * modes, whose date rows and duration row are hidden too.
 */
#include "RepeatNoteTemplate.h"

#include "BottomStrip.h"
#include "ControlIds.h"
#include "RepeatNoteIds.h"

namespace {

using CC = ControlClass;
namespace r = ids::repeat;

// Plain numbers so they can be combined with |, as in kHidden | kCentred.
constexpr uint32_t kHidden = static_cast<uint32_t>(ControlStyle::Hidden);
constexpr uint32_t kCentred = static_cast<uint32_t>(ControlStyle::Centred);

// The placeholder captions read for 25 November; the screen writes those of the opened date.
DialogTemplate makeTemplate()
{
    // The radio rows are 22 high on a 24 pixel pitch (100, 124, 148 …), with a caption row before
    // each group. The duration row and the stop month row share y 274, and both start hidden, so
    // they occupy one place in turn. The count is 50 wide, leaving room for the unit text at x
    // 492.
    std::vector<ControlTemplate> controls{
        {r::kTitle, CC::ColorStatic, QRect(30, 14, 340, 30), "Select A Repeat Frequency"},
        {r::kNoRepeat, CC::RadioButton, QRect(30, 48, 340, 22), "Does not repeat"},
        {r::kYearlyCaption, CC::ColorStatic, QRect(30, 76, 340, 22), "YEARLY"},
        {r::kYearlyDate, CC::RadioButton, QRect(30, 100, 340, 22), "Repeats every year on November 25"},
        {r::kYearlyNth, CC::RadioButton, QRect(30, 124, 340, 22), "Repeats every year on the 4th Thursday in November"},
        {r::kYearlyLast, CC::RadioButton, QRect(30, 148, 340, 22),
         "Repeats every year on the last Thursday in November"},
        {r::kYearlyHoliday, CC::RadioButton, QRect(30, 172, 340, 22), "Repeats on a holiday for this date"},
        {r::kMonthlyCaption, CC::ColorStatic, QRect(30, 200, 340, 22), "MONTHLY"},
        {r::kMonthlyDay, CC::RadioButton, QRect(30, 224, 340, 22), "Repeats every month on the 25th"},
        {r::kMonthlyNth, CC::RadioButton, QRect(30, 248, 340, 22), "Repeats every month on the 4th Thursday"},
        {r::kMonthlyLast, CC::RadioButton, QRect(30, 272, 340, 22), "Repeats every month on the last Thursday"},
        {r::kMonthlyLastDay, CC::RadioButton, QRect(30, 296, 340, 22), "Repeats on the last day of every month"},
        {r::kWeeklyCaption, CC::ColorStatic, QRect(30, 324, 340, 22), "WEEKLY"},
        {r::kWeekly, CC::RadioButton, QRect(30, 348, 340, 22), "Repeats every week on Thursday"},
        {r::kOtherWeek, CC::RadioButton, QRect(30, 372, 340, 22), "Repeats every other week on Thursday"},
        {r::kHolidayCaption, CC::ColorStatic, QRect(392, 14, 226, 22), "Select a Holiday", kHidden},
        {r::kHolidayList, CC::ListBox, QRect(392, 40, 226, 120), "",
         kHidden | static_cast<uint32_t>(ControlStyle::TabStop)},
        {r::kStopCaption, CC::ColorStatic, QRect(392, 170, 226, 22), "Stop Repeating"},
        {r::kNoStop, CC::RadioButton, QRect(392, 194, 226, 22), "No stop date"},
        {r::kStopDate, CC::RadioButton, QRect(392, 218, 226, 22), "Stop date"},
        {r::kDuration, CC::RadioButton, QRect(392, 242, 226, 22), "Duration"},
        {r::kMonthBack, CC::ArrowButton, QRect(392, 276, 20, 20), "", kHidden},
        {r::kStopMonth, CC::ColorStatic, QRect(414, 274, 120, 24), "", kHidden | kCentred},
        {r::kMonthOn, CC::ArrowButton, QRect(536, 276, 20, 20), "", kHidden},
        {r::kDayBack, CC::ArrowButton, QRect(392, 304, 20, 20), "", kHidden},
        {r::kStopDay, CC::ColorStatic, QRect(414, 302, 120, 24), "", kHidden | kCentred},
        {r::kDayOn, CC::ArrowButton, QRect(536, 304, 20, 20), "", kHidden},
        {r::kYearBack, CC::ArrowButton, QRect(392, 332, 20, 20), "", kHidden},
        {r::kStopYear, CC::ColorStatic, QRect(414, 330, 120, 24), "", kHidden | kCentred},
        {r::kYearOn, CC::ArrowButton, QRect(536, 332, 20, 20), "", kHidden},
        {r::kCountBack, CC::ArrowButton, QRect(392, 276, 20, 20), "", kHidden},
        {r::kCount, CC::ColorStatic, QRect(414, 274, 50, 24), "", kHidden | kCentred},
        {r::kCountOn, CC::ArrowButton, QRect(466, 276, 20, 20), "", kHidden},
        {r::kUnit, CC::ColorStatic, QRect(492, 274, 126, 24), "", kHidden},
        {ids::kOk, CC::MetaButton, QRect(392, 380, 110, 30), "OK"},
        {ids::kCancel, CC::MetaButton, QRect(508, 380, 110, 30), "Cancel"},
    };
    // Added after the dialog's own controls, so the strip comes last in control order.
    addBottomStrip(controls, true);
    return DialogTemplate{
        r::kTemplate,       QRect(0, 0, 640, 480), "Select A Repeat Frequency", kDialogWindowClass, 101, 0,
        std::move(controls)};
}

} // namespace

const DialogTemplate& repeatNoteTemplate()
{
    // Built on the first call only; later calls return the same object.
    static const DialogTemplate shared = makeTemplate();
    return shared;
}

// The list gives eleven choices; for example, button kMonthlyNth (1155) stands for
// RepeatType::MonthlyNthWeekday. The array's order must stay that of the template's rows.
const std::array<RepeatChoice, kRepeatTypeCount>& repeatChoices()
{
    // static constexpr, so the table needs no run-time initialisation and the returned reference
    // never dangles.
    static constexpr std::array<RepeatChoice, kRepeatTypeCount> choices{{
        {r::kNoRepeat, RepeatType::Once},
        {r::kYearlyDate, RepeatType::YearlyOnDate},
        {r::kYearlyNth, RepeatType::YearlyNthWeekday},
        {r::kYearlyLast, RepeatType::YearlyLastWeekday},
        {r::kYearlyHoliday, RepeatType::YearlyByDefinition},
        {r::kMonthlyDay, RepeatType::MonthlyOnDay},
        {r::kMonthlyNth, RepeatType::MonthlyNthWeekday},
        {r::kMonthlyLast, RepeatType::MonthlyLastWeekday},
        {r::kMonthlyLastDay, RepeatType::MonthlyLastDay},
        {r::kWeekly, RepeatType::Weekly},
        {r::kOtherWeek, RepeatType::EveryOtherWeek},
    }};
    return choices;
}
