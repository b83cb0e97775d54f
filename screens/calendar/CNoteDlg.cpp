/*
 * Edits a working copy of a reminder record (copy_) and changes the stored notes only through
 * CNoteSeries, when the note is saved, kept or deleted. finish maps the series outcome to accept
 * or reject and marks the context modified. Three cases shape the page. Person entries hide the
 * subject and repeat controls and store only their message for the opened date. Stored repeating
 * notes swap OK and Delete for keep and delete-forward buttons. Other notes are saved plainly. The
 * remind flag and notice days live in this page until gatherEdits writes them into the copy. Home
 * and quit ask to save when hasChanges reports edits.
 */
#include "CNoteDlg.h"

#include "CArrowButton.h"
#include "CCommandTable.h"
#include "CEvent.h"
#include "CMetaButton.h"
#include "CMsgRepeatNoteDlg.h"
#include "CMyEdit.h"
#include "CNoteDetailsText.h"
#include "CNoteDraft.h"
#include "CNoteSeries.h"
#include "CPlannerContext.h"
#include "CReminderText.h"
#include "CRepeatNoteDlg.h"
#include "CRepeatText.h"
#include "CScreens.h"
#include "CSelectPeopleDlg.h"
#include "CSeriesChain.h"
#include "CSharedFonts.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "DateText.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "NoteIds.h"
#include "NoteTemplate.h"
#include "PlannerStrings.h"
#include "SaveChangesQuestion.h"
#include "ScreenColours.h"
#include "TextBytes.h"
#include "settings/CSettings.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <array>

namespace n = ids::note;

namespace {

constexpr int kRemindMeCaption = 5208;
constexpr int kDaysBeforeText = 5210;
constexpr int kConfirmDelete = 5279;
constexpr int kStartsOn = 5289;
constexpr int kRepeatsThrough = 5290;
constexpr int kBirthdayQuestion = 5423;
constexpr int kNoSubjectOnQuit = 5422;
// String ids whose texts are searched in the upper-cased subject of a new note to offer the
// birthday question.
constexpr std::array kBirthdayWords{5436, 5437, 5438};
// Limits passed to the subject and message fields in setupControls.
constexpr int kSubjectLimit = 64;
constexpr int kMessageLimit = 512;

// Each entry pairs a control with its hint string. The two day arrows share one hint, as do the
// two message arrows.
constexpr std::array kHints{
    ControlHint{n::kSubject, 4040},     ControlHint{n::kMessage, 4041},      ControlHint{n::kAddressBook, 4042},
    ControlHint{n::kPeople, 4043},      ControlHint{n::kRepeatNote, 4044},   ControlHint{n::kRepeatText, 4045},
    ControlHint{n::kRemindMe, 4046},    ControlHint{n::kFewerDays, 4047},    ControlHint{n::kMoreDays, 4047},
    ControlHint{n::kDeleteNote, 4048},  ControlHint{n::kDeleteAll, 4049},    ControlHint{n::kDeleteForward, 4050},
    ControlHint{n::kKeepForward, 4051}, ControlHint{n::kKeepThisDate, 4052}, ControlHint{ids::kOk, 4010},
    ControlHint{ids::kCancel, 4015},    ControlHint{n::kPrint, 4276},        ControlHint{n::kMessageUp, 4020},
    ControlHint{n::kMessageDown, 4020},
};

// Julian day number to the month's name (second monthName argument true), day and year, used in
// the repeat line's start and end sentences.
std::string writtenDate(int32_t jdn)
{
    const Date date = fromJulian(jdn);
    return monthName(date.month, true) + " " + numberText(date.day) + ", " + numberText(date.year);
}

} // namespace

// The copy is opened from the record at once. The record itself is changed only by the series
// calls in save, keep and deleteNote.
CNoteDlg::CNoteDlg(CPlannerContext& context, CMainDialog* parent, CReminder& record, bool existing, const Date& opened)
    : CMainDialog(&noteTemplate(), parent, true, &context), context_(context), record_(record),
      copy_(CNoteDraft::open(record)), existing_(existing), opened_(opened)
{
    setPictureId(kPicture);
}

CNoteDlg::~CNoteDlg()
{
    // The fields give up the focus while they are destroyed, after this page's own part is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

// Example: monthly types allow 14 days of notice, Weekly 3, EveryOtherWeek 7 and every other type
// 30.
int CNoteDlg::noticeMaximum(RepeatType repeatType)
{
    if (isMonthlyType(repeatType)) {
        return 14;
    }
    if (repeatType == RepeatType::Weekly) {
        return 3;
    }
    return repeatType == RepeatType::EveryOtherWeek ? 7 : 30;
}

void CNoteDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    setupControls();
    setupStandardButtons(true);
    layoutControls(true);
    showNote();
    setMenuCommandEnabled(*this, ids::kMenuPrint, true);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    followEditFocus();
}

// In QDialog, accept and reject end in done, so every way of closing the page saves the context
// first if it was modified.
void CNoteDlg::done(int result)
{
    context_.saveIfModified();
    CMainDialog::done(result);
}

// The Edit menu follows the field with the focus and its text.
void CNoteDlg::followEditFocus()
{
    // The connection is to the application object, which outlives the page; the destructor removes
    // it. Paste is offered only in the subject and message fields.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        updateEditCommands();
        const QWidget* focus = QApplication::focusWidget();
        setMenuCommandEnabled(*this, ids::kMenuPaste, focus == control(n::kSubject) || focus == control(n::kMessage));
    });
    for (const int id : {n::kSubject, n::kMessage, n::kPeople}) {
        connect(controlAs<CMyEdit>(id), &QPlainTextEdit::textChanged, this, [this] { updateEditCommands(); });
    }
    // Emptying the subject turns Paste off until the focus changes again.
    connect(controlAs<CMyEdit>(n::kSubject), &QPlainTextEdit::textChanged, this, [this] {
        if (controlAs<CMyEdit>(n::kSubject)->document()->isEmpty()) {
            setMenuCommandEnabled(*this, ids::kMenuPaste, false);
        }
    });
    updateEditCommands();
}

// Cut, Copy, Delete and Select All while the subject, message or people field has the focus
// and holds text.
void CNoteDlg::updateEditCommands()
{
    const QWidget* focus = QApplication::focusWidget();
    const bool ours = focus == control(n::kSubject) || focus == control(n::kMessage) || focus == control(n::kPeople);
    // The cast runs only when the focus is one of the three edit fields, because the && stops at
    // ours being false.
    const bool withText = ours && !static_cast<const CMyEdit*>(focus)->document()->isEmpty();
    for (const int command : {ids::kMenuCut, ids::kMenuCopy, ids::kMenuDelete, ids::kMenuSelectAll}) {
        setMenuCommandEnabled(*this, command, withText);
    }
}

void CNoteDlg::setupControls()
{
    setHints(kHints);
    const QFont textFont = CSharedFonts::text(12);
    for (const int id :
         {n::kDateLine, n::kSubjectCaption, n::kSubject, n::kMessageCaption, n::kMessage, n::kPeople, n::kRepeatText,
          n::kEntryNotice, n::kRemindMe, n::kFor, n::kDays, n::kDaysBefore, n::kKeepCaption, n::kDeleteCaption}) {
        control(id)->setFont(textFont);
    }
    control(n::kTitle)->setFont(CSharedFonts::font(CSharedFonts::kTitle));
    for (const int id : {n::kSubject, n::kMessage, n::kPeople}) {
        if (auto* edit = controlAs<CMyEdit>(id)) {
            edit->setBackgroundColour(colours::kNoteBackground);
        }
    }
    // The filter lets a click in the people field open the picker, through eventFilter.
    controlAs<CMyEdit>(n::kPeople)->viewport()->installEventFilter(this);
    controlAs<CMyEdit>(n::kSubject)->setLimit(kSubjectLimit);
    controlAs<CMyEdit>(n::kMessage)->setLimit(kMessageLimit);
    // Each row is a button id, its up picture and its pressed picture.
    const std::array<std::array<int, 3>, 3> faces{
        {{n::kAddressBook, 10119, 10098}, {n::kRepeatNote, 10120, 10099}, {n::kPrint, 10073, 10022}}};
    for (const auto& [id, up, down] : faces) {
        if (auto* button = controlAs<CMetaButton>(id)) {
            button->setPictures(up, down);
        }
    }
    controlAs<CArrowButton>(n::kMessageUp)->setDirection(CArrowButton::Up);
    controlAs<CArrowButton>(n::kMessageDown)->setDirection(CArrowButton::Down);
    controlAs<CMyEdit>(n::kMessage)
        ->setScrollArrows(controlAs<CArrowButton>(n::kMessageUp), controlAs<CArrowButton>(n::kMessageDown));
    controlAs<CArrowButton>(n::kFewerDays)->setDirection(CArrowButton::Left);
    controlAs<CArrowButton>(n::kMoreDays)->setDirection(CArrowButton::Right);
    if (auto* label = qobject_cast<QLabel*>(control(n::kRepeatText))) {
        label->setWordWrap(true);
    }
}

bool CNoteDlg::personEntry() const
{
    return CNoteDraft::isPersonEntry(record_);
}

bool CNoteDlg::repeatingStored() const
{
    // Only a stored record that repeats and is not a person entry takes the series path with the
    // keep buttons and the question.
    return existing_ && record_.repeats() && !personEntry();
}

void CNoteDlg::showNote()
{
    const Date event = eventDate();
    setControlText(control(n::kDateLine), QString::fromStdString(CNoteDetailsText::eventHeading(event)));
    setControlText(control(n::kMessage), QString::fromStdString(copy_->message));
    setControlText(control(n::kRemindMe), stringText(kRemindMeCaption));
    // The notice days shown never start below 1, even when the copy holds 0.
    noticeDays_ = std::max<int>(copy_->noticeDays, 1);
    remindMe_ = copy_->remind == 1;
    if (personEntry()) {
        setControlText(control(n::kSubjectCaption), QString::fromStdString(context_.text().DescribeReminder(
                                                        *copy_, opened_.month, opened_.day, opened_.year, true, -1)));
        for (const int id :
             {n::kSubject, n::kAddressBook, n::kRepeatNote, n::kDeleteNote, n::kRemindMe, n::kRepeatText}) {
            control(id)->hide();
        }
        if (copy_->remind == 1) {
            control(n::kEntryNotice)->show();
            setControlText(control(n::kEntryNotice),
                           QString::fromStdString(CReminderText::noticeDaysText(copy_->noticeDays)));
        }
        control(n::kPeople)->setVisible((copy_->kind & CReminder::kPersonHoliday) != 0);
        control(n::kMessage)->setFocus();
        // A person entry never shows the day controls: showNotice reads remindMe_, and gatherEdits
        // passes it as false.
        remindMe_ = false;
    } else {
        setControlText(control(n::kSubject), QString::fromStdString(copy_->subject));
        // The address book button appears only when the people list has entries; choosePeople
        // checks this visibility.
        control(n::kAddressBook)->setVisible(!context_.model().people.entries().empty());
        control(n::kSubject)->setFocus();
    }
    setControlText(control(n::kPeople), QString::fromStdString(context_.text().PeopleNames(*copy_)));
    // The title shows only for a new note, and Delete only for a stored non-person note.
    control(n::kTitle)->setVisible(!existing_);
    control(n::kDeleteNote)->setVisible(existing_ && !personEntry());
    // A stored repeating note loses OK and Delete; the keep and delete groups offer the same acts
    // for this date, forward or all.
    if (repeatingStored()) {
        control(ids::kOk)->hide();
        control(n::kDeleteNote)->hide();
        for (const int id : {n::kKeepCaption, n::kKeepThisDate, n::kKeepForward, n::kDeleteCaption, n::kDeleteForward,
                             n::kDeleteAll}) {
            control(id)->show();
        }
    }
    showNotice();
    showRepeatText();
}

// The address book's people picker chooses the working copy's people; the field then names them.
void CNoteDlg::choosePeople()
{
    // A hidden address book, meaning no people or a person entry, also blocks the click in the
    // people field.
    if (!control(n::kAddressBook)->isVisible()) {
        return;
    }
    // The picker edits the copy's people directly; only an accepted run redraws the names.
    CSelectPeopleDlg picker(context_, this, *copy_);
    if (picker.exec() == QDialog::Accepted) {
        setControlText(control(n::kPeople), QString::fromStdString(context_.text().PeopleNames(*copy_)));
    }
}

bool CNoteDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The release is consumed so the click only opens the picker and does not reach the field.
    if (event->type() == QEvent::MouseButtonRelease && watched == controlAs<CMyEdit>(n::kPeople)->viewport()) {
        choosePeople();
        return true;
    }
    return CMainDialog::eventFilter(watched, event);
}

void CNoteDlg::showNotice()
{
    setControlChecked(control(n::kRemindMe), remindMe_);
    // The day controls show only with Remind Me on and never for a person entry. The days text and
    // the date sentence are refreshed in either case.
    const bool shown = remindMe_ && !personEntry();
    for (const int id : {n::kFor, n::kFewerDays, n::kDays, n::kMoreDays, n::kDaysBefore}) {
        control(id)->setVisible(shown);
    }
    setControlText(control(n::kDays), QString::number(noticeDays_));
    const Date event = eventDate();
    setControlText(control(n::kDaysBefore),
                   stringText(kDaysBeforeText) +
                       QString::fromStdString(monthName(event.month, true) + " " + ordinal(event.day) + "."));
}

// The note's date in the opened month on or after the opened day, else in the month after.
Date CNoteDlg::eventDate() const
{
    const CNoteCalendar& calendar = context_.calendar();
    Date month{opened_.month, opened_.day, opened_.year};
    // Step 0 searches the opened month from the opened day, and step 1 the next month from the
    // 1st. Example: a day found before the start, say the 10th when the page opened on the 25th,
    // is passed over and the next month is tried.
    for (int step = 0; step < 2; ++step) {
        const int found = calendar.monthOf(*copy_, month.month, month.year, false);
        if (found == month.month) {
            const int day = calendar.dayInMonth(*copy_, found, step == 0 ? opened_.day : 1, month.year, false);
            if (day >= (step == 0 ? opened_.day : 1)) {
                return Date{found, day, month.year};
            }
        }
        month = nextMonth(Date{month.month, 1, month.year});
    }
    // When neither month holds the note, the opened date itself is used.
    return opened_;
}

void CNoteDlg::showRepeatText()
{
    if (personEntry()) {
        return;
    }
    std::string line = CRepeatText::longForm(*copy_, eventDate(), context_.model().definitions) + ".";
    if (copy_->repeats()) {
        CSeriesChain chain(context_.notes());
        // A stored note's start comes from the first record of its chain; a new note uses its own
        // start date.
        const uint32_t first = existing_ ? chain.firstStart(record_) : copy_->startDate;
        // End preference: an end pending on the copy, then an end reported by the repeat dialog,
        // then the chain's final end.
        const uint32_t end =
            copy_->pendingEndDate != 0 ? copy_->pendingEndDate : (newEnd_ ? *newEnd_ : chain.finalEnd(*copy_));
        // Equal start and end, such as both 0, add nothing. Otherwise the start is written only
        // from the first known year on, and the end only when set.
        if (first != end) {
            line += "  ";
            if (first != 0 && fromJulian(static_cast<int32_t>(first)).year >= kFirstKnownYear) {
                line += std::string(plannerString(kStartsOn)) + writtenDate(static_cast<int32_t>(first)) + ".  ";
            }
            if (end != 0) {
                line += std::string(plannerString(kRepeatsThrough)) + writtenDate(static_cast<int32_t>(end)) + ".";
            }
        }
    }
    setControlText(control(n::kRepeatText), QString::fromStdString(line));
}

void CNoteDlg::stepNotice(int direction)
{
    // Example: a weekly note at 3 days stepped up stays at 3, and 1 stepped down stays at 1.
    noticeDays_ = std::clamp(noticeDays_ + direction, 1, noticeMaximum(copy_->repeatType()));
    showNotice();
}

void CNoteDlg::runRepeatSettings()
{
    CRepeatNoteDlg settings(context_, this, record_, *copy_, opened_);
    settings.setRepeatType(copy_->repeatType());
    // A cancelled run or a quit during it leaves the page as it was.
    if (settings.exec() != QDialog::Accepted || CScreens::quitRequested()) {
        return;
    }
    // repeatChanged_ stays set once any run changed the type, even if a later run sets it back.
    repeatChanged_ = repeatChanged_ || copy_->repeatType() != record_.repeatType();
    // newEnd_ is set only when the reported end differs from the chain's computed end, so an
    // untouched end adds no change to hasChanges.
    if (CSeriesChain(context_.notes()).finalEnd(*copy_) != settings.reportedEnd()) {
        newEnd_ = settings.reportedEnd();
    }
    // A yearly note tied to a definition takes the definition's name when the subject is empty.
    // Other types have the notice days cut to the new type's maximum.
    if (copy_->repeatType() == RepeatType::YearlyByDefinition && subjectText().isEmpty()) {
        if (const CEvent* definition = context_.model().definitions.lookup(copy_->eventId)) {
            setControlText(control(n::kSubject), QString::fromStdString(definition->name));
        }
    } else {
        noticeDays_ = std::min(noticeDays_, noticeMaximum(copy_->repeatType()));
    }
    showNotice();
    showRepeatText();
}

QString CNoteDlg::subjectText() const
{
    return controlAs<CMyEdit>(n::kSubject)->text().trimmed();
}

QString CNoteDlg::messageText() const
{
    return controlAs<CMyEdit>(n::kMessage)->text();
}

// The controls into the copy; an empty subject of a plain note stops the storing path.
bool CNoteDlg::gatherEdits()
{
    const NoteEdits edits{subjectText().toStdString(), messageText().toStdString(), remindMe_,
                          static_cast<uint16_t>(noticeDays_)};
    // A nonzero result from gather means the copy was refused; the message is shown and the focus
    // returns to the subject.
    if (CNoteDraft::gather(*copy_, edits) != 0) {
        ShowMessage(this, CNoteDraft::kNoSubjectMessage, MessageStyle::kOk | MessageStyle::kIconExclamation);
        control(n::kSubject)->setFocus();
        return false;
    }
    return true;
}

void CNoteDlg::save()
{
    // With an empty subject, gatherEdits is called only for its warning and focus; nothing is
    // stored.
    if (!personEntry() && subjectText().isEmpty()) {
        gatherEdits();
        return;
    }
    // The birthday question is asked only for new plain notes while the setting is nonzero.
    if (!existing_ && !personEntry() && context_.settings().readNumber(settings::kQueryBdayAnniv) != 0) {
        const std::string subject = asciiUpperCase(subjectText().toStdString());
        const bool personal = std::any_of(kBirthdayWords.begin(), kBirthdayWords.end(),
                                          [&](int id) { return subject.find(plannerString(id)) != std::string::npos; });
        if (personal) {
            const int answer =
                ShowMessage(this, kBirthdayQuestion, MessageStyle::kYesNoCancel, MessageOption::kDontAskAgain);
            // No closes the page without storing. Cancel, or any answer but Yes, keeps the page
            // open. Yes goes on to store the note as typed.
            if (answer == MessageResult::kNo) {
                reject();
                return;
            }
            if (answer != MessageResult::kYes) {
                return;
            }
        }
    }
    if (!gatherEdits()) {
        return;
    }
    CNoteSeries series(context_.notes(), context_.calendar());
    // A person entry stores only its message for the opened date. A stored note replaces its
    // record, and a new note is added.
    if (personEntry()) {
        finish(series.saveEntryMessage(record_.id, *copy_, opened_));
    } else if (existing_) {
        finish(series.storeNote(record_.id, *copy_));
    } else {
        finish(series.storeNew(*copy_));
    }
}

void CNoteDlg::keep(bool forward)
{
    if (!gatherEdits()) {
        return;
    }
    CNoteSeries series(context_.notes(), context_.calendar());
    // Keeping forward first warns when later dates would lose their own text; any answer but OK
    // stops here.
    if (forward && series.losesLaterText(record_.id, *copy_) &&
        ShowMessage(this, CNoteSeries::kLaterTextLostMessage, MessageStyle::kOkCancel) != MessageResult::kOk) {
        return;
    }
    // Both paths split the series at the opened date and pass any end the repeat dialog reported.
    finish(forward ? series.thisDateForward(record_.id, *copy_, opened_, newEnd_)
                   : series.thisDateOnly(record_.id, *copy_, opened_, newEnd_));
}

void CNoteDlg::deleteNote(int commandId)
{
    if (ShowMessage(this, kConfirmDelete, MessageStyle::kYesNo) != MessageResult::kYes) {
        return;
    }
    // A new note has nothing stored, so a confirmed delete just closes the page.
    if (!existing_) {
        reject();
        return;
    }
    CNoteSeries series(context_.notes(), context_.calendar());
    // Delete Forward removes the series from the opened date on. Delete Note and Delete All remove
    // the whole record.
    finish(commandId == n::kDeleteForward ? series.deleteDateForward(record_.id, opened_)
                                          : series.deleteNote(record_.id));
}

void CNoteDlg::finish(const SeriesResult& result)
{
    // Stored and Deleted mark the context modified before closing. Unchanged closes without
    // marking. Refused shows the series' message and keeps the page open. Invalid keeps it open
    // silently.
    switch (result.outcome) {
    case SeriesOutcome::Stored:
        context_.markModified();
        accept();
        break;
    case SeriesOutcome::Deleted:
        context_.markModified();
        reject();
        break;
    case SeriesOutcome::Unchanged:
        reject();
        break;
    case SeriesOutcome::Refused:
        ShowMessage(this, result.messageId, MessageStyle::kOk);
        break;
    case SeriesOutcome::Invalid:
        break;
    }
}

bool CNoteDlg::hasChanges() const
{
    // The message is compared first, because for a person entry it is the only edit that counts.
    if (messageText().toStdString() != record_.message) {
        return true;
    }
    if (personEntry()) {
        return false;
    }
    // The subject is compared trimmed. An end from the repeat dialog counts as a change whatever
    // its value.
    return subjectText().toStdString() != record_.subject || noticeDays_ != record_.noticeDays ||
           remindMe_ != (record_.remind == 1) || copy_->repeatType() != record_.repeatType() || newEnd_.has_value() ||
           !(copy_->people == record_.people);
}

// The series question of a stored repeating note: the page's keep buttons, leaving without
// storing, or staying.
void CNoteDlg::storeSeriesQuestion()
{
    CMsgRepeatNoteDlg question(this);
    // Any other result, Cancel or Escape included, leaves the page open with its edits.
    switch (question.exec()) {
    case CMsgRepeatNoteDlg::kTodayOnly:
        keep(false);
        break;
    case CMsgRepeatNoteDlg::kThisDateForward:
        keep(true);
        break;
    case CMsgRepeatNoteDlg::kIgnoreChanges:
        reject();
        break;
    default:
        break;
    }
}

// A stored repeating note asks the series question first; any other note is saved.
void CNoteDlg::storeChanges()
{
    if (repeatingStored()) {
        storeSeriesQuestion();
    } else {
        save();
    }
}

// Quitting with the page open: a plain note without a subject is dropped or kept as the user
// answers; other changes are stored, dropped or kept on screen. A page still open afterwards
// holds the quit back.
void CNoteDlg::requestClose(int /*reason*/)
{
    if (!personEntry() && subjectText().isEmpty()) {
        // A new note with neither subject nor message is closed without asking.
        if (!existing_ && messageText().isEmpty()) {
            reject();
            return;
        }
        // Yes deletes a stored note through the series, or drops a new one. No clears the quit
        // request and keeps the page open at the subject.
        if (ShowMessage(this, kNoSubjectOnQuit, MessageStyle::kYesNo) == MessageResult::kYes) {
            if (existing_) {
                finish(CNoteSeries(context_.notes(), context_.calendar()).deleteNote(record_.id));
            } else {
                reject();
            }
            return;
        }
        CScreens::setQuitRequested(false);
        control(n::kSubject)->setFocus();
        return;
    }
    // Yes stores the changes; if storing left the page open (refused, cancelled or invalid) the
    // quit is held back.
    if (hasChanges() && askToSaveChanges(*this) == MessageResult::kYes) {
        storeChanges();
        if (isVisible()) {
            CScreens::setQuitRequested(false);
        }
        return;
    }
    // No changes, or any answer but Yes, closes the page without storing.
    reject();
}

bool CNoteDlg::onCommand(int commandId)
{
    switch (commandId) {
    case n::kRemindMe:
        remindMe_ = !remindMe_;
        showNotice();
        return true;
    case n::kFewerDays:
    case n::kMoreDays:
        stepNotice(commandId == n::kMoreDays ? 1 : -1);
        return true;
    case n::kMessageUp:
    case n::kMessageDown:
        return true; // the message field scrolls itself
    case n::kRepeatNote:
        runRepeatSettings();
        return true;
    case ids::kOk:
        save();
        return true;
    case n::kKeepThisDate:
    case n::kKeepForward:
        keep(commandId == n::kKeepForward);
        return true;
    case n::kDeleteNote:
    case n::kDeleteForward:
    case n::kDeleteAll:
        deleteNote(commandId);
        return true;
    case ids::kHomeButton:
        // Home asks to save only when hasChanges reports edits, and stores through the same path
        // as quitting.
        leaveAskingToSave(*this, hasChanges(), [this] { storeChanges(); });
        return true;
    case n::kAddressBook:
        choosePeople();
        return true;
    case n::kPrint:
        // Print only reports that it is not available, with an OK box.
        CCommandTable::showNotAvailable(*this, MessageStyle::kOk);
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}
