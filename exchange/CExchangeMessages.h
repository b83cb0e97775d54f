#pragma once

#include <string_view>

// The messages the exchange reports, by string resource id; `argument` fills the text's %s.
class CExchangeMessages {
public:
    virtual ~CExchangeMessages() = default;
    virtual void show(int messageId, std::string_view argument) = 0;
};
