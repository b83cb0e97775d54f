/*
 * Builds a CMsgDlg for each message and either runs it modally or, while a test responder is
 * installed, initialises it and answers it through the box's own commands; afterwards the parent's
 * hint line is reset.
 */
#include "MessageBox.h"

#include "CMsgDlg.h"
#include "PlannerText.h"

#include <algorithm>

namespace {

constexpr int kEmptyHint = 4000;

MessageResponder& responder()
{
    // Starts empty, so boxes are shown until setMessageResponder installs a responder.
    static MessageResponder installed;
    return installed;
}

// Answers the box as the responder says, through the box's own commands.
int answerWithResponder(CMsgDlg& box, int stringId)
{
    box.ensurePolished();
    // exec() never runs on this path, so the box is polished and initialised here before its
    // title, buttons and check box are read.
    box.onInitDialog();
    const MessageRequest request{stringId,    box.title(),        box.message(),
                                 box.style(), box.shownButtons(), box.checkBoxShown()};
    const MessageReply reply = responder()(request);
    if (reply.tickCheckBox && request.checkBoxShown) {
        box.sendCommand(CMsgDlg::kCheckBoxControl);
    }
    const bool shown = std::find(request.buttons.begin(), request.buttons.end(), reply.button) != request.buttons.end();
    // A reply naming a button that is not shown presses the first shown one: kYes on an OK-only
    // box presses OK.
    box.sendCommand(shown ? reply.button : request.buttons.front());
    return box.result();
}

int run(CMainDialog* parent, int stringId, const QString& title, const QString& text, unsigned style, unsigned options)
{
    int result = 0;
    {
        // The box lives only in this block, so it is destroyed before the hint is set.
        CMsgDlg box(parent, title, text, style, options);
        result = responder() ? answerWithResponder(box, stringId) : box.exec();
    }
    if (parent != nullptr) {
        parent->setHint(kEmptyHint);
    }
    return result;
}

} // namespace

int ShowMessage(CMainDialog* parent, int stringId, unsigned style, unsigned options)
{
    return run(parent, stringId, CMsgDlg::titleFor(stringId), plannerText(stringId), style, options);
}

int ShowMessageText(CMainDialog* parent, const QString& text, unsigned style)
{
    return run(parent, 0, CMsgDlg::titleFor(0), text, style, 0);
}

void setMessageResponder(MessageResponder installed)
{
    responder() = std::move(installed);
}
