#pragma once

#include "DialogTemplate.h"

// The note page: the date line, subject, message and people, the repeat description, the
// reminder with its days of notice, the storing and deleting buttons and the bottom strip.
const DialogTemplate& noteTemplate();
