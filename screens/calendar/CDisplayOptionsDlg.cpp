/*
 * Runs the display options screen over the calendar, which has a checked holiday list and three
 * icon switches. The switches start as a copy of the calendar's and change only locally. The list
 * is filled from the notes, with the holidays shown on the calendar selected. Nothing reaches the
 * notes, the calendar or the settings until apply runs. OK calls apply directly, and Home calls it
 * through the callback handed to leaveAskingToSave. changed_ records edits made by the user, while
 * filling_ keeps the screen's own filling of the list from counting as one.
 */
#include "CDisplayOptionsDlg.h"

#include "CCalendarDlg.h"
#include "COwnerDrawListBox.h"
#include "CPlannerContext.h"
#include "CScreens.h"
#include "CSharedFonts.h"
#include "CalendarIds.h"
#include "CalendarTemplates.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "MenuCommands.h"
#include "Picture.h"
#include "SaveChangesQuestion.h"
#include "ScreenColours.h"
#include "TextCompare.h"
#include "settings/CSettings.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace o = ids::options;

namespace {

constexpr int kReminderIcon = 10040;
constexpr int kBirthdayIcon = 10042;
constexpr int kAnniversaryIcon = 10043;

constexpr std::array kHints{
    ControlHint{o::kHolidayList, 4073},   ControlHint{o::kSelectAll, 4077},     ControlHint{o::kUnselectAll, 4078},
    ControlHint{o::kReminderIcons, 4075}, ControlHint{o::kBirthdayIcons, 4075}, ControlHint{o::kAnniversaryIcons, 4075},
    ControlHint{ids::kOk, 4012},          ControlHint{ids::kCancel, 4017},
};

// A holiday's own note that the user may show or hide: the catalogue's note of the holiday, not
// one tying it to a person, and not removed from the calendar altogether.
bool offered(const CReminder& note)
{
    // The three bits are masked and the result compared with kHolidayOwnNote, so a note needs the
    // own-note bit and neither of the others. For example, kHolidayOwnNote|kPersonHoliday masks to
    // both bits and is not offered. kHidden is outside the mask, so hidden holidays are still
    // offered.
    return (note.kind & (CReminder::kHolidayOwnNote | CReminder::kPersonHoliday | CReminder::kSuppressed)) ==
           CReminder::kHolidayOwnNote;
}

} // namespace

CDisplayOptionsDlg::CDisplayOptionsDlg(CPlannerContext& context, CCalendarDlg& calendar)
    : CMainDialog(&displayOptionsTemplate(), &calendar, true, &context), context_(context), calendar_(calendar),
      switches_(calendar.displaySwitches())
{
    setPictureId(kPicture);
}

void CDisplayOptionsDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    setHints(kHints);
    if (COwnerDrawListBox* list = holidayList()) {
        list->setMarkStyle(COwnerDrawListBox::MarkStyle::Check);
        list->setBackgroundColour(colours::kHolidayListBackground);
        list->setFont(CSharedFonts::font(CSharedFonts::kListBox));
        // A selection change counts as an edit only when fillHolidays is not running; once
        // changed_ is set, it stays set.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { changed_ = changed_ || !filling_; });
    }
    for (const int id : {o::kHolidaysCaption, o::kIconsCaption}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kTitle));
    }
    for (const int id : {o::kReminderIcons, o::kBirthdayIcons, o::kAnniversaryIcons}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kText));
    }
    for (const int id : {o::kSelectAll, o::kUnselectAll, ids::kOk, ids::kCancel}) {
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kStandardButtons));
    }
    setupStandardButtons(true);
    layoutControls(true);
    showSwitches();
    fillHolidays();
    // Print, print setup and options are turned off for this screen.
    setMenuCommandEnabled(*this, ids::kMenuPrint, false);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    setMenuCommandEnabled(*this, ids::kMenuOptions, false);
}

// One line per holiday offered, by name ignoring case, each carrying its own note's ID; the
// holidays shown on the calendar are selected.
void CDisplayOptionsDlg::fillHolidays()
{
    COwnerDrawListBox* list = holidayList();
    std::vector<std::pair<std::string, const CReminder*>> holidays;
    for (const auto& [id, note] : context_.notes().entries()) {
        if (offered(*note)) {
            holidays.emplace_back(context_.holidayName(*note), note.get());
        }
    }
    // stable_sort keeps holidays whose names compare equal in the notes' order.
    std::stable_sort(holidays.begin(), holidays.end(),
                     [](const auto& a, const auto& b) { return TextCompare::less(a.first, b.first); });
    // filling_ is raised around the rebuild so that the itemSelectionChanged handler does not mark
    // the screen changed.
    filling_ = true;
    list->setUpdatesEnabled(false);
    list->clear();
    for (const auto& [name, note] : holidays) {
        const int row = list->addItem(QString::fromStdString(name), note->id);
        list->item(row)->setSelected((note->kind & CReminder::kHidden) == 0);
    }
    list->setUpdatesEnabled(true);
    list->setTopIndex(0);
    filling_ = false;
    list->setFocus();
}

void CDisplayOptionsDlg::showSwitches()
{
    const std::pair<int, bool> boxes[] = {
        {o::kReminderIcons, switches_.reminders},
        {o::kBirthdayIcons, switches_.birthdays},
        {o::kAnniversaryIcons, switches_.anniversaries},
    };
    for (const auto& [id, on] : boxes) {
        setControlChecked(control(id), on);
    }
}

bool CDisplayOptionsDlg::onCommand(int commandId)
{
    switch (commandId) {
    case o::kReminderIcons:
        // The check box commands flip only the local copy; the calendar gets it in apply.
        toggle(switches_.reminders);
        return true;
    case o::kBirthdayIcons:
        toggle(switches_.birthdays);
        return true;
    case o::kAnniversaryIcons:
        toggle(switches_.anniversaries);
        return true;
    case o::kSelectAll:
        selectAll(true);
        return true;
    case o::kUnselectAll:
        selectAll(false);
        return true;
    // OK applies without asking, even when nothing changed.
    case ids::kOk:
        apply();
        accept();
        return true;
    case ids::kHomeButton:
        // Home, unlike OK, goes through leaveAskingToSave with changed_; the edits are applied
        // only if that function runs the callback.
        leaveAskingToSave(*this, changed_, [this] {
            apply();
            accept();
        });
        return true;
    default:
        // Other commands, Cancel among them, go to CMainDialog.
        return CMainDialog::onCommand(commandId);
    }
}

void CDisplayOptionsDlg::toggle(bool& switchValue)
{
    switchValue = !switchValue;
    changed_ = true;
    showSwitches();
}

void CDisplayOptionsDlg::selectAll(bool selected)
{
    COwnerDrawListBox* list = holidayList();
    // changed_ is set whether or not any row's selection actually changed.
    for (int row = 0; row < list->count(); ++row) {
        list->item(row)->setSelected(selected);
    }
    changed_ = true;
}

void CDisplayOptionsDlg::apply()
{
    COwnerDrawListBox* list = holidayList();
    for (int row = 0; row < list->count(); ++row) {
        // Each row's value is its holiday's note ID; a row whose note the lookup no longer finds
        // is skipped.
        CReminder* note = context_.notes().lookup(static_cast<uint16_t>(list->itemValue(row)));
        if (note == nullptr) {
            continue;
        }
        // Only kHidden is touched: it is cleared for a selected row and set for an unselected one,
        // and the other kind bits are kept.
        note->kind = list->item(row)->isSelected() ? static_cast<uint16_t>(note->kind & ~CReminder::kHidden)
                                                   : static_cast<uint16_t>(note->kind | CReminder::kHidden);
    }
    // The notes are marked modified and the calendar refreshed on every apply, even when no row
    // changed.
    context_.markModified();
    calendar_.RefreshMonth();
    calendar_.setDisplaySwitches(switches_);
    CSettings& settings = context_.settings();
    // Each switch is stored in the settings as 1 or 0.
    settings.writeNumber(settings::kDisplayReminders, switches_.reminders ? 1 : 0);
    settings.writeNumber(settings::kDisplayAnniv, switches_.anniversaries ? 1 : 0);
    settings.writeNumber(settings::kDisplayBirth, switches_.birthdays ? 1 : 0);
}

// Each icon switch shows its icon at its right, in a square the box's height shrunk by a fifth
// on every side; the reminder icon is two thirds as wide.
void CDisplayOptionsDlg::paintEvent(QPaintEvent* event)
{
    CMainDialog::paintEvent(event);
    // While painting is suppressed, only the base paint runs and no icons are drawn.
    if (CScreens::paintSuppressed()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::pair<int, int> icons[] = {
        {o::kReminderIcons, kReminderIcon},
        {o::kBirthdayIcons, kBirthdayIcon},
        {o::kAnniversaryIcons, kAnniversaryIcon},
    };
    for (const auto& [id, picture] : icons) {
        const QWidget* box = control(id);
        // A switch without a control is skipped.
        if (box == nullptr) {
            continue;
        }
        const QRect boxRect = box->geometry();
        const int side = boxRect.height();
        // For example, a box 20 high gives an inset of 4 and a 12 by 12 square starting 5 pixels
        // right of the box's right edge. The reminder icon then loses 2 on each side and is 8
        // wide.
        const int inset = side / 5;
        QRectF square(boxRect.right() + 1 + inset, boxRect.top() + inset, side - 2 * inset, side - 2 * inset);
        if (picture == kReminderIcon) {
            square.adjust(square.width() / 6, 0, -square.width() / 6, 0);
        }
        Picture::play(painter, picture, square);
    }
}

COwnerDrawListBox* CDisplayOptionsDlg::holidayList() const
{
    return controlAs<COwnerDrawListBox>(o::kHolidayList);
}
