#include "CArrowButton.h"
#include "CCalendarDlg.h"
#include "CDetailsLines.h"
#include "CMenus.h"
#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CNoteListBox.h"
#include "CRepeatNoteDlg.h"
#include "CScreens.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ControlIds.h"
#include "DateText.h"
#include "NoteIds.h"
#include "RepeatNoteIds.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace m = ids::month;

namespace {

class CalendarScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        shownMessages().clear();
    }

    void TearDown() override
    {
        screen.reset();
        CScreens::setMainScreen(nullptr);
    }

    // Opens the calendar on `day`, as if it were today, and waits until it takes clicks.
    CCalendarDlg& open(Date day)
    {
        fixedDay.moveTo(toJulian(day));
        screen = std::make_unique<CCalendarDlg>(data.context);
        CScreens::setMainScreen(screen.get());
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QTest::qWait(20);
        return *screen;
    }

    QWidget* control(int id) const { return screen->control(id); }

    void click(int id) { QTest::mouseClick(control(id), Qt::LeftButton, {}, control(id)->rect().center()); }

    void clickDay(int day)
    {
        QTest::mouseClick(screen.get(), Qt::LeftButton, {}, screen->grid().DayRect(day).center());
    }

    QString textOf(int id) const { return qobject_cast<QLabel*>(control(id))->text(); }

    CNoteListBox& list() const { return *screen->controlAs<CNoteListBox>(m::kDetailsList); }

    void clickRow(int row)
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(row)).center());
        QTest::qWait(10);
    }

    std::vector<std::pair<std::string, uint32_t>> listed() const
    {
        std::vector<std::pair<std::string, uint32_t>> rows;
        for (int row = 0; row < list().count(); ++row) {
            rows.emplace_back(list().item(row)->text().toStdString(), list().itemValue(row));
        }
        return rows;
    }

    FixedToday fixedDay;
    CalendarModel data;
    std::unique_ptr<CCalendarDlg> screen;
};

} // namespace

// At either end of January 1800 to December 2100 the arrows leading out are hidden and a click
// where they were changes nothing; one step back in shows them again.
TEST_F(CalendarScreenTest, NavigationStopsAtBothLimits)
{
    struct Case {
        Date today;
        int hiddenMonthArrow;
        int hiddenYearArrow;
        int stepIn;
        int monthAfter;
        int yearAfter;
    };
    const Case cases[] = {
        {{1, 15, 1800}, m::kPreviousMonth, m::kPreviousYear, m::kNextMonth, 2, 1800},
        {{12, 15, 2100}, m::kNextMonth, m::kNextYear, m::kPreviousMonth, 11, 2100},
    };
    for (const Case& c : cases) {
        CCalendarDlg& calendar = open(c.today);
        EXPECT_FALSE(control(c.hiddenMonthArrow)->isVisible());
        EXPECT_FALSE(control(c.hiddenYearArrow)->isVisible());
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, control(c.hiddenMonthArrow)->geometry().center());
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, control(c.hiddenYearArrow)->geometry().center());
        EXPECT_EQ(calendar.displayedMonth(), c.today.month);
        EXPECT_EQ(calendar.displayedYear(), c.today.year);

        click(c.stepIn);
        EXPECT_EQ(calendar.displayedMonth(), c.monthAfter);
        EXPECT_EQ(calendar.displayedYear(), c.yearAfter);
        EXPECT_TRUE(control(c.hiddenMonthArrow)->isVisible());
        EXPECT_FALSE(control(c.hiddenYearArrow)->isVisible());
        EXPECT_EQ(textOf(m::kYearTitle).toInt(), c.yearAfter);
        screen.reset();
    }
}

// The 31st selected and the next month February: February's last day is selected and framed.
TEST_F(CalendarScreenTest, The31stMovedToFebruarySelectsItsLastDay)
{
    for (const auto& [year, lastDay] : {std::pair{2004, 29}, std::pair{2003, 28}}) {
        CCalendarDlg& calendar = open({1, 31, year});
        EXPECT_EQ(calendar.SelectedDay(), 31);
        click(m::kNextMonth);
        EXPECT_EQ(calendar.displayedMonth(), 2);
        EXPECT_EQ(calendar.SelectedDay(), lastDay);
        EXPECT_EQ(calendar.grid().framedDay(), lastDay);
        EXPECT_EQ(textOf(m::kDetailsTitle), QString("Details for Feb. %1th").arg(lastDay));
        EXPECT_EQ(textOf(m::kMonthTitle), "FEBRUARY");
        screen.reset();
    }
}

// October 2022 (31 days from a Saturday) takes six rows, February 2015 (28 from a Sunday) four;
// a click in the middle of any block selects that day.
TEST_F(CalendarScreenTest, SixRowAndFourRowMonthsTakeClicksOnEveryDay)
{
    for (const auto& [first, rows] : {std::pair{Date{10, 1, 2022}, 6}, std::pair{Date{2, 1, 2015}, 4}}) {
        CCalendarDlg& calendar = open(first);
        EXPECT_EQ(calendar.grid().layout().weekRows(), rows);
        const int last = daysInMonth(first.month, first.year);
        for (int day = 1; day <= last; ++day) {
            clickDay(day);
            ASSERT_EQ(calendar.SelectedDay(), day);
        }
        EXPECT_EQ(calendar.grid().framedDay(), last);
        EXPECT_EQ(calendar.grid().DayAt(calendar.grid().DayRect(last).bottomRight() + QPoint(1, 1)), 0);
        screen.reset();
    }
}

// The Details list of a day with a holiday, notes and due reminders, by item value and order.
TEST_F(CalendarScreenTest, TheDetailsListHoldsHolidaysNotesAndDueReminders)
{
    const uint16_t ann = data.addPerson("Ann", "Lee", {3, 8, 1970});
    const uint16_t bob = data.addPerson("Bob", "Lee", {12, 26, 1964});
    const uint16_t dinner = data.plainNote(2, {12, 25, 2000}, 0, "Dinner at Mum's").id;
    const uint16_t tied = data.personHoliday(ann, "Christmas", 0).id;
    const uint16_t birthday = data.birthdayNote(bob, 3).id;

    open({12, 25, 2004});
    const std::vector<std::pair<std::string, uint32_t>> expected{
        {"Events", 0},
        {"Christmas", 0x0001FFFF},
        {"Christmas (Ann Lee)", 0x00010000u | tied},
        {"Dinner at Mum's", 0x00010000u | dinner},
        {"", 0},
        {"Reminders", 0},
        {"(" + shortDateText(12, 26, -1) + ") Bob Lee - 40th Birthday", 0x00020000u | birthday},
    };
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(textOf(m::kDetailsTitle), "Details for Dec. 25th");

    clickDay(27);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(textOf(m::kDetailsTitle), "Details for Dec. 27th");
}

// Picking a note shows its text; clicking a heading, the blank line or a holiday keeps the
// previous pick.
TEST_F(CalendarScreenTest, ClickingAHeadingKeepsThePreviousPick)
{
    const uint16_t bob = data.addPerson("Bob", "Lee", {12, 26, 1964});
    CReminder& dinner = data.plainNote(2, {12, 25, 2000}, 0, "Dinner");
    dinner.message = "Bring pie.";
    data.birthdayNote(bob, 3);

    CCalendarDlg& calendar = open({12, 25, 2004});
    ASSERT_EQ(list().item(2)->text(), "Dinner");
    clickRow(2);
    EXPECT_EQ(calendar.selectedListIndex(), 2);
    ASSERT_NE(calendar.details().selectedNote(), nullptr);
    EXPECT_EQ(calendar.details().selectedNote()->id, dinner.id);
    const auto* holder = calendar.controlAs<CMyEdit>(m::kDetailsText);
    EXPECT_TRUE(holder->text().startsWith("DECEMBER 25, 2004\n\nDinner\n\nBring pie."));

    for (const int row : {0, 1, 3, 4}) { // heading, holiday, blank line, heading
        clickRow(row);
        EXPECT_EQ(calendar.selectedListIndex(), 2) << row;
        EXPECT_EQ(list().currentRow(), 2) << row;
        EXPECT_TRUE(list().item(2)->isSelected()) << row;
        EXPECT_FALSE(list().item(row)->isSelected()) << row;
        EXPECT_EQ(calendar.details().selectedNote()->id, dinner.id) << row;
    }

    clickRow(5); // the birthday reminder
    EXPECT_EQ(calendar.details().selectedSection(), 2);
    EXPECT_TRUE(holder->text().startsWith("DECEMBER 26, 2004\n\nBob Lee - 40th Birthday"));
}

// PRINT leads to a part still to come: it says so in the program's message box.
TEST_F(CalendarScreenTest, ActivitiesStillToComeSaySo)
{
    data.plainNote(2, {12, 25, 2000}, 0, "Dinner");
    open({12, 25, 2004});
    clickRow(2);
    click(m::kPrint);
    ASSERT_EQ(shownMessages().size(), 1u);
    for (const MessageRequest& request : shownMessages()) {
        EXPECT_EQ(request.title, "Notice");
        EXPECT_EQ(request.text, "This part of Almanora is not available yet.");
    }
}

// ADD A NOTE and a double click on a day open a new note on that day, a click on the picked
// note opens that note; leaving the pages with Cancel leaves the notes as they were.
TEST_F(CalendarScreenTest, NotePageOpensFromTheCalendar)
{
    data.plainNote(2, {12, 25, 2000}, 0, "Dinner");
    const size_t notes = data.model.notes.size();
    CCalendarDlg& calendar = open({12, 25, 2004});
    int pages = 0;
    const auto expectPage = [&](const std::string& subject, Date opened) {
        QTimer::singleShot(0, [&, subject, opened] {
            auto* page = qobject_cast<CNoteDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->workingCopy().subject, subject);
            EXPECT_EQ(fromJulian(static_cast<int32_t>(page->workingCopy().startDate)).year,
                      subject.empty() ? opened.year : 2000);
            page->reject();
            ++pages;
        });
    };

    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.controlLayoutRect(m::kDetailsNote).center());
    EXPECT_EQ(pages, 0); // no note picked yet

    clickRow(2);
    expectPage("Dinner", {12, 25, 2004});
    QTest::mouseClick(control(m::kOpenNote), Qt::LeftButton, {},
                      control(m::kOpenNote)->mapFromParent(control(m::kDetailsNote)->geometry().center()));
    expectPage("", {12, 25, 2004});
    click(m::kAddNote);
    expectPage("", {12, 9, 2004});
    QTest::mouseDClick(&calendar, Qt::LeftButton, {}, calendar.grid().DayRect(9).center());
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(calendar.SelectedDay(), 9);
    EXPECT_EQ(data.model.notes.size(), notes);
    EXPECT_TRUE(shownMessages().empty());
}

// A weekly note added through the real screens (ADD A NOTE, the subject typed, Remind me with a
// day's notice, REPEAT NOTE set to weekly, Save) is among the events of every Wednesday of the month from its first one
// (and among the reminders of the day before each), and the data file on disk holds it when the calendar is back.
TEST_F(CalendarScreenTest, AWeeklyNoteAddedThroughTheScreens)
{
    const size_t notes = data.model.notes.size();
    CCalendarDlg& calendar = open({12, 1, 2004});
    clickDay(8);
    ASSERT_EQ(calendar.SelectedDay(), 8);
    const auto clickOn = [](QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::qWait(10);
    };
    bool saved = false;
    QTimer::singleShot(0, [&] {
        auto* page = waitForModal<CNoteDlg>();
        ASSERT_NE(page, nullptr);
        QTest::keyClicks(page->control(ids::note::kSubject), QStringLiteral("Choir practice"));
        clickOn(page->control(ids::note::kRemindMe));
        QTimer::singleShot(0, [&] {
            auto* settings = waitForModal<CRepeatNoteDlg>();
            ASSERT_NE(settings, nullptr);
            clickOn(settings->control(ids::repeat::kWeekly));
            clickOn(settings->control(ids::kOk));
        });
        clickOn(page->control(ids::note::kRepeatNote));
        for (int fewer = 0; fewer < 2; ++fewer) {
            clickOn(page->control(ids::note::kFewerDays)); // from the weekly most of 3 days to 1
        }
        clickOn(page->control(ids::kOk));
        saved = page->result() == QDialog::Accepted;
    });
    click(m::kAddNote);
    closeModals();
    ASSERT_TRUE(saved);
    ASSERT_EQ(data.model.notes.size(), notes + 1);

    for (int day = 1; day <= 31; ++day) {
        clickDay(day);
        std::set<int> sections;
        for (const auto& [text, value] : listed()) {
            if (text.find("Choir practice") != std::string::npos) {
                sections.insert(CDetailsLines::sectionOf(value));
            }
        }
        std::set<int> expected;
        if (day >= 8 && (day - 8) % 7 == 0) {
            expected.insert(CDetailsLines::kEventsSection);
        }
        if (day >= 7 && (day - 7) % 7 == 0) {
            expected.insert(CDetailsLines::kRemindersSection);
        }
        EXPECT_EQ(sections, expected) << day;
        const std::vector<CDayLine>& lines = calendar.grid().lists().day(day);
        const bool inBlock = std::any_of(lines.begin(), lines.end(),
                                         [](const CDayLine& line) { return line.text.contains("Choir practice"); });
        EXPECT_EQ(inBlock, expected.count(CDetailsLines::kEventsSection) == 1) << day;
    }

    const std::unique_ptr<CDataModel> onDisk = data.savedModel();
    ASSERT_EQ(onDisk->notes.size(), notes + 1);
    const CReminder* stored = nullptr;
    for (const auto& [id, note] : onDisk->notes.entries()) {
        stored = note->subject == "Choir practice" ? note.get() : stored;
    }
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->repeat, 9);
    EXPECT_EQ(stored->startDate, static_cast<uint32_t>(toJulian({12, 8, 2004})));
    EXPECT_EQ(stored->endDate, 0u);
}

// While a month arrow repeats, the months go by in the titles but the grid is not painted: its
// day lists are built once, after the release.
TEST_F(CalendarScreenTest, AHeldArrowRepaintsOnlyAfterItsRelease)
{
    CCalendarDlg& calendar = open({3, 10, 2004});
    QWidget* arrow = control(m::kNextMonth);
    QTest::mousePress(arrow, Qt::LeftButton, {}, arrow->rect().center());
    QTest::qWait(CArrowButton::kFirstRepeatDelay + 2 * CArrowButton::kDefaultRepeatInterval + 60);
    EXPECT_GE(calendar.displayedMonth(), 6);
    EXPECT_EQ(textOf(m::kMonthTitle), QString::fromStdString(monthName(calendar.displayedMonth(), false)).toUpper());
    EXPECT_TRUE(calendar.grid().listsStale());
    EXPECT_EQ(calendar.grid().framedDay(), CMonthGrid::kNoDay);

    QTest::mouseRelease(arrow, Qt::LeftButton, {}, arrow->rect().center());
    calendar.grab();
    EXPECT_FALSE(calendar.grid().listsStale());
    EXPECT_EQ(calendar.grid().framedDay(), 10);
}

// The tint follows the system date: on activation the new day is tinted, the old one not.
TEST_F(CalendarScreenTest, TodayFollowsTheSystemDate)
{
    CCalendarDlg& calendar = open({5, 12, 2004});
    const QRect twelfth = calendar.grid().DayRect(12);
    const QRect thirteenth = calendar.grid().DayRect(13);
    const QColor tint(CDayBlockPainter::kTodayTint);
    EXPECT_EQ(calendar.grab().toImage().pixelColor(twelfth.center() + QPoint(0, -4)), tint);

    fixedDay.moveTo(toJulian(5, 13, 2004));
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&calendar, &activation);
    const QImage after = calendar.grab().toImage();
    EXPECT_EQ(after.pixelColor(thirteenth.center() + QPoint(0, -4)), tint);
    EXPECT_NE(after.pixelColor(twelfth.center() + QPoint(0, -4)), tint);
}

// Moving on from a day with Details to a month whose day has none leaves no trace of the
// earlier lines where the list was: what is on the screen is what the screen paints afresh.
TEST_F(CalendarScreenTest, TheDetailsOfAnEarlierMonthDoNotStayOnTheScreen)
{
    data.plainNote(0, {12, 26, 2026}, 0, "Boxing Day lunch");
    data.plainNote(0, {1, 26, 2027}, 0, "Australia Day barbecue");
    CCalendarDlg& calendar = open({12, 26, 2026});
    ASSERT_TRUE(list().isVisible());
    click(m::kNextMonth);
    ASSERT_TRUE(list().isVisible());
    ASSERT_FALSE(list().findItems("Australia Day barbecue", Qt::MatchExactly).isEmpty());
    click(m::kNextMonth);
    QTest::qWait(50);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(textOf(m::kDetailsTitle), "Details for Feb. 26th");

    const QRect area = list().geometry();
    const QImage shown = calendar.screen()->grabWindow(calendar.winId()).toImage().copy(area);
    const QImage painted = calendar.grab(area).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
}

// ADD A NOTE starts a note that does not remind; asking for a reminder offers a week's notice.
TEST_F(CalendarScreenTest, ANewNoteDoesNotRemindUntilAsked)
{
    open({6, 10, 2005});
    const bool used =
        useModal<CNoteDlg>([&] { click(m::kAddNote); },
                           [](CNoteDlg& page) {
                               EXPECT_EQ(page.workingCopy().remind, 0);
                               EXPECT_EQ(page.noticeDays(), 7);
                               EXPECT_FALSE(page.control(ids::note::kDays)->isVisible());
                               QWidget* remindMe = page.control(ids::note::kRemindMe);
                               QTest::mouseClick(remindMe, Qt::LeftButton, {}, remindMe->rect().center());
                               EXPECT_TRUE(page.control(ids::note::kDays)->isVisible());
                               EXPECT_EQ(qobject_cast<QLabel*>(page.control(ids::note::kDays))->text(), "7");
                           });
    EXPECT_TRUE(used);
}

// A note changed through the Details list is picked again when the calendar is back, also when
// This Date Only split its series and the date now belongs to a new segment.
TEST_F(CalendarScreenTest, AnEditedNoteIsPickedAgain)
{
    const uint16_t dinner = data.plainNote(0, {6, 10, 2005}, 0, "Dinner").id;
    const uint16_t choir = data.plainNote(9, {6, 1, 2005}, 0, "Choir").id;
    CCalendarDlg& calendar = open({6, 8, 2005});
    const auto editPickedNote = [&](const QString& message, int storeButton) {
        useModal<CNoteDlg>(
            [&] {
                QTest::mouseClick(control(m::kOpenNote), Qt::LeftButton, {},
                                  control(m::kOpenNote)->mapFromParent(control(m::kDetailsNote)->geometry().center()));
            },
            [&](CNoteDlg& page) {
                page.controlAs<CMyEdit>(ids::note::kMessage)->setText(message);
                QWidget* store = page.control(storeButton);
                QTest::mouseClick(store, Qt::LeftButton, {}, store->rect().center());
            });
        closeModals();
    };

    ASSERT_EQ(list().item(1)->text(), "Choir");
    clickRow(1);
    editPickedNote("Bring music.", ids::note::kKeepThisDate);
    ASSERT_NE(calendar.details().selectedNote(), nullptr);
    EXPECT_NE(calendar.details().selectedNote()->id, choir);
    EXPECT_EQ(calendar.details().selectedNote()->seriesPrevId, choir);
    EXPECT_EQ(calendar.details().selectedNote()->message, "Bring music.");
    EXPECT_EQ(calendar.selectedListIndex(), 1);
    EXPECT_TRUE(list().item(1)->isSelected());

    clickDay(10);
    clickRow(1);
    editPickedNote("Bring pie.", ids::kOk);
    ASSERT_NE(calendar.details().selectedNote(), nullptr);
    EXPECT_EQ(calendar.details().selectedNote()->id, dinner);
    EXPECT_TRUE(calendar.controlAs<CMyEdit>(m::kDetailsText)->text().contains("Bring pie."));
}

// A Details line longer than two lines' room is drawn in its row's two lines, ended with an
// ellipsis, and never over the lines around it.
TEST_F(CalendarScreenTest, ALongDetailsLineStaysInItsRow)
{
    const std::string subject = "CHRISTMAS DINNER WITH THE WHOLE FAMILY AT AUNT ROSALIND'S FARM!!";
    ASSERT_EQ(subject.size(), 64u);
    data.plainNote(0, {12, 25, 2004}, 0, subject);
    data.plainNote(0, {12, 25, 2004}, 0, "Stockings");
    open({12, 25, 2004});
    bool longLineSeen = false;
    for (int row = 0; row < list().count(); ++row) {
        const QStringList lines = list().linesOf(row);
        const QRect rowRect = list().visualItemRect(list().item(row));
        const QFontMetrics metrics(CNoteListBox::isHeading(list().itemValue(row)) ? list().headingFont()
                                                                                  : list().font());
        EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), rowRect.height()) << row;
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), rowRect.width()) << row;
        }
        if (list().item(row)->text().toStdString() == subject) {
            longLineSeen = true;
            ASSERT_EQ(lines.size(), 2) << row;
            EXPECT_TRUE(QString::fromStdString(subject).startsWith(lines[0]));
            EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
        }
    }
    EXPECT_TRUE(longLineSeen);
}

// An open menu shows the general menu hint, a greyed item its own hint as an enabled one does,
// and no menu hint stays once the menu is closed.
TEST_F(CalendarScreenTest, MenuHintsFollowThePointer)
{
    CCalendarDlg& calendar = open({6, 10, 2005});
    QMenuBar* bar = calendar.menuBar();
    QAction* file = bar->actions().value(0);
    ASSERT_NE(file, nullptr);
    QMenu* menu = file->menu();
    ASSERT_NE(menu, nullptr);

    QTest::mouseMove(&calendar, QPoint(5, 300));
    menu->popup(calendar.mapToGlobal(QPoint(400, 300))); // away from the pointer
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_EQ(calendar.hintId(), 158);
    for (const int command : {ids::kMenuPrintSetup, ids::kMenuPrint}) {
        const QList<QAction*> actions = menu->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [command](QAction* action) { return CMenus::commandOf(action) == command; });
        ASSERT_NE(found, actions.end()) << command;
        QTest::mouseMove(menu, menu->actionGeometry(*found).center());
        EXPECT_EQ(calendar.hintId(), command) << (*found)->isEnabled();
    }
    menu->hide();
    QTest::qWait(10);
    for (const int menuHint : {158, ids::kMenuPrintSetup, ids::kMenuPrint}) {
        EXPECT_NE(calendar.hintId(), menuHint);
    }
}
