#pragma once

// Message boxes that answer themselves, for runs where nobody can answer (tests of whole
// programs, scripted runs): when the environment variable ALMANORA_MESSAGE_ANSWER is "ok",
// "cancel", "yes" or "no", a message box is not shown; its string id and text go to standard
// error as one line, "message <id>: <text>" (id 0 for a text built at run time), and it answers
// at once with that button, or with the first button of its set when the set lacks it.

#include "UserMessages.h"

#include <optional>
#include <string_view>

namespace platform {

inline constexpr char kMessageAnswerVariable[] = "ALMANORA_MESSAGE_ANSWER";

// Whether message boxes answer themselves (the variable holds one of the answers).
bool automaticAnswersOn();

// The answer to give without showing the message, after writing its line; nothing when
// messages are to be shown (the variable is unset or holds another value).
std::optional<MessageAnswer> automaticAnswer(int stringId, std::string_view text, MessageButtons buttons);

// Writes a message to standard error as the one line "message <id>: <text>", its line breaks
// turned into blanks.
void writeMessageLine(int stringId, std::string_view text);

} // namespace platform
