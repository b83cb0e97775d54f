/*
 * Reads ALMANORA_MESSAGE_ANSWER again on every call, so changes to it take effect at once. When it
 * names an answer, automaticAnswer writes the message line and maps that answer onto the buttons
 * the message offers.
 */
#include "MessageAutoAnswer.h"

#include "TextBytes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

    std::optional<MessageAnswer> wantedAnswer()
    {
        const char* value = std::getenv(kMessageAnswerVariable);
        // Unset gives nothing; an empty or unknown value also gives nothing below.
        if (value == nullptr) return std::nullopt;
        const std::string_view wanted(value);
        // Case is ignored, so "YES" or "Ok" also count.
        if (equalIgnoringAsciiCase(wanted, "ok")) return MessageAnswer::Ok;
        if (equalIgnoringAsciiCase(wanted, "cancel")) return MessageAnswer::Cancel;
        if (equalIgnoringAsciiCase(wanted, "yes")) return MessageAnswer::Yes;
        if (equalIgnoringAsciiCase(wanted, "no")) return MessageAnswer::No;
        return std::nullopt;
    }

    bool offers(MessageButtons buttons, MessageAnswer answer)
    {
        switch (buttons) {
        case MessageButtons::Ok:
            return answer == MessageAnswer::Ok;
        case MessageButtons::OkCancel:
            return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            // Yes, No and Cancel: every answer except Ok.
            return answer != MessageAnswer::Ok;
        }
        // Reached only by a value outside the listed button sets.
        return false;
    }

    MessageAnswer firstButton(MessageButtons buttons)
    {
        // E.g. a wanted "ok" for a Yes/No message answers Yes.
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                    : MessageAnswer::Yes;
    }

} // namespace

bool automaticAnswersOn()
{
    return wantedAnswer().has_value();
}

std::optional<MessageAnswer> automaticAnswer(int stringId, std::string_view text, MessageButtons buttons)
{
    const std::optional<MessageAnswer> wanted = wantedAnswer();
    if (!wanted) return std::nullopt;
    // The line is written even when the answer given is the substituted first button.
    writeMessageLine(stringId, text);
    return offers(buttons, *wanted) ? *wanted : firstButton(buttons);
}

void writeMessageLine(int stringId, std::string_view text)
{
    std::string line = "message " + std::to_string(stringId) + ": ";
    // Each of "\r" and "\n" becomes a blank, so "a\r\nb" gives "a  b".
    for (const char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
    std::fprintf(stderr, "%s\n", line.c_str());
    // The flush makes the line written before the call returns.
    std::fflush(stderr);
}

} // namespace platform
