/*
 * Creates a widget for each template control: it asks the installed factory first and otherwise
 * falls back to a plain Qt widget chosen by the control's kind and class. It then tags the widget
 * with its control id and applies the template's disabled and hidden states. The id is stored as a
 * dynamic property that controlIdOf reads back, and a matching object name is set alongside it.
 */
#include "ControlFactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kControlIdProperty = "almanoraControlId";

ControlFactory& installedFactory()
{
    static ControlFactory factory;
    return factory;
}

QWidget* plainButton(ControlClass controlClass, const QString& caption, QWidget* parent)
{
    if (controlClass == ControlClass::CheckBox) {
        return new QCheckBox(caption, parent);
    }
    if (controlClass == ControlClass::RadioButton) {
        return new QRadioButton(caption, parent);
    }
    return new QPushButton(caption, parent);
}

QWidget* plainControl(const ControlTemplate& control, QWidget* parent)
{
    const QString caption = control.captionText();
    switch (controlKind(control.controlClass)) {
    case ControlKind::Button:
        return plainButton(control.controlClass, caption, parent);
    case ControlKind::List:
        return new QListWidget(parent);
    case ControlKind::Edit:
        if (control.has(ControlStyle::MultiLine)) {
            return new QPlainTextEdit(caption, parent);
        }
        return new QLineEdit(caption, parent);
    case ControlKind::Static:
        break;
    }
    // Static controls, and any kind the switch does not return for, become labels showing the
    // caption.
    return new QLabel(caption, parent);
}

} // namespace

void installControlFactory(ControlFactory factory)
{
    // Replaces any earlier factory; an empty function switches the factory off.
    installedFactory() = std::move(factory);
}

QWidget* createControl(const ControlTemplate& control, QWidget* parent)
{
    QWidget* widget = nullptr;
    // An empty factory, or one that returns null, leaves the choice to plainControl.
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
    // Placeholder controls are still created, but always hidden.
    if (control.has(ControlStyle::Hidden) || control.controlClass == ControlClass::Placeholder) {
        widget->hide();
    }
    return widget;
}

int controlIdOf(const QWidget* widget)
{
    // A null widget, or one never tagged, reads as 0.
    return widget == nullptr ? 0 : widget->property(kControlIdProperty).toInt();
}

void setControlId(QWidget* widget, int controlId)
{
    widget->setProperty(kControlIdProperty, controlId);
    // The object name follows the id, e.g. "control1201" for id 1201.
    widget->setObjectName(QStringLiteral("control%1").arg(controlId));
}
