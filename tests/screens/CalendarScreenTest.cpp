#include "CArrowButton.h"
#include "CCalendarDlg.h"
#include "CDetailsLines.h"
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

// A weekly note added through the real screens (ADD A NOTE, the subject typed, REPEAT NOTE set
// to weekly, Save) is among the events of every Wednesday of the month from its first one (and
// among the reminders of the day before each), and the data file on disk holds it when the
// calendar is back.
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
        QTimer::singleShot(0, [&] {
            auto* settings = waitForModal<CRepeatNoteDlg>();
            ASSERT_NE(settings, nullptr);
            clickOn(settings->control(ids::repeat::kWeekly));
            clickOn(settings->control(ids::kOk));
        });
        clickOn(page->control(ids::note::kRepeatNote));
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
