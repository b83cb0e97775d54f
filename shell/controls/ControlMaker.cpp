/*
 * Turns one control template into a widget. makeControl routes by the kind of the template's class
 * to a builder for statics, buttons, lists or edit fields. Each builder picks the subclass from
 * the class and applies the template's styles and caption. installControls registers makeControl
 * as the control factory.
 */
#include "ControlMaker.h"

#include "CArrowButton.h"
#include "CBevel.h"
#include "CCheckBoxButton.h"
#include "CColorStatic.h"
#include "CHolidayListBox.h"
#include "CMetaButton.h"
#include "CMyButton.h"
#include "CMyEdit.h"
#include "CMyStatic.h"
#include "CNoteListBox.h"
#include "COpaqueStatic.h"
#include "COwnerDrawListBox.h"
#include "CPersonListBox.h"
#include "CRadioButton.h"
#include "CReminderBtn.h"
#include "CScrollStatic.h"
#include "CStateButton.h"
#include "CYearEdit.h"
#include "ControlFactory.h"

#include <QTextOption>

namespace {

// Fields in the Tab order take the focus by Tab and click, the others by click only.
Qt::FocusPolicy focusPolicy(const ControlTemplate& control)
{
    // Example: a TabStop edit gets StrongFocus and is reached by Tab; without TabStop only a click
    // gives it the focus.
    return control.has(ControlStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

Qt::Alignment horizontalAlignment(const ControlTemplate& control)
{
    // Centred wins over Right; neither gives left alignment.
    if (control.has(ControlStyle::Centred)) {
        return Qt::AlignHCenter;
    }
    return control.has(ControlStyle::Right) ? Qt::AlignRight : Qt::AlignLeft;
}

QWidget* makeButton(const ControlTemplate& control, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    switch (control.controlClass) {
    case ControlClass::MetaButton:
        button = new CMetaButton(parent);
        break;
    case ControlClass::ArrowButton:
        button = new CArrowButton(parent);
        break;
    case ControlClass::StateButton:
        button = new CStateButton(parent);
        break;
    case ControlClass::CheckBox:
        button = new CCheckBoxButton(parent);
        break;
    case ControlClass::RadioButton:
        button = new CRadioButton(parent);
        break;
    case ControlClass::ReminderButton:
        button = new CReminderBtn(parent);
        break;
    // Any other button class gets the plain button.
    default:
        button = new CMyButton(parent);
        break;
    }
    button->setText(control.captionText());
    button->setFocusPolicy(focusPolicy(control));
    return button;
}

QWidget* makeStatic(const ControlTemplate& control, QWidget* parent)
{
    const QString caption = control.captionText();
    // The bevel is handled on its own because it is not a CMyStatic and takes only its caption.
    if (control.controlClass == ControlClass::Bevel) {
        auto* bevel = new CBevel(parent);
        bevel->setCaption(caption);
        return bevel;
    }
    CMyStatic* label = nullptr;
    switch (control.controlClass) {
    case ControlClass::ColorStatic:
        label = new CColorStatic(parent);
        break;
    case ControlClass::OpaqueStatic:
        label = new COpaqueStatic(parent);
        break;
    case ControlClass::ScrollStatic:
        label = new CScrollStatic(parent);
        break;
    default:
        label = new CMyStatic(parent);
        break;
    }
    // Every static wraps its text and keeps it at the top, whatever its class.
    label->setWordWrap(true);
    label->setAlignment(horizontalAlignment(control) | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QWidget* makeList(const ControlTemplate& control, QWidget* parent)
{
    COwnerDrawListBox* list = nullptr;
    switch (control.controlClass) {
    case ControlClass::NoteListBox:
        list = new CNoteListBox(parent);
        break;
    case ControlClass::PersonListBox:
        list = new CPersonListBox(parent);
        break;
    case ControlClass::HolidayListBox:
        list = new CHolidayListBox(parent);
        break;
    default:
        list = new COwnerDrawListBox(parent);
        break;
    }
    // Sorting is set before any line is added, because addItem only sorts from then on.
    list->setSorted(control.has(ControlStyle::Sorted));
    // Without MultiSelect the list keeps its default selection mode.
    if (control.has(ControlStyle::MultiSelect)) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    list->setFocusPolicy(focusPolicy(control));
    return list;
}

QWidget* makeEdit(const ControlTemplate& control, QWidget* parent)
{
    // A year field is always single-line; MultiLine applies only to plain edit fields.
    CMyEdit* edit = control.controlClass == ControlClass::YearEdit
                        ? new CYearEdit(parent)
                        : new CMyEdit(parent, control.has(ControlStyle::MultiLine));
    // The alignment goes through the document's default text option and is set before the caption
    // is put in.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(horizontalAlignment(control));
    edit->document()->setDefaultTextOption(option);
    edit->setText(control.captionText());
    // A template without ReadOnly explicitly gets an editable field.
    edit->setReadOnlyField(control.has(ControlStyle::ReadOnly));
    edit->setFocusPolicy(focusPolicy(control));
    return edit;
}

} // namespace

QWidget* makeControl(const ControlTemplate& control, QWidget* parent)
{
    switch (controlKind(control.controlClass)) {
    case ControlKind::Static:
        return makeStatic(control, parent);
    case ControlKind::Button:
        return makeButton(control, parent);
    case ControlKind::List:
        return makeList(control, parent);
    case ControlKind::Edit:
        return makeEdit(control, parent);
    }
    // A kind outside the four cases yields no widget.
    return nullptr;
}

void installControls()
{
    installControlFactory(makeControl);
}
