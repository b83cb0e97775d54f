#pragma once

// The program's message box: questions, notices and errors of every screen, shown with the
// program's own art instead of the desktop's box.

#include <QString>

#include <functional>
#include <vector>

class CMainDialog;

// Style bits, as the system message box has them.
namespace MessageStyle {
inline constexpr unsigned kOk = 0; // OK alone
inline constexpr unsigned kOkCancel = 1;
inline constexpr unsigned kYesNoCancel = 3;
inline constexpr unsigned kYesNo = 4;
inline constexpr unsigned kButtonMask = 0x7;
inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconExclamation = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kNoCheckBoxTemplate = 0x1000; // the box without the check box
inline constexpr unsigned kTaskModal = 0x2000;
} // namespace MessageStyle

// Option bits of ShowMessage.
namespace MessageOption {
// Show "Don't ask me anymore", whose answer the settings of the parent's context keep (a box
// without a context, as at start-up, does not offer it).
inline constexpr unsigned kDontAskAgain = 0x4;
} // namespace MessageOption

// The buttons' results.
namespace MessageResult {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
} // namespace MessageResult

// Shows string stringId over parent (null: no parent) and returns the button pressed. Strings
// 5300-5399 are errors, titled "Oops!"; all others are titled "Notice". Afterwards the parent's
// hint line shows string 4000.
int ShowMessage(CMainDialog* parent, int stringId, unsigned style, unsigned options = 0);

// Shows a text built at run time under the title "Notice"; returns the button pressed.
int ShowMessageText(CMainDialog* parent, const QString& text, unsigned style);

// What a message box shows, as a test responder sees it.
struct MessageRequest {
    int stringId = 0; // 0 for a text
    QString title;
    QString text;
    unsigned style = 0;
    std::vector<int> buttons; // result ids of the buttons shown, left to right
    bool checkBoxShown = false;
};

// How a test responder answers: the button it presses, and whether it ticks the check box first.
struct MessageReply {
    int button = MessageResult::kOk;
    bool tickCheckBox = false;
};

// While installed, every message box is built and answered by the responder instead of being
// shown; the box behaves as if the user had ticked and pressed as replied (a button that is not
// shown presses the first one that is). An empty responder shows boxes again.
using MessageResponder = std::function<MessageReply(const MessageRequest&)>;
void setMessageResponder(MessageResponder responder);
