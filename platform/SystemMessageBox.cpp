/*
 * Shows messages either as a warning QMessageBox or as a line on standard error, after first
 * offering each one to the automatic answer. Every public function goes through ask, which also
 * turns Qt's pressed button back into a MessageAnswer.
 */
#include "SystemMessageBox.h"

#include "MessageAutoAnswer.h"
#include "WindowAnnouncer.h"

#include <QMessageBox>
#include <QString>

namespace platform {
namespace {

    QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
    {
        switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        }
        // Reached only for a value outside the enum.
        return QMessageBox::Ok;
    }

    // Closing the box without a button counts as its way out: Cancel where there is one, else No
    // or OK.
    MessageAnswer answerOf(int pressed, MessageButtons buttons)
    {
        switch (pressed) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            break;
        }
        // Any other result, such as QMessageBox::NoButton, falls to the set's way out: YesNo gives
        // No, OkCancel and YesNoCancel give Cancel.
        switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        }
        return MessageAnswer::Cancel;
    }

} // namespace

SystemMessageBox::SystemMessageBox(std::string title, StringLookup strings, Output output)
    : title_(std::move(title)), strings_(std::move(strings)), output_(output)
{
}

MessageAnswer SystemMessageBox::showMessage(int stringId, MessageButtons buttons)
{
    // Without a lookup the box shows an empty text.
    return ask(stringId, title_, strings_ ? strings_(stringId) : std::string(), buttons, output_);
}

MessageAnswer SystemMessageBox::showMessageText(const std::string& text, MessageButtons buttons)
{
    // Texts built at run time go out with string id 0.
    return ask(0, title_, text, buttons, output_);
}

MessageAnswer SystemMessageBox::show(const std::string& title, const std::string& text, MessageButtons buttons)
{
    // Always a box, whatever Output an instance was given; no instance is needed.
    return ask(0, title, text, buttons, Output::Box);
}

MessageAnswer SystemMessageBox::ask(int stringId, const std::string& title, const std::string& text,
                                    MessageButtons buttons, Output output)
{
    // An automatic answer returns before anything is shown or written.
    if (const std::optional<MessageAnswer> answer = automaticAnswer(stringId, text, buttons)) return *answer;
    if (output == Output::StandardError) {
        writeMessageLine(stringId, text);
        // NoButton matches none of the pressed cases, so this gives the way out, e.g. No for
        // YesNo.
        return answerOf(QMessageBox::NoButton, buttons);
    }
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(buttons));
    box.setWindowModality(Qt::ApplicationModal);
    // The system's box is none of the program's windows: other programs must not find it.
    setWindowClass(&box, {});
    // exec blocks until the box closes and returns the standard button that was pressed.
    return answerOf(box.exec(), buttons);
}

} // namespace platform
