/*
 * Builds and runs the series question. A template shared by every instance places the title, the
 * message and four buttons. onInitDialog sets the fonts and fits the title. onCommand and reject
 * end the modal run, using as results the ids the caller switches on.
 */
#include "CMsgRepeatNoteDlg.h"

#include "CSharedFonts.h"
#include "ControlIds.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using CC = ControlClass;

constexpr uint32_t kCentred = static_cast<uint32_t>(ControlStyle::Centred);

// The four buttons are each 83 wide and start 91 apart, in one row under the message of the 400 by
// 220 dialog.
DialogTemplate makeTemplate()
{
    using D = CMsgRepeatNoteDlg;
    std::vector<ControlTemplate> controls{
        {D::kTitleControl, CC::ColorStatic, QRect(10, 8, 380, 58), "Notice", kCentred},
        {D::kMessageControl, CC::ColorStatic, QRect(22, 70, 356, 72),
         "Save changes for Today Only or This Date Forward?", kCentred},
        {D::kTodayOnly, CC::MetaButton, QRect(22, 150, 83, 40), "Today\nOnly"},
        {D::kThisDateForward, CC::MetaButton, QRect(113, 150, 83, 40), "This Date\nForward"},
        {D::kIgnoreChangesButton, CC::MetaButton, QRect(204, 150, 83, 40), "Ignore\nChanges"},
        {ids::kCancel, CC::MetaButton, QRect(295, 150, 83, 40), "Cancel"},
    };
    return DialogTemplate{D::kTemplate, QRect(120, 130, 400, 220), "", kDialogWindowClass, 0, 0, std::move(controls)};
}

} // namespace

CMsgRepeatNoteDlg::CMsgRepeatNoteDlg(CMainDialog* parent) : CMainDialog(&dialogTemplate151(), parent, false)
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
    stayAboveParentOnReturn();
}

// The static local builds the template once, on the first call, and every instance after that
// points at the same object.
const DialogTemplate& CMsgRepeatNoteDlg::dialogTemplate151()
{
    static const DialogTemplate shared = makeTemplate();
    return shared;
}

void CMsgRepeatNoteDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    if (auto* message = qobject_cast<QLabel*>(control(kMessageControl))) {
        message->setFont(CSharedFonts::text(17));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
    }
    const QFont buttonFont = CSharedFonts::text(12);
    for (int id : {kTodayOnly, kThisDateForward, kIgnoreChangesButton, static_cast<int>(ids::kCancel)}) {
        if (QWidget* button = control(id)) {
            button->setFont(buttonFont);
        }
    }
    layoutControls(true);
    fitCaption(kTitleControl, CSharedFonts::decorative(50));
}

bool CMsgRepeatNoteDlg::onCommand(int commandId)
{
    switch (commandId) {
    // The two keep buttons end the dialog with their own ids. Ignore Changes and Cancel end it
    // with 3 and 2 instead of their control ids.
    case kTodayOnly:
    case kThisDateForward:
        done(commandId);
        return true;
    case kIgnoreChangesButton:
        done(kIgnoreChanges);
        return true;
    case ids::kCancel:
        done(kCancel);
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}

// Escape gives the same result as the Cancel button, so the caller sees a withdrawn question
// either way.
void CMsgRepeatNoteDlg::reject()
{
    done(kCancel);
}
