/*
 * Builds the about box from a fixed template of three labels and an OK button, and fills the
 * labels when the dialog first shows. The constructor picks the popup art and has CMainDialog play
 * it straight onto the window rather than through the shared background. onInitDialog then sets
 * fonts and texts and places the controls.
 */
#include "CAboutDlg.h"

#include "CSharedFonts.h"
#include "ControlIds.h"
#include "PlannerText.h"

#include <QLabel>

namespace {

constexpr int kProgramName = 5140;
constexpr int kPicture = 10046;

// The name and version labels start empty and are filled in onInitDialog; CTemplateLayout turns
// these rectangles into the popup's and controls' geometry when layoutControls runs.
const DialogTemplate kTemplate154{
    CAboutDlg::kTemplateId,
    QRect(170, 120, 300, 240),
    "",
    kDialogWindowClass,
    0,
    0,
    {
        {CAboutDlg::kNameControl, ControlClass::ColorStatic, QRect(10, 8, 280, 58), "",
         static_cast<uint32_t>(ControlStyle::Centred)},
        {CAboutDlg::kVersionControl, ControlClass::ColorStatic, QRect(20, 74, 260, 22), "",
         static_cast<uint32_t>(ControlStyle::Centred)},
        {CAboutDlg::kAboutControl, ControlClass::ColorStatic, QRect(24, 100, 252, 86),
         "A personal planner for people who send greeting cards: birthdays, anniversaries, holidays, "
         "notes and reminders in one calendar.",
         static_cast<uint32_t>(ControlStyle::Centred)},
        {ids::kOk, ControlClass::MetaButton, QRect(108, 196, 84, 30), "OK"},
    },
};

} // namespace

CAboutDlg::CAboutDlg(CMainDialog* parent) : CMainDialog(&kTemplate154, parent, false)
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
}

const DialogTemplate& CAboutDlg::dialogTemplate154()
{
    return kTemplate154;
}

void CAboutDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    if (auto* title = qobject_cast<QLabel*>(control(kNameControl))) {
        title->setFont(CSharedFonts::decorative(50));
        title->setText(plannerText(kProgramName));
    }
    if (auto* version = qobject_cast<QLabel*>(control(kVersionControl))) {
        version->setFont(CSharedFonts::text(14, CSharedFonts::kBold));
        version->setText(tr("Version %1").arg(QStringLiteral(ALMANORA_VERSION)));
    }
    if (auto* about = qobject_cast<QLabel*>(control(kAboutControl))) {
        about->setFont(CSharedFonts::text(14));
        about->setWordWrap(true);
        about->setAlignment(Qt::AlignCenter);
    }
    if (QWidget* ok = control(ids::kOk)) {
        ok->setFont(CSharedFonts::text(15));
    }
    // Placing comes after every font is set; true also loads the pictures of any control with
    // picture faces.
    layoutControls(true);
}
