#pragma once

// How template controls become widgets. The controls library installs a factory that makes its
// own control classes; without one (or where it makes nothing) the framework creates a plain Qt
// widget of the matching kind, so that a template is always complete.

#include "DialogTemplate.h"

#include <functional>

class QWidget;

// Makes the widget for a template control as a child of parent, or returns null to leave it to
// the framework. The factory sets the caption of what it makes; the framework names, places,
// hides and disables the widget afterwards.
using ControlFactory = std::function<QWidget*(const ControlTemplate& control, QWidget* parent)>;

// Installs the factory every screen uses from now on (an empty one removes it).
void installControlFactory(ControlFactory factory);

// The widget for control as a child of parent: from the installed factory, else a plain Qt
// widget with the template's caption. Its control id is set (controlIdOf), its object name is
// "control<id>", and the template's Hidden and Disabled bits are applied (a Placeholder is
// always hidden).
QWidget* createControl(const ControlTemplate& control, QWidget* parent);

// The control id given to a widget by createControl (or setControlId), or 0.
int controlIdOf(const QWidget* widget);
void setControlId(QWidget* widget, int controlId);
