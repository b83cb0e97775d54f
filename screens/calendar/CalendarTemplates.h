#pragma once

#include "DialogTemplate.h"

// The month calendar: the month tabs, the titles with their arrows, the grid's bands, the
// Details list and note, the four activity buttons and the bottom strip.
const DialogTemplate& calendarTemplate();

// The display options: the holiday list with SELECT ALL and UNSELECT ALL, the three icon
// switches, OK and Cancel and the bottom strip.
const DialogTemplate& displayOptionsTemplate();
