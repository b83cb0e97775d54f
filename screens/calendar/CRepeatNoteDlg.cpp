/*
 * Runs the repeat settings dialog. On open it reads the series' final end, or a pending end
 * already on the working copy, into a stop date, fills the holiday list for the opened date and
 * writes a caption for each repeat type. Choice buttons, stop-mode buttons and arrows change only
 * the dialog's own fields and set changed_, while refreshStopControls and showStopTexts keep the
 * stop date and internal count in step with the screen. OK, the home button and a quit all go
 * through applyChoices, which runs the checks and then writes type, start, end and holiday into
 * the copy. CRepeatStop does the date arithmetic and CRepeatText the captions.
 */
#include "CRepeatNoteDlg.h"

#include "CArrowButton.h"
#include "CEvent.h"
#include "COwnerDrawListBox.h"
#include "CPlannerContext.h"
#include "CReminder.h"
#include "CRepeatStop.h"
#include "CRepeatText.h"
#include "CScreens.h"
#include "CSeriesChain.h"
#include "CSharedFonts.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "DateText.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "RepeatNoteIds.h"
#include "RepeatNoteTemplate.h"
#include "SaveChangesQuestion.h"
#include "ScreenColours.h"

#include <array>

namespace r = ids::repeat;

namespace {

constexpr int kSelectHoliday = 5296;
constexpr int kLeapDay = 5420;
constexpr int kShortMonths = 5421;
constexpr int kPluralEnding = 5276;

// Pairs each control with its hint string; the repeat-type buttons get their hint in setupControls
// instead.
constexpr std::array kHints{
    ControlHint{r::kHolidayList, 4055}, ControlHint{ids::kOk, 4011},     ControlHint{ids::kCancel, 4016},
    ControlHint{r::kNoStop, 4054},      ControlHint{r::kStopDate, 4054}, ControlHint{r::kDuration, 4054},
    ControlHint{r::kCountBack, 4056},   ControlHint{r::kCountOn, 4056},  ControlHint{r::kMonthBack, 4057},
    ControlHint{r::kMonthOn, 4057},     ControlHint{r::kDayBack, 4057},  ControlHint{r::kDayOn, 4057},
    ControlHint{r::kYearBack, 4057},    ControlHint{r::kYearOn, 4057},
};

// These controls show only in Date stop mode, and the duration group below only in Duration mode;
// refreshStopControls switches both.
constexpr std::array kStopDateControls{r::kMonthBack, r::kStopMonth, r::kMonthOn,  r::kDayBack, r::kStopDay,
                                       r::kDayOn,     r::kYearBack,  r::kStopYear, r::kYearOn};
constexpr std::array kDurationControls{r::kCountBack, r::kCount, r::kCountOn, r::kUnit};
constexpr std::array kStopModeButtons{r::kNoStop, r::kStopDate, r::kDuration};

// Scans repeatChoices for the type's button; a type with no button falls back to the no-repeat
// button, so showChoice always checks some button.
int buttonOfType(RepeatType repeatType)
{
    for (const RepeatChoice& choice : repeatChoices()) {
        if (choice.repeatType == repeatType) {
            return choice.button;
        }
    }
    return r::kNoRepeat;
}

} // namespace

// start_ is the opened date as a Julian day number; every stop date, count and occurrence in the
// dialog is reckoned from it.
CRepeatNoteDlg::CRepeatNoteDlg(CPlannerContext& context, CMainDialog* parent, const CReminder& record, CReminder& copy,
                               const Date& opened)
    : CMainDialog(&repeatNoteTemplate(), parent, true, &context), context_(context), record_(record), copy_(copy),
      opened_(opened), start_(toJulian(opened))
{
    setPictureId(kPicture);
}

void CRepeatNoteDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    // A non-zero pendingEndDate on the copy takes precedence over the chain's final end for the
    // stop date shown.
    seriesEnd_ = CSeriesChain(context_.notes()).finalEnd(copy_);
    reportedEnd_ = seriesEnd_;
    const uint32_t end = copy_.pendingEndDate != 0 ? copy_.pendingEndDate : seriesEnd_;
    // With no end, the stop date starts on the start date, and stopWasEmpty_ lets
    // refreshStopControls push it one unit out on first showing.
    stopWasEmpty_ = end == 0;
    stopDate_ = stopWasEmpty_ ? start_ : static_cast<int32_t>(end);
    setupControls();
    setupStandardButtons(true);
    layoutControls(true);
    // fillHolidays must run before buildChoices and showChoice, which read holidaysOnDate_ to
    // decide whether the holiday choice and list appear.
    fillHolidays();
    buildChoices();
    // repeatType_ here is the one the caller set through setRepeatType before the dialog opened.
    showChoice();
    // A stored end opens in Date mode, except for a Once note, which has no stop controls; the
    // dialog never opens in Duration mode.
    stopMode_ = stopWasEmpty_ || repeatType_ == RepeatType::Once ? StopMode::None : StopMode::Date;
    for (const int id : kStopModeButtons) {
        setControlChecked(control(id), id == (stopMode_ == StopMode::None ? r::kNoStop : r::kStopDate));
    }
    refreshStopControls();
    setMenuCommandEnabled(*this, ids::kMenuPrint, false);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
}

void CRepeatNoteDlg::setupControls()
{
    const QFont textFont = CSharedFonts::text(12);
    for (const int id : {r::kMonthBack, r::kDayBack, r::kYearBack, r::kCountBack}) {
        controlAs<CArrowButton>(id)->setDirection(CArrowButton::Left);
    }
    for (const int id : {r::kMonthOn, r::kDayOn, r::kYearOn, r::kCountOn}) {
        controlAs<CArrowButton>(id)->setDirection(CArrowButton::Right);
    }
    setHints(kHints);
    for (const RepeatChoice& choice : repeatChoices()) {
        // Only choice buttons that are hint sources get hint 4053, but every choice button gets
        // the text font.
        if (auto* hinted = dynamic_cast<HintSource*>(control(choice.button))) {
            hinted->setHintId(4053);
        }
        control(choice.button)->setFont(textFont);
    }
    for (const int id :
         {r::kTitle, r::kYearlyCaption, r::kMonthlyCaption, r::kWeeklyCaption, r::kHolidayCaption, r::kStopCaption}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kTitle));
    }
    for (const int id :
         {r::kNoStop, r::kStopDate, r::kDuration, r::kStopMonth, r::kStopDay, r::kStopYear, r::kCount, r::kUnit}) {
        control(id)->setFont(textFont);
    }
    for (const int id : {ids::kOk, ids::kCancel}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kStandardButtons));
    }
    if (COwnerDrawListBox* list = holidayList()) {
        list->setMarkStyle(COwnerDrawListBox::MarkStyle::Radio);
        list->setBackgroundColour(colours::kHolidayListBackground);
        list->setFont(CSharedFonts::font(CSharedFonts::kListBox));
        // Any click in the list counts as a change, even on the row already selected.
        connect(list, &QListWidget::itemClicked, this, [this] { changed_ = true; });
    }
}

// Every catalogue holiday on the opened date, by name, carrying its definition's ID.
void CRepeatNoteDlg::fillHolidays()
{
    COwnerDrawListBox* list = holidayList();
    list->clear();
    const auto holidays = context_.schedule().HolidayRemindersOnDate(opened_.month, opened_.day, opened_.year);
    holidaysOnDate_ = static_cast<int>(holidays.size());
    for (const CReminder* holiday : holidays) {
        const int row = list->addItem(QString::fromStdString(context_.holidayName(*holiday)), holiday->eventId);
        // The stored holiday is preselected only when the copy already repeats on a definition;
        // each row's value is the definition ID that selectedHoliday reads back.
        if (copy_.repeatType() == RepeatType::YearlyByDefinition && holiday->eventId == copy_.eventId) {
            list->item(row)->setSelected(true);
        }
    }
}

// Each choice reads as a note of its type starting on the opened date would; a type that
// cannot apply to the date is hidden and the choices below close up.
void CRepeatNoteDlg::buildChoices()
{
    // A throwaway note starting on the opened date; only its repeat type changes from choice to
    // choice, so each caption reads as that note would.
    CReminder sample;
    sample.startDate = static_cast<uint32_t>(start_);
    // pitch is the vertical step between two choice rows, taken from the template positions of two
    // adjacent yearly buttons.
    const int pitch = controlLayoutRect(r::kYearlyNth).y() - controlLayoutRect(r::kYearlyDate).y();
    int shift = 0;
    // The IDs run in screen order, captions included; captions match no choice, so they always
    // show and only move up.
    for (const int id : {r::kNoRepeat, r::kYearlyCaption, r::kYearlyDate, r::kYearlyNth, r::kYearlyLast,
                         r::kYearlyHoliday, r::kMonthlyCaption, r::kMonthlyDay, r::kMonthlyNth, r::kMonthlyLast,
                         r::kMonthlyLastDay, r::kWeeklyCaption, r::kWeekly, r::kOtherWeek}) {
        QWidget* widget = control(id);
        bool shown = true;
        for (const RepeatChoice& choice : repeatChoices()) {
            if (choice.button != id) {
                continue;
            }
            // The holiday choice takes no generated caption; it shows only when the opened date
            // has at least one catalogue holiday.
            if (choice.repeatType == RepeatType::YearlyByDefinition) {
                shown = holidaysOnDate_ > 0;
                break;
            }
            sample.setRepeatType(choice.repeatType);
            const std::string caption = CRepeatText::longForm(sample, opened_, context_.model().definitions);
            // CRepeatText returns an empty caption for a rule the date cannot satisfy, and that
            // button is hidden.
            shown = !caption.empty();
            setControlText(widget, QString::fromStdString(caption));
        }
        widget->setVisible(shown);
        // Each control moves up by one pitch for every hidden row above it; with two hidden rows
        // and a pitch of 24, the next control rises 48.
        if (shift != 0) {
            moveControl(widget, QPoint(0, -shift));
        }
        if (!shown) {
            shift += pitch;
        }
    }
}

void CRepeatNoteDlg::showChoice()
{
    const int selected = buttonOfType(repeatType_);
    for (const RepeatChoice& choice : repeatChoices()) {
        setControlChecked(control(choice.button), choice.button == selected);
    }
    // The holiday caption and list show only while the holiday choice is selected and the date has
    // holidays.
    const bool holidays = repeatType_ == RepeatType::YearlyByDefinition && holidaysOnDate_ > 0;
    control(r::kHolidayCaption)->setVisible(holidays);
    holidayList()->setVisible(holidays);
}

void CRepeatNoteDlg::chooseType(RepeatType repeatType)
{
    if (repeatType == repeatType_) {
        return;
    }
    // Leaving the holiday choice drops the list selection, so returning to it needs a new pick,
    // which passesChecks then demands.
    if (repeatType_ == RepeatType::YearlyByDefinition) {
        holidayList()->clearSelection();
    }
    repeatType_ = repeatType;
    changed_ = true;
    showChoice();
    // The unit follows the type, so the stop controls are redrawn and the count is rederived from
    // the unchanged stop date.
    refreshStopControls();
}

void CRepeatNoteDlg::chooseStopMode(StopMode mode)
{
    if (mode == stopMode_) {
        return;
    }
    stopMode_ = mode;
    changed_ = true;
    const int selected = mode == StopMode::None ? r::kNoStop : mode == StopMode::Date ? r::kStopDate : r::kDuration;
    for (const int id : kStopModeButtons) {
        setControlChecked(control(id), id == selected);
    }
    // Switching modes carries the current end across: Duration derives the count from the stop
    // date, Date derives the stop date from the count, and None leaves both as they are. A weekly
    // stop 21 days after the start gives count 4, shown as 3.
    if (mode == StopMode::Duration) {
        count_ = CRepeatStop::durationFromStop(start_, stopDate_, repeatType_);
    } else if (mode == StopMode::Date) {
        stopDate_ = CRepeatStop::stopFromDuration(start_, count_, repeatType_);
    }
    refreshStopControls();
}

void CRepeatNoteDlg::refreshStopControls()
{
    const bool repeating = repeatType_ != RepeatType::Once;
    for (const int id : kStopModeButtons) {
        control(id)->setVisible(repeating);
    }
    control(r::kStopCaption)->setVisible(repeating);
    for (const int id : kStopDateControls) {
        control(id)->setVisible(repeating && stopMode_ == StopMode::Date);
    }
    for (const int id : kDurationControls) {
        control(id)->setVisible(repeating && stopMode_ == StopMode::Duration);
    }
    // A Once note has no stop; internal count 2 matches the duration text "1" written here, since
    // the shown value is count minus one.
    if (!repeating) {
        count_ = 2;
        setControlText(control(r::kCount), QStringLiteral("1"));
        return;
    }
    setControlText(control(r::kUnit), stringText(CRepeatStop::unitStringOf(repeatType_)) + QStringLiteral("(") +
                                          stringText(kPluralEnding) + QStringLiteral(")"));
    // The count is always rederived from the stop date, so the stop date is what survives a change
    // of repeat type.
    count_ = CRepeatStop::durationFromStop(start_, stopDate_, repeatType_);
    // Only on the first showing for a series with no end: a stop on the start date gives count 1,
    // so it is raised to 2 and the stop placed one unit later, e.g. a week after the start for a
    // weekly note.
    if (stopWasEmpty_) {
        if (count_ == 1) {
            count_ = 2;
        }
        stopDate_ = CRepeatStop::stopFromDuration(start_, count_, repeatType_);
        stopWasEmpty_ = false;
    }
    showStopTexts();
}

void CRepeatNoteDlg::showStopTexts()
{
    const Date stop = fromJulian(stopDate_);
    setControlText(control(r::kStopMonth), QString::fromStdString(monthName(stop.month, false)));
    setControlText(control(r::kStopDay), QString::number(stop.day));
    setControlText(control(r::kStopYear), QString::number(stop.year));
    // The duration field shows count_ - 1, the number of units after the start.
    setControlText(control(r::kCount), QString::number(count_ - 1));
}

void CRepeatNoteDlg::moveStop(int32_t moved)
{
    // CRepeatStop returns the same date when it refuses a move, so a refused arrow records no
    // change.
    if (moved == stopDate_) {
        return;
    }
    stopDate_ = moved;
    changed_ = true;
    showStopTexts();
}

void CRepeatNoteDlg::stepDuration(int direction)
{
    const int next = count_ + direction;
    // The count stays within 1 and the unit's maximum; a weekly count stops at 520, shown as 519.
    if (next < 1 || next > CRepeatStop::maximumOf(repeatType_)) {
        return;
    }
    count_ = next;
    changed_ = true;
    showStopTexts();
}

bool CRepeatNoteDlg::onCommand(int commandId)
{
    // Choice buttons are matched first by scanning repeatChoices, before the fixed stop-mode,
    // arrow and button IDs.
    for (const RepeatChoice& choice : repeatChoices()) {
        if (choice.button == commandId) {
            chooseType(choice.repeatType);
            return true;
        }
    }
    switch (commandId) {
    case r::kNoStop:
        chooseStopMode(StopMode::None);
        return true;
    case r::kStopDate:
        chooseStopMode(StopMode::Date);
        return true;
    case r::kDuration:
        chooseStopMode(StopMode::Duration);
        return true;
    case r::kDayBack:
    case r::kDayOn:
        // Each arrow pair moves the stop date by one unit; CRepeatStop keeps the result on or
        // after start_.
        moveStop(CRepeatStop::moveDay(stopDate_, start_, commandId == r::kDayOn ? 1 : -1));
        return true;
    case r::kMonthBack:
    case r::kMonthOn:
        moveStop(CRepeatStop::moveMonth(stopDate_, start_, commandId == r::kMonthOn ? 1 : -1));
        return true;
    case r::kYearBack:
    case r::kYearOn:
        moveStop(CRepeatStop::moveYear(stopDate_, start_, commandId == r::kYearOn ? 1 : -1));
        return true;
    case r::kCountBack:
    case r::kCountOn:
        stepDuration(commandId == r::kCountOn ? 1 : -1);
        return true;
    case ids::kOk:
        // The dialog closes only when applyChoices accepts; a failed check or a cancelled warning
        // leaves it open.
        if (applyChoices()) {
            accept();
        }
        return true;
    case ids::kHomeButton:
        // The home button hands over changed_ and a callback that applies and closes exactly as OK
        // does.
        leaveAskingToSave(*this, changed_, [this] {
            if (applyChoices()) {
                accept();
            }
        });
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}

bool CRepeatNoteDlg::passesChecks()
{
    // The holiday choice needs a selected row; without one the message is shown and the dialog
    // stays open.
    if (repeatType_ == RepeatType::YearlyByDefinition && selectedHoliday() < 0) {
        ShowMessage(this, kSelectHoliday, MessageStyle::kOk);
        return false;
    }
    // The leap-day and short-month warnings appear only when the type is newly chosen, so a note
    // that already repeated that way is not asked again; Cancel keeps the dialog open. A note
    // opened on the 31st switched to monthly on the day gets the short-month warning.
    if (repeatType_ == RepeatType::YearlyOnDate && copy_.repeatType() != RepeatType::YearlyOnDate &&
        opened_.month == 2 && opened_.day == 29 &&
        ShowMessage(this, kLeapDay, MessageStyle::kOkCancel) != MessageResult::kOk) {
        return false;
    }
    if (repeatType_ == RepeatType::MonthlyOnDay && copy_.repeatType() != RepeatType::MonthlyOnDay &&
        opened_.day >= 29 && ShowMessage(this, kShortMonths, MessageStyle::kOkCancel) != MessageResult::kOk) {
        return false;
    }
    return true;
}

// The end the stop controls give, on the note's own date in the end's month.
uint32_t CRepeatNoteDlg::chosenEnd() const
{
    switch (stopMode_) {
    case StopMode::None:
        return 0;
    case StopMode::Duration:
        // Duration mode turns the count into a date first, so both modes then pass through the
        // same occurrence adjustment.
        return onOccurrence(static_cast<uint32_t>(CRepeatStop::stopFromDuration(start_, count_, repeatType_)));
    case StopMode::Date:
        return onOccurrence(static_cast<uint32_t>(stopDate_));
    }
    return 0;
}

// Builds the note as the dialog would store it and asks the calendar for its occurrence in the
// end's month and year; a month or day below 1, or an occurrence before the start, keeps the plain
// end.
uint32_t CRepeatNoteDlg::onOccurrence(uint32_t end) const
{
    CReminder note;
    note.setRepeatType(repeatType_);
    note.startDate = static_cast<uint32_t>(start_);
    note.eventId =
        repeatType_ == RepeatType::YearlyByDefinition ? static_cast<uint16_t>(selectedHoliday()) : copy_.eventId;
    note.kind = copy_.kind;
    if (repeatType_ == RepeatType::YearlyByDefinition) {
        note.kind = holidayKind(note.eventId);
    }
    const Date date = fromJulian(static_cast<int32_t>(end));
    const CNoteCalendar& calendar = context_.calendar();
    const int month = calendar.monthOf(note, date.month, date.year, false);
    if (month < 1) {
        return end;
    }
    const int day = calendar.dayInMonth(note, month, date.day, date.year, false);
    if (day < 1) {
        return end;
    }
    const int32_t moved = toJulian(month, day, date.year);
    return moved >= start_ ? static_cast<uint32_t>(moved) : end;
}

bool CRepeatNoteDlg::applyChoices()
{
    // An untouched dialog leaves the copy alone, and reportedEnd_ keeps the series end read on
    // open.
    if (!changed_) {
        return true;
    }
    if (!passesChecks()) {
        return false;
    }
    const uint32_t end = chosenEnd();
    copy_.setRepeatType(repeatType_);
    copy_.startDate = static_cast<uint32_t>(start_);
    // The end is written only when it differs from the series end: into pendingEndDate when the
    // stored record already repeats, leaving its endDate as stored, and straight into endDate
    // otherwise.
    if (end != seriesEnd_) {
        if (!record_.repeats()) {
            copy_.endDate = end;
        } else {
            copy_.pendingEndDate = end;
        }
    }
    if (repeatType_ == RepeatType::YearlyByDefinition) {
        const int holiday = selectedHoliday();
        copy_.eventId = static_cast<uint16_t>(holiday);
        // The definition's rule bits are OR-ed into the copy's kind and the result cut to the low
        // byte.
        copy_.kind = static_cast<uint16_t>((holidayKind(copy_.eventId) | copy_.kind) & 0x00FF);
    }
    reportedEnd_ = end;
    return true;
}

// A quit while the settings are open keeps what was chosen when the checks allow it; a failed
// check keeps the user here and the quit is off.
void CRepeatNoteDlg::requestClose(int /*reason*/)
{
    if (!applyChoices()) {
        CScreens::setQuitRequested(false);
        return;
    }
    // The model is marked modified after any successful apply, so the data file is written when
    // the app closes.
    context_.markModified();
    accept();
}

COwnerDrawListBox* CRepeatNoteDlg::holidayList() const
{
    return controlAs<COwnerDrawListBox>(r::kHolidayList);
}

// Returns the definition ID carried by the first selected row, or -1 when no row is selected.
int CRepeatNoteDlg::selectedHoliday() const
{
    const COwnerDrawListBox* list = holidayList();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) {
            return static_cast<int>(list->itemValue(row));
        }
    }
    return -1;
}

uint16_t CRepeatNoteDlg::holidayKind(uint16_t definitionId) const
{
    const CEvent* definition = context_.model().definitions.lookup(definitionId);
    if (definition == nullptr) {
        return 0;
    }
    // An unknown definition gives 0; otherwise the low byte of its kind without the
    // kHolidayOwnNote bit.
    return static_cast<uint16_t>(definition->kind & 0x00FF & ~unsigned{CReminder::kHolidayOwnNote});
}
