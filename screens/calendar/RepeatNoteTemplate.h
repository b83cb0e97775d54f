#pragma once

#include "DialogTemplate.h"
#include "RepeatType.h"

#include <array>

// The repeat settings: the eleven repeat choices in their groups, the holiday list, the stop
// modes with the stop date and the duration, OK and Cancel and the bottom strip.
const DialogTemplate& repeatNoteTemplate();

// A choice of the repeat settings and the repeat type it stands for.
struct RepeatChoice {
    int button;
    RepeatType repeatType;
};

// The choices from top to bottom, as they close up when one is hidden.
const std::array<RepeatChoice, kRepeatTypeCount>& repeatChoices();
