/*
 * Maps the core's platform button sets onto message box styles, shows the box over the screen
 * CScreens records as last active, and maps the id of the pressed button back to a platform
 * answer. styleOf always combines the button style with kNoCheckBoxTemplate, so every box shown
 * from here uses the template without the check box.
 */
#include "CProgramMessages.h"

#include "CScreens.h"
#include "MessageBox.h"

#include <QString>

unsigned CProgramMessages::styleOf(platform::MessageButtons buttons)
{
    switch (buttons) {
    case platform::MessageButtons::OkCancel:
        return MessageStyle::kOkCancel | MessageStyle::kNoCheckBoxTemplate;
    case platform::MessageButtons::YesNo:
        return MessageStyle::kYesNo | MessageStyle::kNoCheckBoxTemplate;
    case platform::MessageButtons::YesNoCancel:
        return MessageStyle::kYesNoCancel | MessageStyle::kNoCheckBoxTemplate;
    case platform::MessageButtons::Ok:
        break;
    }
    // Ok, and any value outside the four listed enumerators, falls through to a plain Ok box.
    return MessageStyle::kOk | MessageStyle::kNoCheckBoxTemplate;
}

platform::MessageAnswer CProgramMessages::answerOf(int result)
{
    switch (result) {
    case MessageResult::kYes:
        return platform::MessageAnswer::Yes;
    case MessageResult::kNo:
        return platform::MessageAnswer::No;
    case MessageResult::kOk:
        return platform::MessageAnswer::Ok;
    default:
        // Any result other than Yes, No or Ok, the Cancel button's included, reads as Cancel.
        return platform::MessageAnswer::Cancel;
    }
}

platform::MessageAnswer CProgramMessages::showMessage(int stringId, platform::MessageButtons buttons)
{
    return answerOf(ShowMessage(CScreens::lastActive(), stringId, styleOf(buttons)));
}

platform::MessageAnswer CProgramMessages::showMessageText(const std::string& text, platform::MessageButtons buttons)
{
    return answerOf(ShowMessageText(CScreens::lastActive(), QString::fromStdString(text), styleOf(buttons)));
}
