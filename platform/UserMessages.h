#pragma once

#include <string>

namespace platform {

// The button sets of the program's message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// The button the user pressed.
enum class MessageAnswer { Ok, Cancel, Yes, No };

// How core code tells the user of a failure or asks a question, without knowing which screen
// (or test) answers. The program's message box implements it in interactive modes, the system
// message box in the others.
class UserMessages {
public:
    virtual ~UserMessages() = default;

    // Shows the string resource stringId with the given buttons; returns the button pressed.
    virtual MessageAnswer showMessage(int stringId, MessageButtons buttons) = 0;

    // Shows a text built at run time with the given buttons; returns the button pressed.
    virtual MessageAnswer showMessageText(const std::string& text, MessageButtons buttons) = 0;
};

} // namespace platform
