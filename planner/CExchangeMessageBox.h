#pragma once

#include "CExchangeMessages.h"

#include "platform/UserMessages.h"

// The import's and export's messages in the system message box. A text that names the file
// shows it in place of its "%s"; the others are shown by their string id.
class CExchangeMessageBox : public CExchangeMessages {
public:
    explicit CExchangeMessageBox(platform::UserMessages& messages) : messages_(messages) { }

    void show(int messageId, std::string_view argument) override;

private:
    platform::UserMessages& messages_;
};
