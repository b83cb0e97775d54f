#pragma once

// The plain system message box (a QMessageBox): modal to the whole program, with the
// exclamation icon, the program's title, and the string table's text for a string id. Used by
// the modes that show none of the program's own screens, and for the messages that the data
// file holder shows "quietly". Honours ALMANORA_MESSAGE_ANSWER (see MessageAutoAnswer.h).
// Where there is no display to show a box on, the messages go to standard error instead.

#include "UserMessages.h"

#include <functional>
#include <string>

namespace platform {

class SystemMessageBox : public UserMessages {
public:
    // string id -> its text (empty when there is none).
    using StringLookup = std::function<std::string(int)>;

    // Where the messages go: boxes on the display, or lines on standard error (the line of
    // MessageAutoAnswer.h), each answered at once with the box's way out, as if it were closed.
    enum class Output { Box, StandardError };

    SystemMessageBox(std::string title, StringLookup strings, Output output = Output::Box);

    MessageAnswer showMessage(int stringId, MessageButtons buttons) override;
    MessageAnswer showMessageText(const std::string& text, MessageButtons buttons) override;

    // One box with any title and text; the exclamation icon.
    static MessageAnswer show(const std::string& title, const std::string& text, MessageButtons buttons);

private:
    static MessageAnswer ask(int stringId, const std::string& title, const std::string& text, MessageButtons buttons,
                             Output output);

    std::string title_;
    StringLookup strings_;
    Output output_;
};

} // namespace platform
