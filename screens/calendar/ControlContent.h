#pragma once

#include <QString>

class QWidget;

// What the screens put into their controls: texts of the planner's string table, captions and
// check marks.

// Planner string stringId as the widgets take it.
QString stringText(int stringId);

// The text of a label, a button or an edit field; any other control is left alone.
void setControlText(QWidget* control, const QString& text);

// Checks or clears a check box or radio button; any other control is left alone.
void setControlChecked(QWidget* control, bool checked);
