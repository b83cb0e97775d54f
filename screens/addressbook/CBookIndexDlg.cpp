/*
 * Runs the address book's index screen: a CBookIndex holds the selected tab, its pages and the
 * scroll offset, and this dialog draws those pages on a ruled page and turns tabs, arrows, clicks
 * and the ADD buttons into calls on it. onInitDialog lays out the controls, builds the ruled page
 * from the entry area, sizes the font and columns from it, then loads the index and selects the
 * first tab with pages. A line click or an ADD button opens the page editor modally, and
 * afterEditor reloads the index, picks the tab to show, refreshes the calendar and saves. The
 * closing_ flag, set when the screen is asked to close, makes afterEditor skip that refresh.
 */
#include "CBookIndexDlg.h"

#include "BookIds.h"
#include "BookTabs.h"
#include "BookTemplates.h"
#include "CAddressBookPages.h"
#include "CArrowButton.h"
#include "CCommandTable.h"
#include "CDataModel.h"
#include "CMetaButton.h"
#include "CPlannerContext.h"
#include "CScreens.h"
#include "CSharedFonts.h"
#include "CStateButton.h"
#include "ControlIds.h"
#include "MenuCommands.h"
#include "MessageBox.h"
#include "PageText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <utility>

namespace b = ids::book;
namespace x = ids::book::index;

namespace {

// Given to setHints in onInitDialog; the up and down arrows share one hint.
constexpr std::array kHints{
    ControlHint{x::kUp, 4020},        ControlHint{x::kDown, 4020},  ControlHint{x::kAddIndividual, 4032},
    ControlHint{x::kAddFamily, 4033}, ControlHint{x::kPrint, 4030}, ControlHint{ids::kOk, 4022},
};
// Set on every tab button in setupControls.
constexpr int kTabHint = 4148;
// Shown by mouseMoveEvent while the pointer is over the ruled area.
constexpr int kEntryAreaHint = 4149;

// The widest phone number the phone column is made for.
constexpr const char* kWidestPhone = "000-555-010-0199 ext. 0000";
// The character count of kWidestPhone; measureColumns divides the string's measured width by it to
// get an average character width, so it must change with the string.
constexpr int kWidestPhoneCharacters = 26;

} // namespace

// Mouse tracking lets mouseMoveEvent run with no button held, which the entry-area hint needs.
CBookIndexDlg::CBookIndexDlg(CPlannerContext& context, CMainDialog* parent, std::function<void()> refreshCalendar)
    : CMainDialog(&bookIndexTemplate(), parent, true, &context), context_(context),
      refreshCalendar_(std::move(refreshCalendar))
{
    setPictureId(kPicture);
    setHelpIndex(3);
    setMouseTracking(true);
}

void CBookIndexDlg::onInitDialog()
{
    // The wait cursor covers the whole setup and is restored before focus is taken.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The steps below depend on their order: the entry area's geometry is read only after
    // layoutControls, the font needs the page's line height, measureColumns measures with that
    // font, and the index must be loaded before a tab can be chosen.
    CMainDialog::onInitDialog();
    setHints(kHints);
    setupStandardButtons(true);
    setupControls();
    layoutControls(true);
    const QRect area = control(x::kEntryArea)->geometry();
    // The line height is the area's height over fifteen lines, e.g. a 300-pixel area gives
    // 20-pixel lines and, below, a 10-pixel font.
    page_ = CRuledPage(area, control(x::kMargin)->geometry(), area.height() / CBookIndex::kLinesPerPage);
    entryFont_ = CSharedFonts::textOfPixels(page_.lineHeight() / 2);
    measureColumns();
    index_.load(context_.model().households);
    // Opens on the first tab that has pages, or tab 0 for an empty book.
    selectTab(index_.firstTabWithPages());
    setMenuCommandEnabled(*this, ids::kMenuPrint, true);
    setMenuCommandEnabled(*this, ids::kMenuPrintSetup, false);
    setMenuCommandEnabled(*this, ids::kMenuAddressBook, false);
    QApplication::restoreOverrideCursor();
    setFocus();
}

void CBookIndexDlg::setupControls()
{
    const QFont& buttons = CSharedFonts::font(CSharedFonts::kStandardButtons);
    for (int tab = b::kFirstTab; tab <= b::kLastTab; ++tab) {
        // Each tab button gets the same up and down pictures, hint and font.
        auto* button = controlAs<CMetaButton>(tab);
        button->setPictures(10069, 10068);
        button->setHintId(kTabHint);
        button->setFont(buttons);
    }
    control(x::kTitle)->setFont(CSharedFonts::font(CSharedFonts::kTitle));
    // Each row is a button id and then its up and down pictures.
    const std::array<std::array<int, 3>, 3> faces{
        {{x::kAddIndividual, 10115, 10093}, {x::kAddFamily, 10114, 10092}, {x::kPrint, 10073, 10022}}};
    for (const auto& [id, up, down] : faces) {
        controlAs<CMetaButton>(id)->setPictures(up, down);
    }
    for (const int id : {x::kAddIndividual, x::kAddFamily, x::kPrint, ids::kOk}) {
        control(id)->setFont(buttons);
    }
    controlAs<CArrowButton>(x::kUp)->setDirection(CArrowButton::Up);
    controlAs<CArrowButton>(x::kDown)->setDirection(CArrowButton::Down);
}

// The phone column is the right end of the area, as wide as the widest phone number; the address
// starts two characters in and stops one character short of the phone column.
void CBookIndexDlg::measureColumns()
{
    // With an area whose left edge is 0 and width is 600 and a 260-pixel phone text, a character
    // is 10 pixels: the phone column starts at right() - 260 = 339, the name column is 340 wide,
    // and the address runs from 20 for 339 - 10 - 20 = 309 pixels.
    const QRect area = page_.area();
    const int phoneWidth = QFontMetrics(entryFont_).horizontalAdvance(QString::fromLatin1(kWidestPhone));
    const int character = phoneWidth / kWidestPhoneCharacters;
    phoneColumn_ = QRect(area.right() - phoneWidth, area.top(), phoneWidth, area.height());
    nameColumn_ = QRect(area.left(), area.top(), area.width() - phoneWidth, area.height());
    addressColumn_ = QRect(area.left() + 2 * character, area.top(),
                           phoneColumn_.left() - character - (area.left() + 2 * character), area.height());
}

// --- Tabs and arrows ------------------------------------------------------------------------------

void CBookIndexDlg::latchTab(int tab, bool latched)
{
    // A tab with no button under that id is left alone.
    if (auto* button = controlAs<CStateButton>(b::kFirstTab + tab)) {
        button->setLatched(latched);
        button->update();
    }
}

void CBookIndexDlg::selectTab(int tab)
{
    // The old tab must be unlatched before index_ changes, since afterwards selectedTab() reports
    // the new one.
    latchTab(index_.selectedTab(), false);
    index_.selectTab(tab);
    latchTab(tab, true);
    // Selecting a tab puts the offset back to 0, so both arrows may change; only the ruled area is
    // repainted.
    updateArrows();
    update(page_.area());
}

void CBookIndexDlg::updateArrows()
{
    // With 20 pages at offset 0 the up arrow is hidden and the down arrow shown; after one scroll
    // down the offset is 15 and the two swap.
    control(x::kUp)->setVisible(index_.upArrowShown());
    control(x::kDown)->setVisible(index_.downArrowShown());
}

// --- Painting -------------------------------------------------------------------------------------

QString CBookIndexDlg::lineName(const CFamily& page) const
{
    const QFontMetrics metrics(entryFont_);
    const QString longForm = QString::fromStdString(pageDisplayName(page, true));
    // A page that is not a real family always shows its long form; a family falls back to the
    // short form only when the long one is wider than the name column.
    if (!page.isRealFamily() || metrics.horizontalAdvance(longForm) <= nameColumn_.width()) return longForm;
    return QString::fromStdString(pageDisplayName(page, false));
}

void CBookIndexDlg::paintEvent(QPaintEvent* event)
{
    // Nothing is drawn while painting is suppressed or the program is quitting.
    if (CScreens::paintSuppressed() || CScreens::quitRequested()) return;
    CMainDialog::paintEvent(event);
    QPainter painter(this);
    page_.paintRules(painter);
    painter.setFont(entryFont_);
    painter.setPen(Qt::black);
    for (int line = 0; line < CBookIndex::kLinesPerPage; ++line) {
        // Lines past the end of the tab's pages get kNoId, and only pages the lookup finds are
        // drawn.
        const uint16_t pageId = index_.pageOnLine(line);
        if (const CFamily* page = context_.model().households.lookup(pageId)) {
            paintLine(painter, line, *page);
        }
    }
}

// The name on the line's upper half, the address half a line lower, the phone at the right; a
// text too wide for its column ends in an ellipsis rather than running into the next one.
void CBookIndexDlg::paintLine(QPainter& painter, int line, const CFamily& page)
{
    const QRect rect = page_.lineRect(line);
    const QFontMetrics metrics(entryFont_);
    // With an odd line height such as 21 the name gets 10 pixels and the address the other 11; the
    // phone spans the whole line, centred vertically.
    const int half = rect.height() / 2;
    const QRect name(nameColumn_.left(), rect.top(), nameColumn_.width(), half);
    const QRect address(addressColumn_.left(), rect.top() + half, addressColumn_.width(), rect.height() - half);
    const QRect phone(phoneColumn_.left(), rect.top(), phoneColumn_.width(), rect.height());
    // Each text is cut to its box's width with a trailing ellipsis before drawing, so it never
    // spills into the neighbouring column.
    const auto draw = [&](const QRect& box, const QString& text, Qt::Alignment alignment) {
        painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, box.width()));
    };
    draw(name, lineName(page), Qt::AlignLeft);
    draw(address, QString::fromStdString(oneLineAddress(page.address)), Qt::AlignLeft);
    draw(phone, QString::fromStdString(phoneColumnText(page.address.phone)), Qt::AlignRight);
}

// --- Pointer --------------------------------------------------------------------------------------

void CBookIndexDlg::mouseMoveEvent(QMouseEvent* event)
{
    CMainDialog::mouseMoveEvent(event);
    // Outside the ruled area the base class's hint handling stands.
    if (page_.area().contains(event->position().toPoint())) setHint(kEntryAreaHint);
}

void CBookIndexDlg::mouseReleaseEvent(QMouseEvent* event)
{
    CMainDialog::mouseReleaseEvent(event);
    // Any line outside 0-14 makes pageOnLine return kNoId, so a click that does not fall on a
    // listed page opens nothing.
    if (event->button() == Qt::LeftButton) openLine(page_.lineAt(event->position().toPoint()));
}

void CBookIndexDlg::openLine(int line)
{
    CFamily* page = context_.model().households.lookup(index_.pageOnLine(line));
    if (page == nullptr) return;
    // A page that is not a real family opens on its first real member; nothing opens when that
    // member cannot be found. A real family opens with no person.
    CPerson* person = page->isRealFamily() ? nullptr : context_.model().people.lookup(page->firstRealMemberId());
    if (!page->isRealFamily() && person == nullptr) return;
    openPage(CBookEditDlg::Mode::Existing, *page, person);
}

// --- The page editor ------------------------------------------------------------------------------

void CBookIndexDlg::addIndividual()
{
    // Nothing opens when no person was made; otherwise the editor opens on the new person's own
    // page, found through its familyId.
    CPerson* person = CAddressBookPages(context_.model()).addIndividual();
    if (person == nullptr) return;
    openPage(CBookEditDlg::Mode::NewIndividual, *context_.model().households.lookup(person->familyId), person);
}

void CBookIndexDlg::addFamily()
{
    CFamily* family = CAddressBookPages(context_.model()).addFamily();
    if (family == nullptr) return;
    openPage(CBookEditDlg::Mode::NewFamily, *family, nullptr);
}

void CBookIndexDlg::openPage(CBookEditDlg::Mode mode, CFamily& page, CPerson* person)
{
    // The editor runs modally here; afterEditor handles its result once it returns.
    unsetCursor();
    CBookEditDlg editor(context_, this, mode, page, person);
    const int result = editor.exec();
    afterEditor(editor, mode, result);
}

void CBookIndexDlg::afterEditor(const CBookEditDlg& editor, CBookEditDlg::Mode mode, int result)
{
    CDataModel& model = context_.model();
    // When the screen is closing while the editor was open, the only step left is removing a new
    // family that was not accepted; the index, calendar and save are not touched.
    if (closing_) {
        if (mode == CBookEditDlg::Mode::NewFamily && model.households.lookup(editor.pageId()) != nullptr &&
            result != QDialog::Accepted) {
            CAddressBookPages(model).removePage(editor.pageId());
        }
        return;
    }
    // The old tab is unlatched before load because load keeps the tab but resets the offset, and
    // the editor's choice may then move to another tab.
    latchTab(index_.selectedTab(), false);
    index_.load(model.households);
    // A tab chosen in the editor wins; otherwise an accepted page is shown on the first line of
    // its tab, and a cancelled edit leaves the tab as it was, scrolled back to the top.
    if (editor.chosenTab() >= 0) {
        index_.selectTab(editor.chosenTab());
    } else if (result == QDialog::Accepted) {
        index_.showPageFirst(editor.pageId());
    }
    latchTab(index_.selectedTab(), true);
    updateArrows();
    update();
    // The calendar is refreshed and a save made after every return from the editor, whether the
    // edit was accepted or cancelled.
    if (refreshCalendar_) refreshCalendar_();
    context_.saveIfModified();
}

// --- Commands -------------------------------------------------------------------------------------

void CBookIndexDlg::requestClose(int reason)
{
    // Set before the base class acts, so an editor returning during the close finds the flag set.
    closing_ = true;
    CMainDialog::requestClose(reason);
}

bool CBookIndexDlg::onCommand(int commandId)
{
    // Tab buttons use consecutive ids, e.g. kFirstTab + 3 selects tab 3.
    if (commandId >= b::kFirstTab && commandId <= b::kLastTab) {
        selectTab(commandId - b::kFirstTab);
        return true;
    }
    switch (commandId) {
    // The two scroll cases break to the shared repaint and arrow update below; every other case
    // returns on its own.
    case x::kUp:
        index_.scrollUp();
        break;
    case x::kDown:
        index_.scrollDown();
        break;
    case x::kAddIndividual:
        addIndividual();
        return true;
    case x::kAddFamily:
        addFamily();
        return true;
    case x::kPrint:
        CCommandTable::showNotAvailable(*this, MessageStyle::kOk | MessageStyle::kIconInformation);
        return true;
    case ids::kOk:
    case ids::kCancel:
        // closing_ is set and the data saved before the screen is accepted or rejected.
        closing_ = true;
        context_.saveIfModified();
        if (commandId == ids::kOk) {
            accept();
        } else {
            reject();
        }
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
    update(page_.area());
    updateArrows();
    return true;
}
