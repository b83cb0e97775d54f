/*
 * Maps a template control's class to the family of plain widget that stands in for it, turns a
 * control's caption into Qt text, and finds a control of a template by its id.
 */
#include "DialogTemplate.h"

#include "PlannerText.h"

#include <algorithm>

// Every static-like class, Placeholder included, breaks out to the Static result below, as would
// any value the switch does not list.
ControlKind controlKind(ControlClass controlClass)
{
    switch (controlClass) {
    case ControlClass::Button:
    case ControlClass::MetaButton:
    case ControlClass::ArrowButton:
    case ControlClass::StateButton:
    case ControlClass::CheckBox:
    case ControlClass::RadioButton:
    case ControlClass::ReminderButton:
        return ControlKind::Button;
    case ControlClass::ListBox:
    case ControlClass::PersonListBox:
    case ControlClass::HolidayListBox:
    case ControlClass::NoteListBox:
        return ControlKind::List;
    case ControlClass::Edit:
    case ControlClass::YearEdit:
        return ControlKind::Edit;
    case ControlClass::Static:
    case ControlClass::ColorStatic:
    case ControlClass::OpaqueStatic:
    case ControlClass::Bevel:
    case ControlClass::ScrollStatic:
    case ControlClass::Placeholder:
        break;
    }
    return ControlKind::Static;
}

QString ControlTemplate::captionText() const
{
    return utf8Text(caption);
}

const ControlTemplate* DialogTemplate::control(int controlId) const
{
    // A linear search in template order; if two controls shared an id, the first one would be
    // returned.
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [controlId](const ControlTemplate& c) { return c.id == controlId; });
    return found == controls.end() ? nullptr : &*found;
}
