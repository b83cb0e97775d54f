/*
 * Runs the reminder window for today. The constructor takes today's due list of reminder ids from
 * the schedule and picks the background art by whether that list is empty. onInitDialog then sets
 * up the controls and the leaf, and shows the first reminder or the "no reminders" text. Commands
 * step through the list, switch the shown reminder on or off through the schedule and mark the
 * context modified. done saves before the window ends, and paintEvent lays the faint picture of
 * the shown reminder's kind over the text area.
 */
#include "CDisplayRemindersDlg.h"

#include "CArrowButton.h"
#include "CCommandTable.h"
#include "CEvent.h"
#include "CMyEdit.h"
#include "CPlannerContext.h"
#include "CReminder.h"
#include "CScreens.h"
#include "CScrollStatic.h"
#include "CSharedFonts.h"
#include "Clock.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "DateText.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "Picture.h"
#include "ReminderIds.h"
#include "ReminderTemplate.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

namespace r = ids::reminders;

namespace {

constexpr int kWindowTitle = 5144; // "Almanora Reminder"
constexpr int kNoReminders = 5400; // "No\nreminders\ntoday"

// Character heights on the 480-line design grid.
constexpr int kTextHeight = 10;
constexpr int kLeafLabelHeight = 13;
constexpr int kLeafDayHeight = 19;
constexpr int kCaptionHeight = 10; // buttons and "Don't Remind Me": they fit at every display size

constexpr int kBirthdayPicture = 10062;
constexpr int kAnniversaryPicture = 10063;
constexpr int kHolidayPicture = 10049;
// The kind picture lies behind the text, faint enough that the text over it reads well.
constexpr double kPictureOpacity = 0.3;

// One button's control id with the picture ids of its up and down faces.
struct Faces {
    int controlId;
    int up;
    int down;
};
constexpr Faces kButtonFaces[] = {{r::kPrint, 10315, 10314},
                                  {r::kCardProgram, 10305, 10304},
                                  {r::kGoToCalendar, 10311, 10310},
                                  {ids::kCancel, 10313, 10312}};

QString fromUtf8(const std::string& text)
{
    // The length is passed explicitly, so the whole std::string is converted, not just the part
    // before a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int pictureOf(CDisplayRemindersDlg::PictureKind kind)
{
    switch (kind) {
    case CDisplayRemindersDlg::PictureKind::Birthday:
        return kBirthdayPicture;
    case CDisplayRemindersDlg::PictureKind::Anniversary:
        return kAnniversaryPicture;
    case CDisplayRemindersDlg::PictureKind::Holiday:
        return kHolidayPicture;
    // None and Other have no picture; paintEvent skips drawing when it gets 0.
    default:
        return 0;
    }
}

CDisplayRemindersDlg::PictureKind kindOf(const CReminder& reminder)
{
    // Event ids are checked before the holiday flag, so a birthday that also has that flag gets
    // the birthday picture.
    if (reminder.eventId == CEvent::kBirthdayId) return CDisplayRemindersDlg::PictureKind::Birthday;
    if (reminder.eventId == CEvent::kAnniversaryId) return CDisplayRemindersDlg::PictureKind::Anniversary;
    if ((reminder.kind & CReminder::kPersonHoliday) != 0) return CDisplayRemindersDlg::PictureKind::Holiday;
    return CDisplayRemindersDlg::PictureKind::Other;
}

} // namespace

// Members start in declaration order, and schedule_ and shown_ come before due_ in the class, so
// both are ready when due_ is filled from the schedule.
CDisplayRemindersDlg::CDisplayRemindersDlg(CPlannerContext& context)
    : CMainDialog(&reminderTemplate(), nullptr, false, &context), context_(context),
      schedule_(context.notes(), context.calendar()), announcement_(context.calendar(), context.text()),
      shown_(today()), due_(schedule_.DueToday(CReminderSchedule::Deferred::LeftOut))
{
    setPictureId(due_.empty() ? kNoRemindersPicture : kPicture);
}

void CDisplayRemindersDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    setWindowTitle(stringText(kWindowTitle));
    setUpControls();
    // Controls get their fonts and helpers before the layout, and the layout runs before any text
    // is shown in it.
    layoutControls(true);
    showLeaf();
    showControlsForCount();
    if (due_.empty()) {
        setText(stringText(kNoReminders));
    } else {
        ShowReminder(0);
    }
    // Printing is offered only when there is a reminder; print setup is never offered here.
    setMenuCommandEnabled(*this, ids::kMenuPrint, !due_.empty());
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    // The focus goes to the off-window text holder, whose arrows scroll the text shown.
    control(r::kTextHolder)->setFocus();
}

void CDisplayRemindersDlg::setUpControls()
{
    const std::pair<int, int> arrows[] = {{r::kTextUp, CArrowButton::Up},
                                          {r::kTextDown, CArrowButton::Down},
                                          {r::kPrevious, CArrowButton::Left},
                                          {r::kNext, CArrowButton::Right}};
    for (const auto& [id, direction] : arrows) {
        controlAs<CArrowButton>(id)->setDirection(direction);
    }
    for (const Faces& faces : kButtonFaces) {
        controlAs<CMetaButton>(faces.controlId)->setPictures(faces.up, faces.down);
        control(faces.controlId)->setFont(CSharedFonts::text(kCaptionHeight));
    }
    const QFont textFont = CSharedFonts::text(kTextHeight);
    auto* holder = controlAs<CMyEdit>(r::kTextHolder);
    holder->setFont(textFont);
    // The holder drives the up and down arrows, and the scroll static draws its text from the
    // holder, so both show the same lines.
    holder->setScrollArrows(controlAs<CArrowButton>(r::kTextUp), controlAs<CArrowButton>(r::kTextDown));
    auto* text = controlAs<CScrollStatic>(r::kText);
    text->setFont(textFont);
    text->setEdit(holder);
    control(r::kWeekday)->setFont(CSharedFonts::text(kLeafLabelHeight));
    control(r::kMonth)->setFont(CSharedFonts::text(kLeafLabelHeight));
    control(r::kDay)->setFont(CSharedFonts::text(kLeafDayHeight));
    control(r::kMoreReminders)->setFont(CSharedFonts::text(kCaptionHeight, CSharedFonts::kBold));
    control(r::kDontRemind)->setFont(CSharedFonts::text(kCaptionHeight));
}

void CDisplayRemindersDlg::showLeaf()
{
    setControlText(control(r::kWeekday), fromUtf8(weekdayName(weekdayOfDate(shown_.month, shown_.day, shown_.year))));
    setControlText(control(r::kMonth), fromUtf8(monthName(shown_.month, true)));
    setControlText(control(r::kDay), fromUtf8(numberText(shown_.day)));
}

// No reminder: only the card, calendar and close buttons stay. One: no arrows and no "MORE
// REMINDERS". More: the way back is hidden until the user steps forward.
void CDisplayRemindersDlg::showControlsForCount()
{
    const bool none = due_.empty();
    const bool several = due_.size() > 1;
    control(r::kPrint)->setVisible(!none);
    control(r::kDontRemind)->setVisible(!none);
    control(r::kPrevious)->setVisible(false);
    control(r::kMoreReminders)->setVisible(several);
    control(r::kNext)->setVisible(several);
}

void CDisplayRemindersDlg::ShowReminder(int index)
{
    // An index outside the list changes nothing, index_ included.
    if (index < 0 || index >= static_cast<int>(due_.size())) return;
    // Set before shownReminder, which reads index_.
    index_ = index;
    CReminder* reminder = shownReminder();
    // If the id no longer finds a note, index_ has moved but the text, check box and picture stay
    // as they were.
    if (reminder == nullptr) return;
    setText(fromUtf8(announcement_.Announce(*reminder, shown_)));
    setControlChecked(control(r::kDontRemind), remindingOff(*reminder));
    pictureKind_ = kindOf(*reminder);
    // Repaints only the text area, because the picture lies inside it.
    update(control(r::kText)->geometry());
}

bool CDisplayRemindersDlg::remindingOff(const CReminder& reminder) const
{
    // A reminder deferred to a later day counts as off: with markDate three days after today's
    // Julian day the box is checked.
    return reminder.remind == 0 || static_cast<int32_t>(reminder.markDate) > toJulian(shown_);
}

CReminder* CDisplayRemindersDlg::shownReminder() const
{
    if (due_.empty()) return nullptr;
    // due_ holds note ids, looked up afresh each time rather than kept as pointers.
    return context_.notes().lookup(due_[static_cast<size_t>(index_)]);
}

void CDisplayRemindersDlg::setText(const QString& text)
{
    QString lines = text;
    // Windows line ends become "\n" so the holder only ever holds "\n" line ends.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    controlAs<CMyEdit>(r::kTextHolder)->setText(lines);
    // The scroll static draws from the holder, so it is recomposed after every change of text.
    controlAs<CScrollStatic>(r::kText)->recompose();
}

QString CDisplayRemindersDlg::shownText() const
{
    return controlAs<CMyEdit>(r::kTextHolder)->text();
}

// --- Commands ------------------------------------------------------------------------------------

bool CDisplayRemindersDlg::onCommand(int commandId)
{
    switch (commandId) {
    case r::kNext:
        step(1);
        return true;
    case r::kPrevious:
        step(-1);
        return true;
    case r::kDontRemind:
        switchDontRemind();
        return true;
    case r::kTextUp:
    case r::kTextDown:
        // Both arrows were handed to the holder in setUpControls, so nothing more is done here.
        return true; // the text's field scrolls itself
    case r::kPrint:
        showNotAvailable();
        return true;
    case r::kCardProgram:
        CCommandTable::dispatch(ids::kMenuCardProgram, *this);
        return true;
    case r::kGoToCalendar:
    case ids::kMenuPlanner:
        // accept ends through done with QDialog::Accepted, whose value 1 equals kGoToCalendar, so
        // these two commands give the calendar result.
        accept();
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}

// Next and previous: the arrow that has nowhere left to go hides, the other one and "MORE
// REMINDERS" show.
void CDisplayRemindersDlg::step(int by)
{
    const int next = index_ + by;
    // Out-of-range steps are ignored. With three reminders, stepping from 0 to 1 shows both
    // arrows, and stepping on to 2 hides Next.
    if (next < 0 || next >= static_cast<int>(due_.size())) return;
    ShowReminder(next);
    control(r::kPrevious)->setVisible(next > 0);
    control(r::kNext)->setVisible(next < static_cast<int>(due_.size()) - 1);
    control(r::kMoreReminders)->setVisible(true);
}

// Checking switches the reminder (and its series) off, unchecking on again.
void CDisplayRemindersDlg::switchDontRemind()
{
    CReminder* reminder = shownReminder();
    if (reminder == nullptr) return;
    // The current state, not the box's new check, decides: an off reminder is switched on and an
    // on one off.
    schedule_.SetReminderEnabled(*reminder, remindingOff(*reminder));
    // The box is set again from the reminder after the change, so it shows what the schedule did.
    setControlChecked(control(r::kDontRemind), remindingOff(*reminder));
    // Marked so that done writes the data file.
    context_.markModified();
}

void CDisplayRemindersDlg::showNotAvailable()
{
    CCommandTable::showNotAvailable(*this, MessageStyle::kOk | MessageStyle::kIconInformation);
}

void CDisplayRemindersDlg::done(int result)
{
    // Saved before the base ends the window, so the change is stored whatever the result.
    context_.saveIfModified();
    // Only kGoToCalendar passes through; rejecting (0) and any other result become kClosed.
    CMainDialog::done(result == kGoToCalendar ? kGoToCalendar : kClosed);
}

// --- Window --------------------------------------------------------------------------------------

void CDisplayRemindersDlg::paintEvent(QPaintEvent* event)
{
    CMainDialog::paintEvent(event);
    const int picture = pictureOf(pictureKind_);
    // Drawn after the base, so the faint picture lies over the already painted window.
    if (picture == 0 || CScreens::paintSuppressed()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(kPictureOpacity);
    Picture::play(painter, picture, pictureRect());
}

// The text area shrunk by a quarter of its width and height on each side; the holiday picture
// by a further tenth of the height at top and bottom.
QRectF CDisplayRemindersDlg::pictureRect() const
{
    const QRectF area = control(r::kText)->geometry();
    // For a 236 by 196 area the inset is 59 and 49, leaving 118 by 98; a holiday then loses a
    // further 19.6 at top and bottom, leaving 118 by 58.8.
    QRectF inner = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    if (pictureKind_ == PictureKind::Holiday) inner.adjust(0, area.height() / 10, 0, -area.height() / 10);
    return inner;
}

// The window keeps its size: a request to maximise it is undone.
void CDisplayRemindersDlg::changeEvent(QEvent* event)
{
    CMainDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) != 0) {
        // Only the maximised flag is cleared; every other state flag stays.
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
}
