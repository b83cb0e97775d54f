#pragma once

// When ALMANORA_MESSAGE_ANSWER asks for it (see platform/MessageAutoAnswer.h), the program's
// own message boxes answer themselves as the system's do: each writes its line to standard
// error and is answered at once. For runs of the whole program where nobody can answer.
void installAutomaticAnswers();
