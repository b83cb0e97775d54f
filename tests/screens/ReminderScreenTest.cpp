// The reminder window over a small address book: what it shows for none, one and several due
// reminders, the dates and names it announces, "Don't Remind Me" and the window's two results.

#include "CDisplayRemindersDlg.h"
#include "CMenus.h"
#include "CScreens.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ControlIds.h"
#include "ReminderIds.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace r = ids::reminders;

namespace {

// Fixture for the reminder window; gtest builds a new one for each test, so every test starts from
// an empty CalendarModel in `data` and an empty record of message boxes.
class ReminderScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        // Reinstalled for every test because screenTestApp() installs the responder only when it
        // first creates the application, and a test may have set a different reply since then.
        answerMessages();
        shownMessages().clear();
    }
    // Rejects any modal still open, so that a test that failed inside a modal loop does not leave
    // the next one waiting.
    void TearDown() override { closeModals(); }

    // The window over today's due list, up on the screen.
    std::unique_ptr<CDisplayRemindersDlg> openWindow()
    {
        // Every test fixes today with FixedToday and adds its notes before calling this, and the
        // window is expected to show the reminders due on that day.
        auto window = std::make_unique<CDisplayRemindersDlg>(data.context);
        window->show();
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static QString labelText(const CDisplayRemindersDlg& window, int id)
    {
        // The id must name a QLabel; for any other widget qobject_cast gives null.
        return qobject_cast<QLabel*>(window.control(id))->text();
    }
    // Tests the control's own hidden flag with isHidden(), so the answer does not depend on
    // whether its parent is visible.
    static bool shown(const CDisplayRemindersDlg& window, int id) { return !window.control(id)->isHidden(); }
    static void click(CDisplayRemindersDlg& window, int id)
    {
        QWidget* button = window.control(id);
        // Clicks the middle of the control's own rectangle, so the press lands on the button
        // itself.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    static bool printMenuEnabled(const CDisplayRemindersDlg& window)
    {
        // Counts as enabled only when the menu bar has an action for the print command and the
        // first such action is enabled; no action at all counts as disabled.
        const QList<QAction*> print = CMenus::commandActions(*window.menuBar(), ids::kMenuPrint);
        return !print.isEmpty() && print.front()->isEnabled();
    }

    // A plain note on a day of 2004 that reminds with some days of notice and concerns people.
    CReminder& noteFor(Date day, const std::string& subject, const std::vector<uint16_t>& people)
    {
        // Returns the stored note by reference, so callers can still set fields such as `message`;
        // with an empty `people` list only the subject is shown, with no names in brackets.
        CReminder& note = data.plainNote(0, day, 3, subject);
        for (const uint16_t id : people) note.people.add(id);
        return note;
    }

    CalendarModel data;
};

} // namespace

TEST_F(ReminderScreen, NothingDueShowsTheLeafTheThreeLinesAndOnlyCardCalendarAndClose)
{
    // 10 August 2004 was a Tuesday, which is the weekday the leaf is expected to show.
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    const auto window = openWindow();
    ASSERT_TRUE(window->dueReminders().empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Almanora Reminder"));
    EXPECT_EQ(labelText(*window, r::kWeekday), QStringLiteral("Tuesday"));
    EXPECT_EQ(labelText(*window, r::kMonth), QStringLiteral("Aug"));
    EXPECT_EQ(labelText(*window, r::kDay), QStringLiteral("10"));
    EXPECT_EQ(window->shownText(), QStringLiteral("No\nreminders\ntoday"));
    EXPECT_EQ(window->pictureId(), CDisplayRemindersDlg::kNoRemindersPicture);
    for (const int hidden : {r::kPrint, r::kMoreReminders, r::kDontRemind, r::kPrevious, r::kNext})
        EXPECT_FALSE(shown(*window, hidden)) << hidden;
    for (const int kept : {r::kCardProgram, r::kGoToCalendar, ids::kCancel}) EXPECT_TRUE(shown(*window, kept)) << kept;
    EXPECT_FALSE(printMenuEnabled(*window));
}

TEST_F(ReminderScreen, ExactlyOneReminderHasNoArrowsAndNoMoreReminders)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    // Due two days after today, so the line reads "Aug 12th", with the ordinal suffix, rather than
    // "Today".
    noteFor({8, 12, 2004}, "Dentist", {});
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 1U);
    EXPECT_EQ(window->pictureId(), CDisplayRemindersDlg::kPicture);
    for (const int hidden : {r::kMoreReminders, r::kPrevious, r::kNext}) EXPECT_FALSE(shown(*window, hidden)) << hidden;
    EXPECT_TRUE(shown(*window, r::kPrint));
    EXPECT_TRUE(shown(*window, r::kDontRemind));
    EXPECT_TRUE(printMenuEnabled(*window));
    EXPECT_EQ(window->shownText(), QStringLiteral("Don't forget for Aug 12th\n\nDentist\n\n"));
    EXPECT_EQ(window->pictureKind(), CDisplayRemindersDlg::PictureKind::Other);
}

// The leaf says 30 December; the birthday is next year's, so is the age.
TEST_F(ReminderScreen, BirthdayInJanuarySeenInDecemberHasJanuarysDateAndNextYearsAge)
{
    // Ann was born 2 January 1960, so seen from 30 December 2004 the next birthday is 2 January
    // 2005 and her age is 2005 - 1960 = 45.
    const FixedToday fixedDay(toJulian(12, 30, 2004));
    const uint16_t ann = data.addPerson("Ann", "Lee", {1, 2, 1960});
    // remind = 1 keeps the reminder switched on, the same value the Don't Remind Me test expects
    // once the box is unchecked.
    data.birthdayNote(ann, 5).remind = 1;
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 1U);
    EXPECT_EQ(labelText(*window, r::kMonth), QStringLiteral("Dec"));
    EXPECT_EQ(labelText(*window, r::kDay), QStringLiteral("30"));
    EXPECT_EQ(window->shownText(), QStringLiteral("Don't forget for Jan 2nd\n\nAnn L. - 45th Birthday\n\n"));
    EXPECT_EQ(window->pictureKind(), CDisplayRemindersDlg::PictureKind::Birthday);
}

TEST_F(ReminderScreen, EventOfTodayIsAnnouncedForToday)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    // The note's message appears after the subject and a blank line; in the other tests it is
    // empty, so the shown text ends in "\n\n".
    noteFor({8, 10, 2004}, "Pick up the cake", {}).message = "From the baker on Main Street";
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 1U);
    EXPECT_EQ(window->shownText(),
              QStringLiteral("Don't forget for Today\n\nPick up the cake\n\nFrom the baker on Main Street"));
}

// Five people or more: four names and "..."; four are named in full.
TEST_F(ReminderScreen, ManyPeopleGiveFourNamesAndAnEllipsis)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    std::vector<uint16_t> six;
    // Every surname is "Lee", so each person shows as the first name followed by "L.", in the
    // order they were added.
    for (const char* first : {"Ann", "Bob", "Cleo", "Dan", "Eve", "Fay"})
        six.push_back(data.addPerson(first, "Lee", {5, 1, 1970}));
    // Six people: only the first four are named and "..." follows straight after "Dan L.".
    noteFor({8, 11, 2004}, "Picnic", six);
    // Exactly four people are all named, with no ellipsis.
    noteFor({8, 12, 2004}, "Lunch", {six[0], six[1], six[2], six[3]});
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 2U);
    EXPECT_EQ(window->shownText(),
              QStringLiteral("Don't forget for Aug 11th\n\nPicnic (Ann L., Bob L., Cleo L., Dan L....)\n\n"));
    click(*window, r::kNext);
    EXPECT_EQ(window->shownText(),
              QStringLiteral("Don't forget for Aug 12th\n\nLunch (Ann L., Bob L., Cleo L., Dan L.)\n\n"));
}

// The arrows step through the list in event order; each hides at its end, "MORE REMINDERS" stays.
TEST_F(ReminderScreen, ArrowsStepThroughTheRemindersInDateOrder)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    // Added out of date order on purpose: the window must sort the due list by event date, not by
    // the order the notes were made.
    noteFor({8, 13, 2004}, "Third", {});
    noteFor({8, 11, 2004}, "First", {});
    noteFor({8, 12, 2004}, "Second", {});
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 3U);
    // Looks only for the subject within the shown text, so the date line and the layout of the
    // text do not affect the check.
    const auto subjectShown = [&window](const char* subject) {
        return window->shownText().contains(QLatin1String(subject));
    };
    EXPECT_TRUE(subjectShown("First"));
    EXPECT_FALSE(shown(*window, r::kPrevious));
    EXPECT_TRUE(shown(*window, r::kNext));
    EXPECT_TRUE(shown(*window, r::kMoreReminders));
    click(*window, r::kNext);
    EXPECT_TRUE(subjectShown("Second"));
    EXPECT_TRUE(shown(*window, r::kPrevious));
    click(*window, r::kNext);
    EXPECT_TRUE(subjectShown("Third"));
    EXPECT_FALSE(shown(*window, r::kNext));
    click(*window, r::kPrevious);
    click(*window, r::kPrevious);
    EXPECT_TRUE(subjectShown("First"));
    EXPECT_FALSE(shown(*window, r::kPrevious));
    EXPECT_TRUE(shown(*window, r::kMoreReminders));
}

// Checking switches the reminder off, unchecking on again; stepping away and back keeps what
// the box says, and the data file written at the end holds the last choice.
TEST_F(ReminderScreen, DontRemindMeSwitchesTheReminderAndTheSavedFileHoldsIt)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    CReminder& first = noteFor({8, 11, 2004}, "Water the plants", {});
    // Keeps the id as well as the reference, because the saved copy is a separate model that can
    // only be searched by id.
    const uint16_t firstId = first.id;
    noteFor({8, 12, 2004}, "Call the plumber", {});
    int result = 0;
    // Built here and run with exec() through useModal, since the clicks have to happen inside the
    // window's modal loop.
    CDisplayRemindersDlg window(data.context);
    const bool used =
        useModal<CDisplayRemindersDlg>([&] { result = window.exec(); },
                                       [&](CDisplayRemindersDlg& shownWindow) {
                                           // Checked sets the note's remind to 0 straight away in
                                           // the live model; unchecking restores 1.
                                           auto* box = dynamic_cast<CheckMark*>(shownWindow.control(r::kDontRemind));
                                           EXPECT_EQ(box->check(), 0);
                                           click(shownWindow, r::kDontRemind);
                                           EXPECT_EQ(box->check(), 1);
                                           EXPECT_EQ(data.model.notes.lookup(firstId)->remind, 0);
                                           click(shownWindow, r::kDontRemind);
                                           EXPECT_EQ(data.model.notes.lookup(firstId)->remind, 1);
                                           // The third click leaves the first reminder switched
                                           // off; Next then shows the second reminder with its
                                           // own, unchecked box, and Previous shows the first one
                                           // checked again, so the box follows whichever reminder
                                           // is shown.
                                           click(shownWindow, r::kDontRemind);
                                           click(shownWindow, r::kNext);
                                           EXPECT_EQ(box->check(), 0);
                                           click(shownWindow, r::kPrevious);
                                           EXPECT_EQ(box->check(), 1);
                                           click(shownWindow, ids::kCancel);
                                       });
    ASSERT_TRUE(used);
    EXPECT_EQ(result, CDisplayRemindersDlg::kClosed);
    // Switching a reminder marks the data as modified, and the model written when the window
    // closes keeps remind = 0 for the first note.
    EXPECT_GT(data.modifiedCount, 0);
    const std::unique_ptr<CDataModel> saved = data.savedModel();
    ASSERT_NE(saved->notes.lookup(firstId), nullptr);
    EXPECT_EQ(saved->notes.lookup(firstId)->remind, 0);
}

// The calendar button and the planner menu command both end the window with kGoToCalendar; the
// close button and Escape end it with kClosed.
TEST_F(ReminderScreen, CalendarEndsWithOneAndEveryOtherWayWithTwo)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    noteFor({8, 12, 2004}, "Dentist", {});
    struct Case {
        const char* way;
        std::function<void(CDisplayRemindersDlg&)> end;
        int result;
    };
    const std::vector<Case> cases{
        {"calendar button", [](CDisplayRemindersDlg& w) { click(w, r::kGoToCalendar); },
         CDisplayRemindersDlg::kGoToCalendar},
        {"planner menu", [](CDisplayRemindersDlg& w) { w.sendCommand(ids::kMenuPlanner); },
         CDisplayRemindersDlg::kGoToCalendar},
        {"close button", [](CDisplayRemindersDlg& w) { click(w, ids::kCancel); }, CDisplayRemindersDlg::kClosed},
        {"Escape", [](CDisplayRemindersDlg& w) { QTest::keyClick(&w, Qt::Key_Escape); }, CDisplayRemindersDlg::kClosed},
    };
    for (const Case& way : cases) {
        int result = 0;
        // Each case gets a new window over the same model, so one ending does not affect the next.
        CDisplayRemindersDlg window(data.context);
        EXPECT_TRUE(useModal<CDisplayRemindersDlg>([&] { result = window.exec(); }, way.end)) << way.way;
        EXPECT_EQ(result, way.result) << way.way;
    }
    // None of the four endings switched a reminder, so the model must not have been written.
    EXPECT_EQ(data.saveCount, 0) << "nothing was switched, so nothing is written";
}

TEST_F(ReminderScreen, PrintAndCardProgramAreNotAvailableYet)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    noteFor({8, 12, 2004}, "Dentist", {});
    const auto window = openWindow();
    for (const int button : {r::kPrint, r::kCardProgram}) {
        // Cleared for each button, so the size check counts only the message that this click
        // produced.
        shownMessages().clear();
        click(*window, button);
        ASSERT_EQ(shownMessages().size(), 1U) << button;
        EXPECT_EQ(shownMessages().front().text, QStringLiteral("This part of Almanora is not available yet."));
    }
    // Both messages leave the reminder window open.
    EXPECT_TRUE(window->isVisible());
}

// A message longer than the text area: the down arrow shows and scrolls it, the up arrow comes.
TEST_F(ReminderScreen, LongMessageScrollsWithTheTextArrows)
{
    const FixedToday fixedDay(toJulian(8, 10, 2004));
    QString message;
    // Thirty lines, each ending in \r\n, are more than the text area can show at once.
    for (int line = 1; line <= 30; ++line) message += QStringLiteral("Line %1 of the directions\r\n").arg(line);
    noteFor({8, 12, 2004}, "Party at the lake", {}).message = message.toStdString();
    const auto window = openWindow();
    auto* text = qobject_cast<QLabel*>(window->control(r::kText));
    EXPECT_FALSE(shown(*window, r::kTextUp));
    ASSERT_TRUE(shown(*window, r::kTextDown));
    const QString firstLines = text->text();
    // Scrolling replaces the label's text, so text that differs from the first view shows that the
    // area moved down, and the up arrow then appears.
    click(*window, r::kTextDown);
    EXPECT_NE(text->text(), firstLines);
    EXPECT_TRUE(shown(*window, r::kTextUp));
}

TEST_F(ReminderScreen, PictureBehindTheTextFollowsTheKindOfReminder)
{
    // Seen from 20 December 2004, Bob's birthday on the 22nd comes first, the note on the 23rd
    // second and the holiday third; the picture has to change with each of them.
    const FixedToday fixedDay(toJulian(12, 20, 2004));
    const uint16_t bob = data.addPerson("Bob", "Marsh", {12, 22, 1964});
    data.birthdayNote(bob, 5);
    data.personHoliday(bob, "Christmas", 14);
    noteFor({12, 23, 2004}, "Wrap the presents", {});
    const auto window = openWindow();
    ASSERT_EQ(window->dueReminders().size(), 3U);
    EXPECT_EQ(window->pictureKind(), CDisplayRemindersDlg::PictureKind::Birthday);
    click(*window, r::kNext);
    EXPECT_EQ(window->pictureKind(), CDisplayRemindersDlg::PictureKind::Other);
    click(*window, r::kNext);
    EXPECT_EQ(window->pictureKind(), CDisplayRemindersDlg::PictureKind::Holiday);
}
