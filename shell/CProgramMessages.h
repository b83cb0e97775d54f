#pragma once

#include "platform/UserMessages.h"

// The core's questions and failure reports, shown in the program's message box over the screen
// the user last worked in.
class CProgramMessages : public platform::UserMessages {
public:
    platform::MessageAnswer showMessage(int stringId, platform::MessageButtons buttons) override;
    platform::MessageAnswer showMessageText(const std::string& text, platform::MessageButtons buttons) override;

    // The message box style of a button set, and the answer of a button result.
    static unsigned styleOf(platform::MessageButtons buttons);
    static platform::MessageAnswer answerOf(int result);
};
