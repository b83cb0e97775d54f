/*
 * Builds each calendar screen over a CalendarModel's context and shows it, waiting until it is
 * exposed and has settled. It then puts the screen in a chosen state with simulated clicks and
 * typed text, and hands it with a name to the caller's callback. The month calendar is made first
 * and set as the main screen. Every other dialog takes it as parent and lives in its own block, so
 * that dialog is destroyed before the next one is built.
 */
#include "BuiltScreens.h"

#include "CCalendarDlg.h"
#include "CDisplay.h"
#include "CDisplayOptionsDlg.h"
#include "CMsgDlg.h"
#include "CMsgRepeatNoteDlg.h"
#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CRepeatNoteDlg.h"
#include "CScreens.h"
#include "CSharedFonts.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "NoteIds.h"
#include "PlannerText.h"
#include "RepeatNoteIds.h"
#include "ScreenTestApp.h"

#include <QListWidget>
#include <QTest>

namespace {

// Text id given both to CMsgDlg::titleFor and to plannerText for the save-changes question.
constexpr int kSaveChanges = 5293;

// EXPECT rather than ASSERT, so a window that is never exposed fails the test but is still handed
// on; the short wait lets queued paint and layout events run first.
void showAndSettle(CMainDialog& screen)
{
    screen.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTest::qWait(30);
}

void click(QWidget* widget)
{
    // ASSERT in a void helper returns from it, so a missing control fails the test and nothing is
    // clicked.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QTest::qWait(10);
}

// Fourteen numbered lines joined with newlines, with no newline after the last one.
QString longMessage()
{
    QStringList lines;
    for (int line = 1; line <= 14; ++line) {
        lines << QStringLiteral("%1. Two dozen cookies for the neighbours and the carol singers").arg(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

DisplaySize::DisplaySize(QSize size)
{
    // The size is set before the fonts are created, since they are made from the full-screen size
    // it gives.
    CDisplay::setSize(size);
    CSharedFonts::create(CDisplay::fullScreenSize());
}

DisplaySize::~DisplaySize()
{
    // Always back to 1024 x 768, whatever size was in force before this object was made.
    CDisplay::setSize(QSize(1024, 768));
    CSharedFonts::create(CDisplay::fullScreenSize());
}

void fillDecember2004(CalendarModel& data)
{
    const uint16_t ann = data.addPerson("Ann", "Lee", {12, 3, 1970});
    const uint16_t bob = data.addPerson("Bob", "Marsh", {12, 17, 1964});
    data.addPerson("Cleo", "Diaz", {12, 29, 1990});
    data.birthdayNote(ann, 7);
    data.birthdayNote(bob, 5);
    data.birthdayNote(3, 10);
    data.plainNote(9, {12, 1, 2004}, 0, "Choir practice");
    data.plainNote(5, {11, 15, 2004}, 3, "Pay the rent");
    // Six notes on 24 December make the crowded day.
    data.plainNote(0, {12, 24, 2004}, 0, "Bake cookies");
    data.plainNote(0, {12, 24, 2004}, 0, "Wrap presents");
    data.plainNote(0, {12, 24, 2004}, 0, "Call Grandma");
    data.plainNote(0, {12, 24, 2004}, 0, "Church at midnight");
    data.plainNote(0, {12, 24, 2004}, 0, "Stockings");
    data.plainNote(0, {12, 24, 2004}, 0, "Carrots for the reindeer");
    data.plainNote(0, {12, 25, 2004}, 0, "Christmas dinner with the whole family at Aunt Rosalind's farm!!");
    data.personHoliday(bob, "Christmas", 14);
}

void forEachBuiltScreen(CalendarModel& data, const std::function<void(const char* name, CMainDialog& screen)>& use)
{
    CCalendarDlg calendar(data.context);
    CScreens::setMainScreen(&calendar);
    showAndSettle(calendar);
    // Picks the 25th in the grid, then row 2 of its Details list, so the calendar is handed on
    // with a note picked.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.grid().DayRect(25).center());
    auto* list = calendar.controlAs<QListWidget>(ids::month::kDetailsList);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::qWait(20);
    use("month-calendar", calendar);
    {
        CDisplayOptionsDlg options(data.context, calendar);
        showAndSettle(options);
        use("display-options", options);
    }
    {
        // A note with no ids yet; remind is cleared so it starts without a reminder before Remind
        // me is clicked below.
        CReminder fresh(kNoId, kNoId, 12, 24, 2004, 0, 7, 0);
        fresh.remind = 0;
        CNoteDlg page(data.context, &calendar, fresh, false, {12, 24, 2004});
        showAndSettle(page);
        page.controlAs<CMyEdit>(ids::note::kSubject)->setText(QStringLiteral("Bake cookies"));
        page.controlAs<CMyEdit>(ids::note::kMessage)->setText(longMessage());
        click(page.control(ids::note::kRemindMe));
        use("note-page", page);
    }
    {
        // Adds a further note to data on each call, besides the one fillDecember2004 made.
        CReminder& choir = data.plainNote(9, {12, 1, 2004}, 0, "Choir practice with a long subject line");
        CNoteDlg page(data.context, &calendar, choir, true, {12, 8, 2004});
        showAndSettle(page);
        use("note-page-series", page);
    }
    {
        CReminder& rent = data.plainNote(5, {11, 15, 2004}, 3, "Pay the rent");
        CReminder copy = rent;
        // The dialog gets the stored note and a copy taken before it opens.
        CRepeatNoteDlg settings(data.context, &calendar, rent, copy, {11, 15, 2004});
        settings.setRepeatType(rent.repeatType());
        showAndSettle(settings);
        click(settings.control(ids::repeat::kStopDate));
        use("repeat-settings", settings);
    }
    {
        CMsgRepeatNoteDlg question(&calendar);
        showAndSettle(question);
        use("series-question", question);
    }
    {
        CMsgDlg saveChanges(&calendar, CMsgDlg::titleFor(kSaveChanges), plannerText(kSaveChanges),
                            MessageStyle::kYesNoCancel | MessageStyle::kIconQuestion, 0);
        showAndSettle(saveChanges);
        use("save-changes", saveChanges);
    }
    // Cleared while the calendar still exists; the calendar itself is destroyed when the function
    // returns.
    CScreens::setMainScreen(nullptr);
}
