/*
 * Builds the dialog templates of the import's windows: the column mapping, the two questions and
 * the progress window. The two questions share one frame, a title and a message, to which each
 * appends its own row of buttons. Each template is built once, on first request, into a
 * function-local static, so the returned references stay valid for the rest of the program.
 */
#include "ExchangeTemplates.h"

#include "ControlIds.h"
#include "ExchangeIds.h"

namespace {

using CC = ControlClass;
using CS = ControlStyle;
namespace x = ids::exchange;

// ControlStyle values turned into plain bits for a control's style field.
constexpr uint32_t kCentred = static_cast<uint32_t>(CS::Centred);
constexpr uint32_t kTabStop = static_cast<uint32_t>(CS::TabStop);

DialogTemplate makeMappingTemplate()
{
    // The ">>" button sits in the gap between the two lists: the labels span x 24 to 204, the
    // button 212 to 264, and the columns 272 to 576, all starting at y 152.
    std::vector<ControlTemplate> controls{
        {x::kMappingTitle, CC::ColorStatic, QRect(10, 24, 580, 34), "Match Your Columns", kCentred},
        {x::kPickLabelText, CC::ColorStatic, QRect(64, 68, 472, 22),
         "Pick a Label from the list that best describes this piece of text:", kCentred},
        {x::kSampleText, CC::OpaqueStatic, QRect(24, 118, 552, 26), "", kCentred},
        {x::kLabelList, CC::ListBox, QRect(24, 152, 180, 176), "", kTabStop},
        {x::kAssignButton, CC::MetaButton, QRect(212, 224, 52, 30), ">>"},
        {x::kAssignmentList, CC::ListBox, QRect(272, 152, 304, 176), "", kTabStop},
        {x::kRemindCheckBox, CC::CheckBox, QRect(24, 334, 132, 24), "Remind me"},
        {x::kRemindDays, CC::Edit, QRect(160, 334, 30, 24), "7", kTabStop | CS::Centred},
        {x::kRemindText, CC::ColorStatic, QRect(196, 336, 380, 22),
         "days before each imported birthday and anniversary"},
        {x::kRestartButton, CC::MetaButton, QRect(36, 366, 110, 28), "Restart"},
        {x::kUndoButton, CC::MetaButton, QRect(166, 366, 110, 28), "Undo"},
        {ids::kOk, CC::MetaButton, QRect(326, 366, 110, 28), "OK"},
        {ids::kCancel, CC::MetaButton, QRect(456, 366, 110, 28), "Cancel"},
    };
    return DialogTemplate{x::kMappingTemplate, QRect(20, 30, 600, 410), "", kDialogWindowClass, 0, 0,
                          std::move(controls)};
}

// The title and message come first, then the given buttons in their given order.
DialogTemplate makeQuestionTemplate(int templateId, std::vector<ControlTemplate> buttons)
{
    std::vector<ControlTemplate> controls{
        {x::kQuestionTitle, CC::ColorStatic, QRect(10, 4, 420, 58), "Notice", kCentred},
        {x::kQuestionMessage, CC::ColorStatic, QRect(24, 62, 392, 96), "", kCentred},
    };
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    return DialogTemplate{templateId, QRect(100, 130, 440, 220), "", kDialogWindowClass, 0, 0, std::move(controls)};
}

DialogTemplate makeProgressTemplate()
{
    std::vector<ControlTemplate> controls{
        {x::kProgressText, CC::ColorStatic, QRect(10, 16, 340, 40), "Please Wait while your file is imported",
         kCentred},
        {x::kProgressBar, CC::Placeholder, QRect(30, 66, 300, 20), ""},
        {ids::kCancel, CC::MetaButton, QRect(130, 100, 100, 30), "Cancel"},
    };
    return DialogTemplate{x::kProgressTemplate, QRect(140, 160, 360, 144), "", kDialogWindowClass, 0, 0,
                          std::move(controls)};
}

} // namespace

const DialogTemplate& mappingTemplate()
{
    // Static local initialisation happens once and is thread-safe in C++11, so every caller gets
    // the same template.
    static const DialogTemplate shared = makeMappingTemplate();
    return shared;
}

const DialogTemplate& firstLineQuestionTemplate()
{
    // Four 84-wide buttons, 94 apart from x 37, end at 403, leaving 37 on each side of the
    // 440-wide window.
    static const DialogTemplate shared = makeQuestionTemplate(
        x::kFirstLineTemplate, {
                                   {x::kLabelButton, CC::MetaButton, QRect(37, 166, 84, 28), "Label"},
                                   {x::kDataButton, CC::MetaButton, QRect(131, 166, 84, 28), "Data"},
                                   {ids::kCancel, CC::MetaButton, QRect(225, 166, 84, 28), "Cancel"},
                                   {ids::kHelpButton, CC::MetaButton, QRect(319, 166, 84, 28), "Help"},
                               });
    return shared;
}

const DialogTemplate& duplicateQuestionTemplate()
{
    // Five 72-wide buttons, 80 apart from x 24, end at 416, again 24 from the right edge of the
    // 440-wide window.
    static const DialogTemplate shared = makeQuestionTemplate(
        x::kDuplicateTemplate, {
                                   {ids::kYes, CC::MetaButton, QRect(24, 166, 72, 28), "Yes"},
                                   {x::kYesAllButton, CC::MetaButton, QRect(104, 166, 72, 28), "Yes All"},
                                   {ids::kNo, CC::MetaButton, QRect(184, 166, 72, 28), "No"},
                                   {x::kNoAllButton, CC::MetaButton, QRect(264, 166, 72, 28), "No All"},
                                   {ids::kCancel, CC::MetaButton, QRect(344, 166, 72, 28), "Cancel"},
                               });
    return shared;
}

const DialogTemplate& progressTemplate()
{
    static const DialogTemplate shared = makeProgressTemplate();
    return shared;
}
