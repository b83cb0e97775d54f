#pragma once

#include "DialogTemplate.h"

// The mapping of the columns: the label list, ">>", the columns with their labels, Restart,
// Undo, the reminder check box, OK and Cancel.
const DialogTemplate& mappingTemplate();

// "Is this string a label or data?": Label, Data, Cancel and Help.
const DialogTemplate& firstLineQuestionTemplate();

// "... already exists, enter this person anyway?": Yes, Yes All, No, No All and Cancel.
const DialogTemplate& duplicateQuestionTemplate();

// "Please Wait while your file is imported", the bar and Cancel.
const DialogTemplate& progressTemplate();
