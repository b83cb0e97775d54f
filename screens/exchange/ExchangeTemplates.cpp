#include "ExchangeTemplates.h"

#include "ControlIds.h"
#include "ExchangeIds.h"

namespace {

using CC = ControlClass;
using CS = ControlStyle;
namespace x = ids::exchange;

constexpr uint32_t kCentred = static_cast<uint32_t>(CS::Centred);
constexpr uint32_t kTabStop = static_cast<uint32_t>(CS::TabStop);

DialogTemplate makeMappingTemplate()
{
    std::vector<ControlTemplate> controls{
        {x::kMappingTitle, CC::ColorStatic, QRect(10, 6, 500, 40), "Match Your Columns", kCentred},
        {x::kPickLabelText, CC::ColorStatic, QRect(20, 50, 480, 22),
         "Pick a Label from the list that best describes this piece of text:"},
        {x::kSampleText, CC::OpaqueStatic, QRect(20, 76, 480, 26), "", kCentred},
        {x::kLabelList, CC::ListBox, QRect(20, 112, 190, 220), "", kTabStop},
        {x::kAssignButton, CC::MetaButton, QRect(220, 200, 56, 30), ">>"},
        {x::kAssignmentList, CC::ListBox, QRect(286, 112, 214, 220), "", kTabStop},
        {x::kRemindCheckBox, CC::CheckBox, QRect(20, 338, 112, 24), "Remind me"},
        {x::kRemindDays, CC::Edit, QRect(134, 338, 32, 24), "7", kTabStop | CS::Centred},
        {x::kRemindText, CC::ColorStatic, QRect(172, 340, 330, 22),
         "days before each imported birthday and anniversary"},
        {x::kRestartButton, CC::MetaButton, QRect(20, 370, 110, 30), "Restart"},
        {x::kUndoButton, CC::MetaButton, QRect(140, 370, 110, 30), "Undo"},
        {ids::kOk, CC::MetaButton, QRect(270, 370, 110, 30), "OK"},
        {ids::kCancel, CC::MetaButton, QRect(390, 370, 110, 30), "Cancel"},
    };
    return DialogTemplate{x::kMappingTemplate, QRect(60, 30, 520, 410), "", kDialogWindowClass, 0, 0,
                          std::move(controls)};
}

DialogTemplate makeQuestionTemplate(int templateId, std::vector<ControlTemplate> buttons)
{
    std::vector<ControlTemplate> controls{
        {x::kQuestionTitle, CC::ColorStatic, QRect(10, 8, 420, 50), "Notice", kCentred},
        {x::kQuestionMessage, CC::ColorStatic, QRect(18, 62, 404, 100), "", kCentred},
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
    static const DialogTemplate shared = makeMappingTemplate();
    return shared;
}

const DialogTemplate& firstLineQuestionTemplate()
{
    static const DialogTemplate shared = makeQuestionTemplate(
        x::kFirstLineTemplate, {
                                   {x::kLabelButton, CC::MetaButton, QRect(22, 174, 94, 30), "Label"},
                                   {x::kDataButton, CC::MetaButton, QRect(126, 174, 94, 30), "Data"},
                                   {ids::kCancel, CC::MetaButton, QRect(230, 174, 94, 30), "Cancel"},
                                   {ids::kHelpButton, CC::MetaButton, QRect(334, 174, 84, 30), "Help"},
                               });
    return shared;
}

const DialogTemplate& duplicateQuestionTemplate()
{
    static const DialogTemplate shared = makeQuestionTemplate(
        x::kDuplicateTemplate, {
                                   {ids::kYes, CC::MetaButton, QRect(12, 174, 76, 30), "Yes"},
                                   {x::kYesAllButton, CC::MetaButton, QRect(96, 174, 76, 30), "Yes All"},
                                   {ids::kNo, CC::MetaButton, QRect(180, 174, 76, 30), "No"},
                                   {x::kNoAllButton, CC::MetaButton, QRect(264, 174, 76, 30), "No All"},
                                   {ids::kCancel, CC::MetaButton, QRect(348, 174, 80, 30), "Cancel"},
                               });
    return shared;
}

const DialogTemplate& progressTemplate()
{
    static const DialogTemplate shared = makeProgressTemplate();
    return shared;
}
