#pragma once

#include "DialogTemplate.h"

// The reminder window: the leaf of today's date, the reminder's text with its scroll arrows, the
// arrows between reminders, "Don't Remind Me", and the print, card, calendar and close buttons.
const DialogTemplate& reminderTemplate();
