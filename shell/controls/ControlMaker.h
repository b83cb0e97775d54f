#pragma once

#include "DialogTemplate.h"

class QWidget;

// Makes the planner's own control for a template control (its class, caption and style bits) as
// a child of parent.
QWidget* makeControl(const ControlTemplate& control, QWidget* parent);

// Installs makeControl as the factory of every screen built from now on.
void installControls();
