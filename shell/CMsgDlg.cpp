/*
 * A message box screen built on CMainDialog from one of two fixed popup templates, one of which
 * has a hidden "don't ask" check box. The constructor picks the template from the style bits.
 * onInitDialog fills in the title and message, shows only the buttons of the style's button set,
 * lays out the controls and then spreads the shown buttons evenly. Each button ends the dialog
 * with its own id as the result. Yes and No also write 0 into a setting when the check box was
 * both ticked and shown.
 */
#include "CMsgDlg.h"

#include "CPlannerContext.h"
#include "CSharedFonts.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "PlannerText.h"

#include "settings/CSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace {

// Message string ids from 5300 to 5399 get the error title; any other id gets the notice title.
constexpr int kNoticeTitle = 5404;
constexpr int kErrorTitle = 5405;
constexpr int kFirstError = 5300;
constexpr int kLastError = 5399;

// Every button of the box, in the order the shown ones stand along the bottom.
constexpr std::array kButtonOrder{ids::kYes, ids::kNo, ids::kOk, ids::kCancel};

// The controls use design coordinates in a 320-wide box. OK and No share a rectangle, which never
// collides: no button set shows both of them, and placeButtons moves the shown buttons anyway.
std::vector<ControlTemplate> messageControls(bool withCheckBox)
{
    std::vector<ControlTemplate> controls{
        {CMsgDlg::kTitleControl, ControlClass::ColorStatic, QRect(10, 8, 300, 58), "",
         static_cast<uint32_t>(ControlStyle::Centred)},
        {CMsgDlg::kMessageControl, ControlClass::ColorStatic, QRect(18, 70, 284, 76), "",
         static_cast<uint32_t>(ControlStyle::Centred)},
    };
    if (withCheckBox) {
        // The check box is created hidden; onInitDialog shows it only when offersDontAskAgain is
        // true.
        controls.push_back({CMsgDlg::kCheckBoxControl, ControlClass::CheckBox, QRect(24, 150, 220, 18),
                            "Don't ask me anymore", static_cast<uint32_t>(ControlStyle::Hidden)});
    }
    controls.push_back({ids::kYes, ControlClass::MetaButton, QRect(20, 174, 84, 30), "Yes"});
    controls.push_back({ids::kNo, ControlClass::MetaButton, QRect(118, 174, 84, 30), "No"});
    controls.push_back({ids::kOk, ControlClass::MetaButton, QRect(118, 174, 84, 30), "OK"});
    controls.push_back({ids::kCancel, ControlClass::MetaButton, QRect(216, 174, 84, 30), "Cancel"});
    return controls;
}

// The box is 320 x 220 at (160, 130), which centres it on the 640 x 480 grid (160 + 320 + 160 =
// 640, 130 + 220 + 130 = 480).
const DialogTemplate kTemplate137{137, QRect(160, 130, 320, 220), "", kDialogWindowClass, 0, 0, messageControls(true)};
const DialogTemplate kTemplate148{148, QRect(160, 130, 320, 220), "", kDialogWindowClass, 0, 0, messageControls(false)};

std::vector<int> buttonsOf(unsigned style)
{
    // Any button value outside the three sets listed here falls back to OK alone.
    switch (style & MessageStyle::kButtonMask) {
    case MessageStyle::kOkCancel:
        return {ids::kOk, ids::kCancel};
    case MessageStyle::kYesNoCancel:
        return {ids::kYes, ids::kNo, ids::kCancel};
    case MessageStyle::kYesNo:
        return {ids::kYes, ids::kNo};
    default:
        return {ids::kOk};
    }
}

void setControlText(QWidget* widget, const QString& text)
{
    // Labels also get word wrap. Widgets that are neither a label nor a button get no text.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        label->setWordWrap(true);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

} // namespace

CMsgDlg::CMsgDlg(CMainDialog* parent, const QString& title, const QString& message, unsigned style, unsigned options)
    : CMainDialog(&templateFor(style), parent, false), title_(title), message_(message), style_(style),
      options_(options)
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
    stayAboveParentOnReturn();
}

QString CMsgDlg::titleFor(int stringId)
{
    // For example, 5310 gives the error title and 5400 gives the notice title.
    return plannerText(stringId >= kFirstError && stringId <= kLastError ? kErrorTitle : kNoticeTitle);
}

const DialogTemplate& CMsgDlg::templateFor(unsigned style)
{
    return (style & MessageStyle::kNoCheckBoxTemplate) != 0 ? kTemplate148 : kTemplate137;
}

void CMsgDlg::onInitDialog()
{
    // The base runs first so that the title, the window's place and the background exist before
    // the controls are set up.
    CMainDialog::onInitDialog();
    if (QWidget* title = control(kTitleControl)) {
        setControlText(title, title_);
    }
    if (QWidget* text = control(kMessageControl)) {
        text->setFont(CSharedFonts::text(17));
        setControlText(text, message_);
        if (auto* label = qobject_cast<QLabel*>(text)) {
            label->setAlignment(Qt::AlignCenter);
        }
    }
    if (QWidget* box = control(kCheckBoxControl)) {
        box->setFont(CSharedFonts::text(12));
        box->setVisible(offersDontAskAgain());
    }
    const std::vector<int> shown = buttonsOf(style_);
    const QFont buttonFont = CSharedFonts::text(15);
    for (int id : kButtonOrder) {
        if (QWidget* button = control(id)) {
            button->setFont(buttonFont);
            // All four buttons exist in the template; this hides those that are not in the style's
            // set.
            button->setVisible(std::find(shown.begin(), shown.end(), id) != shown.end());
        }
    }
    // Layout must come first, because fitCaption and placeButtons both read the positions of the
    // laid-out controls.
    layoutControls(true);
    fitCaption(kTitleControl, CSharedFonts::decorative(50));
    placeButtons();
}

// The shown buttons stand evenly spread along the bottom row: equal gaps between them and at
// both ends.
void CMsgDlg::placeButtons()
{
    const std::vector<int> shown = shownButtons();
    if (shown.empty()) {
        return;
    }
    // Every template button is 84 x 30 at y 174, so the first shown button gives the width and row
    // for all of them.
    const QRect row = controlLayoutRect(shown.front());
    const int n = static_cast<int>(shown.size());
    // With an unscaled width of 320 and two buttons: gap = (320 - 168) / 3 = 50, so the buttons
    // sit at x 50 and 184. With three: (320 - 252) / 4 = 17, at 17, 118 and 219. Any remainder of
    // the division is left at the right end.
    const int gap = (layoutRect().width() - n * row.width()) / (n + 1);
    for (int i = 0; i < n; ++i) {
        if (QWidget* button = control(shown[static_cast<size_t>(i)])) {
            // Layout rectangles are in client coordinates, while move takes window coordinates, so
            // the origin below the menu bar is added.
            button->move(QPoint(gap + i * (row.width() + gap), row.y()) + clientOrigin());
        }
    }
}

std::vector<int> CMsgDlg::shownButtons() const
{
    std::vector<int> shown = buttonsOf(style_);
    std::vector<int> ordered;
    for (int id : kButtonOrder) {
        // The result follows kButtonOrder (Yes, No, OK, Cancel), not the order of the style's
        // list, and skips ids that have no control.
        if (std::find(shown.begin(), shown.end(), id) != shown.end() && control(id) != nullptr) {
            ordered.push_back(id);
        }
    }
    return ordered;
}

bool CMsgDlg::checkBoxShown() const
{
    return control(kCheckBoxControl) != nullptr && offersDontAskAgain();
}

// The answer is kept in the settings: a box shown before the program has its context (at
// start-up) has nowhere to keep it and does not offer the check box.
bool CMsgDlg::offersDontAskAgain() const
{
    return (options_ & MessageOption::kDontAskAgain) != 0 && context() != nullptr;
}

bool CMsgDlg::acceptsEscape() const
{
    const QWidget* cancel = control(ids::kCancel);
    // When the style hides Cancel, Escape is refused.
    return cancel != nullptr && !cancel->isHidden();
}

void CMsgDlg::reject()
{
    // Without a visible Cancel, the box cannot be dismissed this way and only beeps.
    if (acceptsEscape()) {
        done(ids::kCancel);
    } else {
        QApplication::beep();
    }
}

bool CMsgDlg::onCommand(int commandId)
{
    switch (commandId) {
    case kCheckBoxControl:
        // The tick is kept in ticked_ and pushed to the widget, rather than read back from it.
        setTicked(!ticked_);
        return true;
    case ids::kYes:
    case ids::kNo:
        // Only Yes and No record the answer; OK and Cancel never write the setting.
        if (ticked_ && checkBoxShown()) {
            writeDontAskAgain();
        }
        done(commandId);
        return true;
    case ids::kOk:
    case ids::kCancel:
        done(commandId);
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}

void CMsgDlg::setTicked(bool ticked)
{
    ticked_ = ticked;
    QWidget* box = control(kCheckBoxControl);
    // For a widget that is neither a CheckMark nor a checkable button, only ticked_ changes.
    if (auto* mark = dynamic_cast<CheckMark*>(box)) {
        mark->setCheck(ticked ? 1 : 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(box); button != nullptr && button->isCheckable()) {
        button->setChecked(ticked);
    }
}

void CMsgDlg::writeDontAskAgain()
{
    // context is non-null here, because the only caller checks checkBoxShown, which needs
    // offersDontAskAgain, which needs a context.
    context()->settings().writeNumber(settings::kQueryBdayAnniv, 0);
}
