/*
 * Routes each program message box to platform::automaticAnswer when automatic answers are on. The
 * box's button style becomes the platform's button set, and the platform's answer becomes a
 * message result.
 */
#include "AutomaticAnswers.h"

#include "platform/MessageAutoAnswer.h"
#include "shell/MessageBox.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

MessageButtons buttonsOfStyle(unsigned style)
{
    // Only the button bits count; any other combination gets a plain OK box.
    switch (style & MessageStyle::kButtonMask) {
    case MessageStyle::kOkCancel:
        return MessageButtons::OkCancel;
    case MessageStyle::kYesNoCancel:
        return MessageButtons::YesNoCancel;
    case MessageStyle::kYesNo:
        return MessageButtons::YesNo;
    default:
        return MessageButtons::Ok;
    }
}

int resultOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return MessageResult::kOk;
    case MessageAnswer::Cancel:
        return MessageResult::kCancel;
    case MessageAnswer::Yes:
        return MessageResult::kYes;
    case MessageAnswer::No:
        return MessageResult::kNo;
    }
    return MessageResult::kOk;
}

} // namespace

void installAutomaticAnswers()
{
    if (!platform::automaticAnswersOn()) return;
    setMessageResponder([](const MessageRequest& request) {
        const MessageButtons buttons = buttonsOfStyle(request.style);
        const std::optional<MessageAnswer> answer =
            platform::automaticAnswer(request.stringId, request.text.toStdString(), buttons);
        // When the platform gives no answer, the box counts as answered OK.
        return MessageReply{resultOf(answer.value_or(MessageAnswer::Ok)), false};
    });
}
