/*
 * Shows a message by its id, or, when its text holds "%s", the text with the argument in its
 * place.
 */
#include "CExchangeMessageBox.h"

#include "PlannerStrings.h"

void CExchangeMessageBox::show(int messageId, std::string_view argument)
{
    const std::string_view text = plannerString(messageId);
    if (text.find("%s") == std::string_view::npos)
        messages_.showMessage(messageId, platform::MessageButtons::Ok);
    else
        messages_.showMessageText(textWithValue(text, argument), platform::MessageButtons::Ok);
}
