#include "ControlMaker.h"

#include "CArrowButton.h"
#include "CBevel.h"
#include "CCheckBoxButton.h"
#include "CColorStatic.h"
#include "CMetaButton.h"
#include "CMyButton.h"
#include "CMyEdit.h"
#include "CMyStatic.h"
#include "CNoteListBox.h"
#include "COpaqueStatic.h"
#include "COwnerDrawListBox.h"
#include "CRadioButton.h"
#include "CReminderBtn.h"
#include "CScrollStatic.h"
#include "CStateButton.h"
#include "CYearEdit.h"
#include "ControlFactory.h"

#include <QTextOption>

namespace {

Qt::Alignment horizontalAlignment(const ControlTemplate& control) {
    if (control.has(ControlStyle::Centred)) {
        return Qt::AlignHCenter;
    }
    return control.has(ControlStyle::Right) ? Qt::AlignRight : Qt::AlignLeft;
}

QWidget* makeButton(const ControlTemplate& control, QWidget* parent) {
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
    default:
        button = new CMyButton(parent);
        break;
    }
    button->setText(QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size())));
    button->setFocusPolicy(control.has(ControlStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

QWidget* makeStatic(const ControlTemplate& control, QWidget* parent) {
    const QString caption = QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size()));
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
    label->setWordWrap(true);
    label->setAlignment(horizontalAlignment(control) | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QWidget* makeList(const ControlTemplate& control, QWidget* parent) {
    COwnerDrawListBox* list = control.controlClass == ControlClass::NoteListBox ? new CNoteListBox(parent)
                                                                                 : new COwnerDrawListBox(parent);
    list->setSorted(control.has(ControlStyle::Sorted));
    if (control.has(ControlStyle::MultiSelect)) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    list->setFocusPolicy(control.has(ControlStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return list;
}

QWidget* makeEdit(const ControlTemplate& control, QWidget* parent) {
    CMyEdit* edit = control.controlClass == ControlClass::YearEdit
                        ? new CYearEdit(parent)
                        : new CMyEdit(parent, control.has(ControlStyle::MultiLine));
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(horizontalAlignment(control));
    edit->document()->setDefaultTextOption(option);
    edit->setText(QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size())));
    edit->setReadOnlyField(control.has(ControlStyle::ReadOnly));
    edit->setFocusPolicy(control.has(ControlStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return edit;
}

}  // namespace

QWidget* makeControl(const ControlTemplate& control, QWidget* parent) {
    switch (control.controlClass) {
    case ControlClass::Static:
    case ControlClass::ColorStatic:
    case ControlClass::OpaqueStatic:
    case ControlClass::Bevel:
    case ControlClass::ScrollStatic:
    case ControlClass::Placeholder:
        return makeStatic(control, parent);
    case ControlClass::Button:
    case ControlClass::MetaButton:
    case ControlClass::ArrowButton:
    case ControlClass::StateButton:
    case ControlClass::CheckBox:
    case ControlClass::RadioButton:
    case ControlClass::ReminderButton:
        return makeButton(control, parent);
    case ControlClass::ListBox:
    case ControlClass::NoteListBox:
    case ControlClass::PersonListBox:
    case ControlClass::HolidayListBox:
        return makeList(control, parent);
    case ControlClass::Edit:
    case ControlClass::YearEdit:
        return makeEdit(control, parent);
    }
    return nullptr;
}

void installControls() {
    installControlFactory(makeControl);
}
