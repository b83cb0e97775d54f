/*
 * A modal question dialog built from any template: onInitDialog fills in the "Notice" title and
 * the word-wrapped message and sets fonts before layout. Every command whose id belongs to the
 * template ends the dialog with that id as its result, Help excepted, and closing or Escape yields
 * kCancel.
 */
#include "CExchangeQuestionDlg.h"

#include "CHelpTable.h"
#include "CHelpWindow.h"
#include "CSharedFonts.h"
#include "ControlIds.h"
#include "ExchangeIds.h"
#include "PlannerStrings.h"

#include <QAbstractButton>
#include <QLabel>

namespace x = ids::exchange;

CExchangeQuestionDlg::CExchangeQuestionDlg(const DialogTemplate& questionTemplate, const QString& message,
                                           QString helpFile)
    : CMainDialog(&questionTemplate, nullptr, false), message_(message), helpFile_(std::move(helpFile))
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
}

void CExchangeQuestionDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    // Each label is looked up with qobject_cast, so a template lacking one is simply skipped.
    if (auto* title = qobject_cast<QLabel*>(control(x::kQuestionTitle))) {
        title->setText(QString::fromUtf8(plannerString(kNoticeTitle)));
    }
    if (auto* message = qobject_cast<QLabel*>(control(x::kQuestionMessage))) {
        message->setFont(CSharedFonts::text(17));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setText(message_);
    }
    // Every MetaButton of the template gets the size-15 text font, whatever its id.
    for (const ControlTemplate& button : dialogTemplate()->controls) {
        if (button.controlClass == ControlClass::MetaButton) control(button.id)->setFont(CSharedFonts::text(15));
    }
    layoutControls(true);
    // Fitted after layoutControls, on the title's laid-out rectangle.
    fitCaption(x::kQuestionTitle, CSharedFonts::decorative(50));
}

bool CExchangeQuestionDlg::onCommand(int commandId)
{
    // Checked before the template test below; when the template holds the Help button, that test
    // would otherwise close the question with Help's id.
    if (commandId == ids::kHelpButton) {
        CHelpWindow::showHelp(this, helpFile_, CHelpTable::kContentsContext);
        return true;
    }
    if (dialogTemplate()->hasControl(commandId)) {
        // For example, a Cancel button in the template makes exec return ids::kCancel.
        done(commandId);
        return true;
    }
    return CMainDialog::onCommand(commandId);
}

void CExchangeQuestionDlg::reject()
{
    // Gives Escape and the window's close box the same result as the Cancel button.
    done(ids::kCancel);
}
