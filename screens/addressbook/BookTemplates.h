#pragma once

#include "DialogTemplate.h"

// The address book index (103): letter tabs, the ruled page, its arrows and buttons.
const DialogTemplate& bookIndexTemplate();
// The page editor (110): names, phone and e-mail, the five sections, members and page buttons.
const DialogTemplate& bookEditTemplate();
// The people picker of the note page (132).
const DialogTemplate& selectPeopleTemplate();
// Get Existing Person (142): people outside a family to move into it.
const DialogTemplate& getPersonTemplate();
