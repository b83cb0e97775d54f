#include "ControlFactory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kControlIdProperty = "almanoraControlId";

ControlFactory& installedFactory() {
    static ControlFactory factory;
    return factory;
}

QWidget* plainControl(const ControlTemplate& control, QWidget* parent) {
    const QString caption = QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size()));
    switch (control.controlClass) {
    case ControlClass::Button:
    case ControlClass::MetaButton:
    case ControlClass::ArrowButton:
    case ControlClass::StateButton:
    case ControlClass::ReminderButton:
        return new QPushButton(caption, parent);
    case ControlClass::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlClass::RadioButton:
        return new QRadioButton(caption, parent);
    case ControlClass::ListBox:
    case ControlClass::PersonListBox:
    case ControlClass::HolidayListBox:
    case ControlClass::NoteListBox:
        return new QListWidget(parent);
    case ControlClass::Edit:
    case ControlClass::YearEdit:
        if (control.has(ControlStyle::MultiLine)) {
            return new QPlainTextEdit(caption, parent);
        }
        return new QLineEdit(caption, parent);
    case ControlClass::Static:
    case ControlClass::ColorStatic:
    case ControlClass::OpaqueStatic:
    case ControlClass::Bevel:
    case ControlClass::ScrollStatic:
    case ControlClass::Placeholder:
        break;
    }
    return new QLabel(caption, parent);
}

}  // namespace

void installControlFactory(ControlFactory factory) {
    installedFactory() = std::move(factory);
}

QWidget* createControl(const ControlTemplate& control, QWidget* parent) {
    QWidget* widget = nullptr;
    if (installedFactory()) {
        widget = installedFactory()(control, parent);
    }
    if (widget == nullptr) {
        widget = plainControl(control, parent);
    }
    setControlId(widget, control.id);
    if (control.has(ControlStyle::Disabled)) {
        widget->setEnabled(false);
    }
    if (control.has(ControlStyle::Hidden) || control.controlClass == ControlClass::Placeholder) {
        widget->hide();
    }
    return widget;
}

int controlIdOf(const QWidget* widget) {
    return widget == nullptr ? 0 : widget->property(kControlIdProperty).toInt();
}

void setControlId(QWidget* widget, int controlId) {
    widget->setProperty(kControlIdProperty, controlId);
    widget->setObjectName(QStringLiteral("control%1").arg(controlId));
}
