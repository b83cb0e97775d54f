/*
 * Runs the month calendar screen: the month grid drawn by CMonthGrid, month and year navigation,
 * and the Details list and note for the selected day. position_ and selectedDay_ are the shared
 * state. navigate and SelectDay change them, then refill the Details and move the frame around the
 * selected day. While a navigation arrow repeats, painting of the grid and the Details list is
 * held back and repaintPending_ records what was skipped. finishPendingPaint, run when the arrow's
 * release is notified, paints it. The note and address book screens run modally and are followed
 * by RefreshMonth.
 */
#include "CCalendarDlg.h"

#include "CBookIndexDlg.h"

#include "CArrowButton.h"
#include "CCommandTable.h"
#include "CDetailsLines.h"
#include "CDisplay.h"
#include "CDisplayOptionsDlg.h"
#include "CMetaButton.h"
#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CNoteListBox.h"
#include "CPlannerContext.h"
#include "CScreens.h"
#include "CScrollStatic.h"
#include "CSharedFonts.h"
#include "CStateButton.h"
#include "CalendarIds.h"
#include "CalendarTemplates.h"
#include "Clock.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "DateText.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "Picture.h"
#include "ScreenColours.h"
#include "settings/CSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>

namespace m = ids::month;

namespace {

constexpr int kDetailsFor = 5426;
// Seven days' notice, which the new note uses once the user turns its reminder on.
constexpr uint16_t kNewNoteNoticeDays = 7;
constexpr int kArrowReleased = CArrowButton::kReleasedNotification;
// Only these four arrows count for arrowHeld and onNotify; the note scroll arrows never hold
// painting back.
constexpr std::array kNavigationArrows{m::kPreviousMonth, m::kNextMonth, m::kPreviousYear, m::kNextYear};
constexpr std::array kEditCommands{ids::kMenuUndo,  ids::kMenuCut,    ids::kMenuCopy,
                                   ids::kMenuPaste, ids::kMenuDelete, ids::kMenuSelectAll};

constexpr std::array kHints{
    ControlHint{m::kMonthTitle, 4024},   ControlHint{m::kPreviousMonth, 4024}, ControlHint{m::kNextMonth, 4024},
    ControlHint{m::kYearTitle, 4025},    ControlHint{m::kPreviousYear, 4025},  ControlHint{m::kNextYear, 4025},
    ControlHint{m::kDetailsTitle, 4141}, ControlHint{m::kDetailsList, 4140},   ControlHint{m::kOpenNote, 4138},
    ControlHint{m::kAddNote, 4142},      ControlHint{m::kOptions, 4027},       ControlHint{m::kPrint, 4028},
    ControlHint{m::kAddressBook, 4029},
};

struct Faces {
    int controlId;
    int up;
    int down;
};
// Each entry pairs a button with its up and down picture ids.
constexpr std::array kButtonFaces{Faces{m::kAddNote, 10081, 10080}, Faces{m::kOptions, 10079, 10078},
                                  Faces{m::kPrint, 10073, 10022}};

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A static's text changes only when it differs, so that its art is not repainted for nothing.
void setTextIfChanged(QWidget* control, const QString& value)
{
    // Only QLabel controls take the text; any other widget is left as it is.
    if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->text() != value) {
        label->setText(value);
    }
}

} // namespace

CCalendarDlg::CCalendarDlg(CPlannerContext& context, CMainDialog* parentScreen)
    : CMainDialog(&calendarTemplate(), parentScreen, true, &context), context_(context),
      position_(today().month, today().year), selectedDay_(today().day), shownToday_(todayJulian()),
      grid_(std::make_unique<CMonthGrid>(context.notes(), context.calendar())), details_(context)
{
    setPictureId(kPicture);
    CSettings& settings = context_.settings();
    // The three icon switches come from the saved settings, where any nonzero number turns an icon
    // on.
    grid_->setIconSwitches({settings.readNumber(settings::kDisplayReminders) != 0,
                            settings.readNumber(settings::kDisplayBirth) != 0,
                            settings.readNumber(settings::kDisplayAnniv) != 0});
    // The grid asks for repaints through invalidateGrid, so its own requests are also held back
    // while an arrow repeats.
    grid_->setInvalidate([this](const QRegion& region) { invalidateGrid(region); });
    // shownToday_ holds the day on screen, so that followToday can notice when the date moves on.
    todayTimer_.setInterval(kTodayCheckMilliseconds);
    connect(&todayTimer_, &QTimer::timeout, this, &CCalendarDlg::followToday);
}

CCalendarDlg::~CCalendarDlg() = default;

// --- Opening ------------------------------------------------------------------------------------

void CCalendarDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    // Controls get their fonts, pictures and hints before layout. The grid is laid out after the
    // controls whose rectangles it reads.
    setUpControls();
    setupStandardButtons(false);
    layoutControls(true);
    layOutGrid();

    // The grid takes the month before the day is selected, because SelectDay frames a day of the
    // grid's month.
    grid_->SetMonth(position_.month(), position_.year());
    latchMonthButton(position_.month(), true);
    updateTitles();
    SelectDay(selectedDay_, false);
    updateArrows();

    setMenuCommandEnabled(*this, ids::kMenuPrint, true);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    setMenuCommandEnabled(*this, ids::kMenuCalendar, false);
    enableEditCommands();
    // The timer starts only once the screen is built, because followToday recomputes the grid.
    todayTimer_.start();
}

void CCalendarDlg::setUpControls()
{
    createFonts();
    const std::pair<int, int> arrows[] = {
        {m::kPreviousMonth, CArrowButton::Left}, {m::kNextMonth, CArrowButton::Right},
        {m::kPreviousYear, CArrowButton::Left},  {m::kNextYear, CArrowButton::Right},
        {m::kNoteUp, CArrowButton::Up},          {m::kNoteDown, CArrowButton::Down},
    };
    for (const auto& [id, direction] : arrows) {
        // A control that the template lacks gives null here and is skipped.
        if (auto* arrow = controlAs<CArrowButton>(id)) {
            arrow->setDirection(direction);
        }
    }
    for (int id = m::kFirstMonthButton; id <= m::kLastMonthButton; ++id) {
        if (auto* button = controlAs<CStateButton>(id)) {
            button->setPictures(10069, 10068);
            button->setFont(CSharedFonts::font(CSharedFonts::kSmallBold));
        }
        // Every month button gets the same hint, each passed as a one-entry list.
        const ControlHint monthHint{id, 4023};
        setHints({&monthHint, 1});
    }
    for (const Faces& faces : kButtonFaces) {
        if (auto* button = controlAs<CMetaButton>(faces.controlId)) {
            button->setPictures(faces.up, faces.down);
        }
    }
    setHints(kHints);
    if (CNoteListBox* list = detailsList()) {
        list->setFont(listFont_);
        list->setBackgroundColour(colours::kNoteBackground);
        // A change of the Details list's current row runs pickLine, including changes made by
        // code, which is why filling_ exists.
        connect(list, &QListWidget::currentRowChanged, this, &CCalendarDlg::pickLine);
    }
    auto* holder = controlAs<CMyEdit>(m::kDetailsText);
    if (holder != nullptr) {
        holder->setFont(noteFont_);
        // The Details text field scrolls with the note arrows itself, so their commands do nothing
        // in onCommand.
        holder->setScrollArrows(controlAs<CArrowButton>(m::kNoteUp), controlAs<CArrowButton>(m::kNoteDown));
    }
    if (auto* note = controlAs<CScrollStatic>(m::kDetailsNote)) {
        note->setFont(noteFont_);
        note->setEdit(holder);
    }
    for (const int id : {m::kAddNote, m::kOptions, m::kPrint, m::kAddressBook}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kStandardButtons));
    }
    // The filter records where a press over the note lands; openPickedNote checks that point.
    control(m::kOpenNote)->installEventFilter(this);
}

// Sizes are character heights in fractions of the screen's height H (and width W).
void CCalendarDlg::createFonts()
{
    listFont_ = CSharedFonts::text(11);
    titleFont_ = CSharedFonts::text(16, 0);
    // The note font is one size smaller on any display that is not 640 wide.
    noteFont_ = CSharedFonts::text(CDisplay::size().width() == 640 ? 10 : 9);
}

void CCalendarDlg::layOutGrid()
{
    // The grid takes the rectangles of the laid-out template and the display size, and hands back
    // the title font set next.
    grid_->Layout(rectOf(m::kTitleBand), rectOf(m::kWeekdayBand), rectOf(m::kDayArea), CDisplay::size());
    control(m::kMonthTitle)->setFont(grid_->fonts().title);
    control(m::kYearTitle)->setFont(grid_->fonts().title);
    control(m::kDetailsTitle)->setFont(titleFont_);
}

void CCalendarDlg::paintArtExtras(QPainter& painter)
{
    // The overlay picture is scaled to the client area, which is the height below the client
    // origin.
    const QSize client = QSize(width(), height() - clientOrigin().y());
    Picture::play(painter, kOverlayPicture, QRectF(QPointF(0, 0), QSizeF(client)));
}

// --- Moving through months and years -------------------------------------------------------------

void CCalendarDlg::navigate(const CMonthPosition& next)
{
    // A step that leaves the position as it was, such as a click on the month already shown, does
    // nothing.
    if (next == position_) {
        return;
    }
    if (arrowHeld()) {
        // While an arrow repeats only the titles follow; the rest is painted at its release.
        detailsList()->setUpdatesEnabled(false);
    }
    // The old button is unlatched before position_ changes, because the button is found by month
    // number.
    latchMonthButton(position_.month(), false);
    position_ = next;
    latchMonthButton(position_.month(), true);
    grid_->SetMonth(position_.month(), position_.year());
    updateTitles();
    // The frame leaves the old month's day now, and forgetting previousSelectedDay_ keeps
    // SelectDay from unframing a day number in the new grid.
    grid_->UnframeDay(grid_->framedDay());
    invalidateGrid(grid_->gridRect().united(neighbourBand()));
    previousSelectedDay_ = CMonthGrid::kNoDay;
    // The day number is kept and refilled by force; SelectDay clamps it to the new month's length.
    SelectDay(selectedDay_, true);
    updateArrows();
}

void CCalendarDlg::latchMonthButton(int month, bool latched)
{
    // Month buttons have consecutive ids with month 1 first, so month 3 is kFirstMonthButton + 2.
    if (auto* button = controlAs<CStateButton>(m::kFirstMonthButton + month - 1)) {
        button->setLatched(latched);
    }
}

void CCalendarDlg::updateTitles()
{
    setTextIfChanged(control(m::kMonthTitle), text(monthName(position_.month(), false)).toUpper());
    setTextIfChanged(control(m::kYearTitle), text(yearText(position_.year(), false)));
}

void CCalendarDlg::updateArrows()
{
    const std::pair<int, bool> shown[] = {
        {m::kPreviousMonth, position_.hasPreviousMonth()},
        {m::kNextMonth, position_.hasNextMonth()},
        {m::kPreviousYear, position_.hasPreviousYear()},
        {m::kNextYear, position_.hasNextYear()},
    };
    for (const auto& [id, visible] : shown) {
        // An arrow is shown or hidden only when its state differs from what the position allows.
        if (QWidget* arrow = control(id); arrow != nullptr && arrow->isHidden() == visible) {
            arrow->setVisible(visible);
        }
    }
}

bool CCalendarDlg::arrowHeld() const
{
    return std::any_of(kNavigationArrows.begin(), kNavigationArrows.end(), [this](int id) {
        const auto* arrow = controlAs<CArrowButton>(id);
        return arrow != nullptr && arrow->isHeld();
    });
}

// The paint skipped while an arrow was held: the grid of the month reached, the frame of the
// selected day, the neighbour months and the Details list. The grid took the month's marks when
// it moved to it, and builds its lists as it paints, so nothing is computed again here.
void CCalendarDlg::finishPendingPaint()
{
    // Runs on every release. While another navigation arrow is still held, the paint stays
    // pending.
    if (arrowHeld()) {
        return;
    }
    CNoteListBox* list = detailsList();
    if (!list->updatesEnabled()) {
        // The list may have been hidden meanwhile: the screen paints the place where it was, so
        // that no lines of an earlier day stay there.
        list->setUpdatesEnabled(true);
        // The whole old area of the list is invalidated, not just the list, so the screen's own
        // paint covers it.
        update(list->geometry());
    }
    if (!repaintPending_) {
        return;
    }
    repaintPending_ = false;
    update(grid_->gridRect());
    // The frame is drawn here because SelectDay skipped it while the arrow was held.
    grid_->FrameDay(selectedDay_);
    update(neighbourBand());
}

void CCalendarDlg::invalidateGrid(const QRegion& region)
{
    if (arrowHeld()) {
        // The region itself is not kept; at the release the whole grid is repainted instead.
        repaintPending_ = true;
        return;
    }
    update(region);
}

// --- Refreshing ----------------------------------------------------------------------------------

void CCalendarDlg::RefreshMonth()
{
    // Recompute works the month out again from the notes; the forced SelectDay then refills the
    // Details from them.
    grid_->Recompute();
    SelectDay(selectedDay_, true);
}

void CCalendarDlg::RefreshDay(int month, int day)
{
    // A day of another month is not in the grid, so there is nothing to repaint.
    if (month == position_.month()) {
        grid_->InvalidateDay(day, true);
    }
}

void CCalendarDlg::setDisplaySwitches(const CMonthGrid::IconSwitches& switches)
{
    grid_->setIconSwitches(switches);
    invalidateGrid(grid_->layout().dayArea());
}

void CCalendarDlg::followToday()
{
    const int32_t now = todayJulian();
    // The grid is recomputed only when the date differs from the one last shown, so timer ticks
    // within the same day cost nothing.
    if (now != shownToday_) {
        shownToday_ = now;
        grid_->Recompute();
    }
}

// --- Selecting a day and its Details -------------------------------------------------------------

void CCalendarDlg::SelectDay(int day, bool force)
{
    // Without force, a click on the day already selected does nothing, and its picked Details line
    // stays.
    if (day == previousSelectedDay_ && !force) {
        return;
    }
    // 31 January moved to February selects the 28th or 29th: no day of a month is out of it.
    selectedDay_ = std::clamp(day, 1, daysInMonth(position_.month(), position_.year()));
    // A row index from the old list would not match the refilled one.
    selectedListIndex_ = -1;
    // filling_ keeps pickLine from taking the list's row changes during Fill as picks.
    filling_ = true;
    details_.Fill(position_.month(), selectedDay_, position_.year(), *detailsList());
    filling_ = false;
    // After a fill no line is picked, so the note area is emptied.
    clearDetailsNote();
    if (previousSelectedDay_ != CMonthGrid::kNoDay) {
        grid_->UnframeDay(previousSelectedDay_);
    }
    previousSelectedDay_ = selectedDay_;
    setDetailsTitle(selectedDay_);
    // While an arrow is held the frame waits for finishPendingPaint.
    if (!arrowHeld()) {
        grid_->FrameDay(selectedDay_);
    }
}

void CCalendarDlg::setDetailsTitle(int day)
{
    // "Details for Jan. 5th"; May has no short form and no full stop.
    const int month = position_.month();
    const QString monthText = text(monthName(month, true)) + (month == 5 ? QString() : QStringLiteral("."));
    setTextIfChanged(control(m::kDetailsTitle),
                     stringText(kDetailsFor) + monthText + QLatin1Char(' ') + text(ordinal(day)));
}

void CCalendarDlg::pickLine(int row)
{
    if (filling_) {
        return;
    }
    CNoteListBox* list = detailsList();
    // A row outside the list, such as -1 after a clear, reads as value 0 and is then judged by
    // isPickable like any other value.
    const uint32_t value = row >= 0 && row < list->count() ? list->itemValue(row) : 0;
    // A pickable value carries a note id and a section. An id that the note list no longer holds
    // gives null, and the line is treated as unpickable.
    CReminder* note =
        CDetailsLines::isPickable(value) ? context_.notes().lookup(CDetailsLines::noteIdOf(value)) : nullptr;
    if (note == nullptr) {
        // Headings, the blank line and holidays never stay picked: the previous pick comes back
        // once the list has finished with the click.
        QTimer::singleShot(0, this, &CCalendarDlg::restoreListPick);
        return;
    }
    details_.Select(note, CDetailsLines::sectionOf(value));
    // The row is remembered so that restoreListPick can come back to it.
    selectedListIndex_ = row;
    showDetailsText();
}

void CCalendarDlg::restoreListPick()
{
    CNoteListBox* list = detailsList();
    // filling_ keeps this row change from running pickLine again.
    filling_ = true;
    if (selectedListIndex_ >= 0 && selectedListIndex_ < list->count()) {
        list->setCurrentRow(selectedListIndex_);
    } else {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    filling_ = false;
}

void CCalendarDlg::showDetailsText()
{
    if (auto* holder = controlAs<CMyEdit>(m::kDetailsText)) {
        holder->setText(details_.detailsText());
        // Scrolls back by the full line count, so a newly shown note starts at its top.
        holder->scrollLines(-holder->lineCount());
    }
    // The note area is painted from details_ in paintEvent, so it has to be invalidated to show
    // the change.
    update(detailsNoteArea());
}

void CCalendarDlg::clearDetailsNote()
{
    details_.Select(nullptr, 0);
    if (auto* holder = controlAs<CMyEdit>(m::kDetailsText)) {
        holder->setText(QString());
    }
    update(detailsNoteArea());
}

// --- Commands ------------------------------------------------------------------------------------

bool CCalendarDlg::onCommand(int commandId)
{
    // The step works on a copy, so navigate can compare it with position_.
    CMonthPosition next = position_;
    switch (commandId) {
    case m::kPreviousMonth:
        next.stepMonth(-1);
        navigate(next);
        return true;
    case m::kNextMonth:
        next.stepMonth(1);
        navigate(next);
        return true;
    case m::kPreviousYear:
        next.stepYear(-1);
        navigate(next);
        return true;
    case m::kNextYear:
        next.stepYear(1);
        navigate(next);
        return true;
    case m::kAddNote:
        addNote();
        return true;
    case m::kPrint:
        showNotAvailable();
        return true;
    case m::kAddressBook:
        openAddressBook();
        return true;
    case m::kOpenNote:
        openPickedNote();
        return true;
    case m::kOptions:
        runDisplayOptions();
        return true;
    case m::kNoteUp:
    case m::kNoteDown:
        return true; // the Details note's field scrolls itself
    default:
        break;
    }
    if (commandId >= m::kFirstMonthButton && commandId <= m::kLastMonthButton) {
        // Button kFirstMonthButton + 4 shows month 5 of the year on screen.
        next.showMonth(commandId - m::kFirstMonthButton + 1);
        navigate(next);
        return true;
    }
    return CMainDialog::onCommand(commandId);
}

void CCalendarDlg::onNotify(int controlId, int code)
{
    const bool navigationArrow =
        std::find(kNavigationArrows.begin(), kNavigationArrows.end(), controlId) != kNavigationArrows.end();
    // Only the release of a navigation arrow ends the hold; every other notification is ignored
    // here.
    if (navigationArrow && code == kArrowReleased) {
        finishPendingPaint();
    }
}

// A click on the Details note opens the picked note, and only there. A reminder opens on the
// date of the event it is for. Afterwards the note (or the segment an edit split it into) is
// picked again, so that the Details show what was just stored.
void CCalendarDlg::openPickedNote()
{
    CReminder* note = details_.selectedNote();
    // The command comes from any click on the control over the note. noteClick_, recorded by the
    // event filter, limits it to clicks inside the note's own rectangle.
    if (note == nullptr || !rectOf(m::kDetailsNote).contains(noteClick_)) {
        return;
    }
    // The pointing-hand cursor set over the grid is dropped before the modal screen opens.
    unsetCursor();
    // Id and section are taken before exec, because the note page may change or split the note.
    const uint16_t noteId = note->id;
    const int section = details_.selectedSection();
    const Date selected{position_.month(), selectedDay_, position_.year()};
    // For a reminder line the page opens on the date that reminderEvent gives for the selected
    // day, and not on that day itself.
    const Date opened = section == CDetailsLines::kRemindersSection
                            ? CDetailsLines::reminderEvent(context_, *note, selected.month, selected.day, selected.year)
                            : selected;
    CNoteDlg page(context_, this, *note, true, opened);
    page.exec();
    // Refreshed first, because the refill builds the Details list that pickNoteAgain searches.
    RefreshMonth();
    pickNoteAgain(noteId, section);
}

void CCalendarDlg::pickNoteAgain(uint16_t noteId, int section)
{
    const CReminder* note = context_.notes().lookup(noteId);
    if (note == nullptr) {
        return;
    }
    CNoteListBox* list = detailsList();
    // Tries the note itself, then the series ids stored on it. The first candidate with a row in
    // the Details list wins.
    for (const uint16_t candidate : {note->id, note->seriesNextId, note->seriesPrevId}) {
        if (candidate == kNoId) {
            continue;
        }
        for (int row = 0; row < list->count(); ++row) {
            if (list->itemValue(row) == CDetailsLines::valueOf(section, candidate)) {
                // The row change runs pickLine, which shows the note's details again.
                list->setCurrentRow(row);
                return;
            }
        }
    }
}

// A new note on the selected day; the calendar changes only when it was stored. A new note
// gives a week's notice once the user asks to be reminded, and does not remind until then.
void CCalendarDlg::addNote()
{
    unsetCursor();
    const Date day{position_.month(), selectedDay_, position_.year()};
    // The note is built on the stack with kNoId ids and is handed to the page with false, where
    // openPickedNote passes true.
    CReminder fresh(kNoId, kNoId, day.month, day.day, day.year, 0, kNewNoteNoticeDays, 0);
    fresh.openedAs = CDetailsLines::kEventsSection;
    fresh.remind = 0;
    CNoteDlg page(context_, this, fresh, false, day);
    // A cancelled page leaves the grid as it was.
    if (page.exec() == QDialog::Accepted) {
        RefreshMonth();
    }
}

// The address book's index; each return from its page editor refreshes the month.
void CCalendarDlg::openAddressBook()
{
    unsetCursor();
    // The callback refreshes after each return from the page editor while the book stays open; the
    // refresh after exec covers the book as a whole.
    CBookIndexDlg book(context_, this, [this] { RefreshMonth(); });
    book.exec();
    RefreshMonth();
}

void CCalendarDlg::showNotAvailable()
{
    unsetCursor();
    CCommandTable::showNotAvailable(*this, MessageStyle::kOk | MessageStyle::kIconInformation);
}

void CCalendarDlg::runDisplayOptions()
{
    unsetCursor();
    CDisplayOptionsDlg options(context_, *this);
    options.exec();
}

// --- Painting ------------------------------------------------------------------------------------

QRect CCalendarDlg::rectOf(int controlId) const
{
    const QWidget* widget = control(controlId);
    // A missing control gives an empty rectangle, which contains no point and meets no paint
    // region.
    return widget != nullptr ? widget->geometry() : QRect();
}

CNoteListBox* CCalendarDlg::detailsList() const
{
    return controlAs<CNoteListBox>(m::kDetailsList);
}

QRect CCalendarDlg::neighbourBand() const
{
    return rectOf(m::kNeighbourBand);
}

QRect CCalendarDlg::detailsNoteArea() const
{
    return rectOf(m::kOpenNote);
}

const CDayLists& CCalendarDlg::dayLists()
{
    // The lists are rebuilt first only when stale, under the wait cursor.
    rebuildDayLists();
    return grid_->lists();
}

// Working out a month's lists can take a moment with many notes: the user sees the wait cursor.
void CCalendarDlg::rebuildDayLists()
{
    if (!grid_->listsStale()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Calling lists() builds them, since they are known to be stale here. The wait cursor shows
    // only when there is work to do.
    grid_->lists();
    QApplication::restoreOverrideCursor();
}

void CCalendarDlg::paintEvent(QPaintEvent* event)
{
    if (CScreens::paintSuppressed() || CScreens::quitRequested()) {
        return;
    }
    CMainDialog::paintEvent(event);
    QPainter painter(this);
    // While an arrow is held the grid, neighbour months and note are not drawn. The flag makes
    // finishPendingPaint repaint them at the release.
    if (arrowHeld()) {
        repaintPending_ = true;
    } else {
        // The lists are built only when the grid lies in the paint region, so painting elsewhere
        // on the screen builds nothing.
        const bool gridDrawn = event->region().intersects(grid_->gridRect());
        if (gridDrawn) {
            rebuildDayLists();
            grid_->Draw(painter);
        }
        // The neighbour months are drawn along with the grid, or when their own band is in the
        // region.
        if (gridDrawn || event->region().intersects(neighbourBand())) {
            grid_->DrawNeighbourMonths(painter, neighbourBand());
        }
        details_.DrawNote(painter, detailsNoteArea());
    }
    // A rule under the titles, midway between the arrows and the weekday band.
    const QRect band = grid_->layout().weekdayBand();
    // The rule is drawn on every paint, whether an arrow is held or not.
    const int y = (rectOf(m::kPreviousMonth).bottom() + band.top()) / 2;
    painter.setPen(Qt::black);
    painter.drawLine(band.left(), y, band.right(), y);
}

// --- Pointer and keyboard ------------------------------------------------------------------------

void CCalendarDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // mouseDown_ lets a release select a day only when the press also came to this screen.
        mouseDown_ = true;
    }
    CMainDialog::mousePressEvent(event);
}

void CCalendarDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mouseDown_) {
        mouseDown_ = false;
        // DayAt gives 0 away from the days, and such a release selects nothing.
        if (const int day = grid_->DayAt(event->position().toPoint()); day != 0) {
            SelectDay(day, false);
        }
    }
    CMainDialog::mouseReleaseEvent(event);
}

void CCalendarDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click selects the day and opens a new note on it. mouseDown_ is cleared so that the
    // release after it does not select again.
    if (const int day = grid_->DayAt(event->position().toPoint()); event->button() == Qt::LeftButton && day != 0) {
        mouseDown_ = false;
        SelectDay(day, false);
        addNote();
        return;
    }
    CMainDialog::mouseDoubleClickEvent(event);
}

void CCalendarDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (grid_->DayAt(event->position().toPoint()) != 0) {
        // Over a day the hint and cursor change, and the base handler is not called.
        setHint(4026);
        setCursor(Qt::PointingHandCursor);
        return;
    }
    unsetCursor();
    CMainDialog::mouseMoveEvent(event);
}

// Where the button over the Details note was pressed: only a click on the note itself opens it.
bool CCalendarDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == control(m::kOpenNote)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Mapped into the dialog's coordinates, the same ones rectOf gives, so openPickedNote can
        // compare the two.
        noteClick_ = control(m::kOpenNote)->mapToParent(press->position().toPoint());
    }
    return CMainDialog::eventFilter(watched, event);
}

bool CCalendarDlg::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Each time the window is activated, the date is checked and the Edit commands are set
        // again for whatever now has the focus.
        followToday();
        enableEditCommands();
    }
    return CMainDialog::event(event);
}

// The Edit menu works on text fields only: its commands are on while one has the focus.
void CCalendarDlg::enableEditCommands()
{
    const auto* field = qobject_cast<const QPlainTextEdit*>(QApplication::focusWidget());
    // A read-only field counts as not editing, so the Edit commands stay off there.
    const bool editing = field != nullptr && !field->isReadOnly();
    for (const int command : kEditCommands) {
        setMenuCommandEnabled(*this, command, editing);
    }
}
