#include "CCalendarDlg.h"
#include "CMenus.h"
#include "CMsgDlg.h"
#include "CMsgRepeatNoteDlg.h"
#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CRepeatNoteDlg.h"
#include "CScreens.h"
#include "CSeriesChain.h"
#include "CalendarModel.h"
#include "ControlIds.h"
#include "NoteIds.h"
#include "RepeatNoteIds.h"
#include "ScreenTestApp.h"
#include "settings/CSettings.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace n = ids::note;

namespace {

class NoteDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        shownMessages().clear();
    }

    void TearDown() override
    {
        page.reset();
        calendar.reset();
        CScreens::setMainScreen(nullptr);
        CScreens::setQuitRequested(false);
        CScreens::setPaintSuppressed(false);
        answerMessages();
    }

    // The message boxes press these buttons in turn (then OK), each remembered as shown.
    static void answer(std::deque<int> buttons)
    {
        setMessageResponder([buttons](const MessageRequest& request) mutable {
            shownMessages().push_back(request);
            const int button = buttons.empty() ? MessageResult::kOk : buttons.front();
            if (!buttons.empty()) {
                buttons.pop_front();
            }
            return MessageReply{button, false};
        });
    }

    // Opens a stored note on one of its dates.
    CNoteDlg& openStored(CReminder& record, const Date& opened)
    {
        page = std::make_unique<CNoteDlg>(data.context, nullptr, record, true, opened);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return *page;
    }

    // The page opened over the month calendar as main screen, so that a quit passes through it.
    CNoteDlg& addNoteOverCalendar(const Date& opened)
    {
        calendar = std::make_unique<CCalendarDlg>(data.context);
        CScreens::setMainScreen(calendar.get());
        fresh = std::make_unique<CReminder>(kNoId, kNoId, opened.month, opened.day, opened.year, 0, 1, 0);
        page = std::make_unique<CNoteDlg>(data.context, calendar.get(), *fresh, false, opened);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return *page;
    }

    void setSubject(const QString& subject) { page->controlAs<CMyEdit>(n::kSubject)->setText(subject); }

    // The segments of the note's series as the saved data file holds them, first to last.
    std::vector<CReminder> savedSeries(const std::string& anySubject) const
    {
        const std::unique_ptr<CDataModel> saved = data.savedModel();
        std::vector<CReminder> series;
        for (const auto& [id, note] : saved->notes.entries()) {
            if (note->subject == anySubject) {
                for (const CReminder* segment : CSeriesChain(saved->notes).segments(*note)) {
                    series.push_back(*segment);
                }
                break;
            }
        }
        return series;
    }

    // ADD A NOTE on `opened`: a fresh record the test owns until stored.
    CNoteDlg& addNote(const Date& opened, int noticeDays)
    {
        fresh = std::make_unique<CReminder>(kNoId, kNoId, opened.month, opened.day, opened.year, 0,
                                            static_cast<uint16_t>(noticeDays), 0);
        fresh->remind = 1;
        page = std::make_unique<CNoteDlg>(data.context, nullptr, *fresh, false, opened);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return *page;
    }

    void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::qWait(10);
    }

    CalendarModel data;
    std::unique_ptr<CCalendarDlg> calendar;
    std::unique_ptr<CReminder> fresh;
    std::unique_ptr<CNoteDlg> page;
};

uint32_t day(int month, int dayOfMonth, int year)
{
    return static_cast<uint32_t>(toJulian({month, dayOfMonth, year}));
}

bool menuCommandEnabled(CMainDialog& screen, int commandId)
{
    for (QAction* title : screen.menuBar()->actions()) {
        for (QAction* item : title->menu() != nullptr ? title->menu()->actions() : QList<QAction*>{}) {
            if (CMenus::commandOf(item) == commandId) {
                return item->isEnabled();
            }
        }
    }
    ADD_FAILURE() << "no menu command " << commandId;
    return false;
}

TEST(NoteNoticeTest, MaximaByRepeatType)
{
    const std::pair<RepeatType, int> cases[] = {
        {RepeatType::Once, 30},         {RepeatType::YearlyOnDate, 30},   {RepeatType::YearlyLastWeekday, 30},
        {RepeatType::MonthlyOnDay, 14}, {RepeatType::MonthlyLastDay, 14}, {RepeatType::Weekly, 3},
        {RepeatType::EveryOtherWeek, 7}};
    for (const auto& [type, maximum] : cases) {
        EXPECT_EQ(CNoteDlg::noticeMaximum(type), maximum) << static_cast<int>(type);
    }
}

// Choosing weekly in REPEAT NOTE lowers 5 days of notice to 3, and the arrow stops there.
TEST_F(NoteDlgTest, WeeklyLowersTheNoticeToItsMaximum)
{
    CNoteDlg& note = addNote({1, 12, 2005}, 5);
    EXPECT_EQ(note.noticeDays(), 5);
    const bool chosen = useModal<CRepeatNoteDlg>([&] { click(note.control(n::kRepeatNote)); },
                                                 [&](CRepeatNoteDlg& settings) {
                                                     click(settings.control(ids::repeat::kWeekly));
                                                     click(settings.control(ids::kOk));
                                                 });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(note.workingCopy().repeat, 9);
    EXPECT_EQ(note.noticeDays(), 3);
    click(note.control(n::kMoreDays));
    EXPECT_EQ(note.noticeDays(), 3);
    click(note.control(n::kFewerDays));
    EXPECT_EQ(note.noticeDays(), 2);
}

// Save stores a new note under a new ID; an empty subject stores nothing.
TEST_F(NoteDlgTest, SaveStoresTheNewNote)
{
    const size_t before = data.model.notes.size();
    CNoteDlg& note = addNote({1, 12, 2005}, 2);
    click(note.control(ids::kOk));
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages().back().stringId, 5211);
    EXPECT_EQ(data.model.notes.size(), before);
    note.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Choir practice"));
    click(note.control(ids::kOk));
    EXPECT_FALSE(note.isVisible());
    EXPECT_EQ(note.result(), QDialog::Accepted);
    ASSERT_EQ(data.model.notes.size(), before + 1);
    bool found = false;
    for (const auto& [id, stored] : data.model.notes.entries()) {
        found = found || (stored->subject == "Choir practice" && stored->noticeDays == 2 && stored->remind == 1);
    }
    EXPECT_TRUE(found);
}

// Cancel after ADD A NOTE leaves the list as it was.
TEST_F(NoteDlgTest, CancelLeavesTheListUnchanged)
{
    const size_t before = data.model.notes.size();
    CNoteDlg& note = addNote({1, 12, 2005}, 2);
    note.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Lunch"));
    click(note.control(ids::kCancel));
    EXPECT_EQ(note.result(), QDialog::Rejected);
    EXPECT_EQ(data.model.notes.size(), before);
}

// A new note about a birthday or an anniversary asks 5423 first, offering "Don't ask me
// anymore"; Yes stores it, and ticking the box as well switches the question off for good.
TEST_F(NoteDlgTest, BirthdayQuestion)
{
    answerMessages({MessageResult::kYes, false});
    for (const char* subject : {"Ann's bDaY party", "Wedding anniversary", "BIRTHDAY cake"}) {
        shownMessages().clear();
        CNoteDlg& note = addNote({1, 12, 2005}, 2);
        note.controlAs<CMyEdit>(n::kSubject)->setText(QString::fromUtf8(subject));
        click(note.control(ids::kOk));
        ASSERT_EQ(shownMessages().size(), 1u) << subject;
        EXPECT_EQ(shownMessages().front().stringId, 5423);
        EXPECT_TRUE(shownMessages().front().checkBoxShown);
        EXPECT_EQ(note.result(), QDialog::Accepted) << subject;
    }
    answerMessages({MessageResult::kYes, true});
    CNoteDlg& ticked = addNote({1, 12, 2005}, 2);
    ticked.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Anniversary dinner"));
    click(ticked.control(ids::kOk));
    EXPECT_EQ(ticked.result(), QDialog::Accepted);
    EXPECT_EQ(data.settings.readNumber(settings::kQueryBdayAnniv), 0);
    shownMessages().clear();
    CNoteDlg& quiet = addNote({1, 12, 2005}, 2);
    quiet.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Birthday cake"));
    click(quiet.control(ids::kOk));
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(quiet.result(), QDialog::Accepted);
    answerMessages();
}

// This Date Only on the third week of a weekly note leaves weeks 1-2, week 3 with the new subject
// and weeks 4 onward, linked in that order, and the data file on disk holds them when the page
// has closed.
TEST_F(NoteDlgTest, ThisDateOnlySplitsTheSeriesAndSavesIt)
{
    CReminder& weekly = data.plainNote(9, {1, 5, 2005}, 0, "Choir");
    CNoteDlg& note = openStored(weekly, {1, 19, 2005});
    EXPECT_FALSE(note.control(ids::kOk)->isVisible());
    setSubject(QStringLiteral("Choir at eight"));
    click(note.control(n::kKeepThisDate));
    EXPECT_EQ(note.result(), QDialog::Accepted);
    EXPECT_EQ(data.saveCount, 1);
    const std::vector<CReminder> series = savedSeries("Choir at eight");
    ASSERT_EQ(series.size(), 3u);
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {day(1, 5, 2005), day(1, 12, 2005)}, {day(1, 19, 2005), day(1, 19, 2005)}, {day(1, 26, 2005), 0}};
    for (size_t i = 0; i < series.size(); ++i) {
        EXPECT_EQ(series[i].startDate, ranges[i].first) << i;
        EXPECT_EQ(series[i].endDate, ranges[i].second) << i;
        EXPECT_EQ(series[i].subject, i == 1 ? "Choir at eight" : "Choir") << i;
    }
    EXPECT_EQ(series[0].id, weekly.id);
}

// The home button with a changed repeating note asks 5293, then the series question: Today
// Only and This Date Forward store as the page's keep buttons do, Ignore Changes leaves without
// storing, and Cancel stays on the page.
TEST_F(NoteDlgTest, HomeButtonAsksTheSeriesQuestion)
{
    struct Case {
        int button;
        std::vector<bool> changed; // the saved series afterwards, first to last: new subject or not
        bool pageStays;
    };
    const Case cases[] = {
        {CMsgRepeatNoteDlg::kTodayOnly, {false, true, false}, false},
        {CMsgRepeatNoteDlg::kThisDateForward, {false, true}, false},
        {CMsgRepeatNoteDlg::kIgnoreChangesButton, {false}, false},
        {CMsgRepeatNoteDlg::kCancel, {false}, true},
    };
    for (const Case& test : cases) {
        const std::string subject = "Choir " + std::to_string(test.button);
        CReminder& weekly = data.plainNote(9, {1, 5, 2005}, 0, subject);
        data.dataFile.setDirty();
        data.dataFile.saveIfDirty();
        answer({MessageResult::kYes});
        CNoteDlg& note = openStored(weekly, {1, 19, 2005});
        setSubject(QString::fromStdString(subject + " at eight"));
        QTimer::singleShot(0, [&] {
            auto* question = waitForModal<CMsgRepeatNoteDlg>();
            ASSERT_NE(question, nullptr);
            click(question->control(test.button));
        });
        click(note.control(ids::kHomeButton));
        closeModals();
        EXPECT_EQ(note.isVisible(), test.pageStays) << test.button;
        std::vector<bool> changed;
        for (const CReminder& segment : savedSeries(subject)) {
            changed.push_back(segment.subject != subject);
        }
        EXPECT_EQ(changed, test.changed) << test.button;
        page.reset();
    }
}

// Each delete button asks 5279 first; No keeps the note, Yes deletes and the data file follows.
TEST_F(NoteDlgTest, DeleteButtonsAskFirstAndSave)
{
    struct Case {
        int button;
        std::vector<std::pair<uint32_t, uint32_t>> left; // the saved series afterwards
    };
    const Case cases[] = {
        {n::kDeleteForward, {{day(1, 5, 2005), day(1, 12, 2005)}}},
        {n::kDeleteAll, {}},
    };
    for (const Case& test : cases) {
        const std::string subject = "Choir " + std::to_string(test.button);
        CReminder& weekly = data.plainNote(9, {1, 5, 2005}, 0, subject);
        const uint16_t id = weekly.id;
        answer({MessageResult::kNo});
        CNoteDlg& kept = openStored(weekly, {1, 19, 2005});
        click(kept.control(test.button));
        EXPECT_TRUE(kept.isVisible());
        EXPECT_NE(data.model.notes.lookup(id), nullptr);

        shownMessages().clear();
        answer({MessageResult::kYes});
        click(kept.control(test.button));
        ASSERT_EQ(shownMessages().size(), 1u);
        EXPECT_EQ(shownMessages().front().stringId, 5279);
        EXPECT_EQ(kept.result(), QDialog::Rejected);
        std::vector<std::pair<uint32_t, uint32_t>> left;
        for (const CReminder& segment : savedSeries(subject)) {
            left.emplace_back(segment.startDate, segment.endDate);
        }
        EXPECT_EQ(left, test.left) << test.button;
    }
}

// Quitting with the page open: a new note without subject or message goes silently; without a
// subject 5422 asks, and No holds the quit back with the page still open; a subject with
// changes asks 5293, and Yes stores the note before the quit goes on.
TEST_F(NoteDlgTest, QuitWithThePageOpen)
{
    struct Case {
        QString subject;
        QString message;
        int answer;
        std::vector<int> asked;
        bool quitGoesOn;
        bool stored;
    };
    const Case cases[] = {
        {{}, {}, MessageResult::kYes, {}, true, false},
        {{}, QStringLiteral("Bring the music"), MessageResult::kNo, {5422}, false, false},
        {{}, QStringLiteral("Bring the music"), MessageResult::kYes, {5422}, true, false},
        {QStringLiteral("Choir"), {}, MessageResult::kNo, {5293}, true, false},
        {QStringLiteral("Choir"), {}, MessageResult::kYes, {5293}, true, true},
    };
    for (const Case& test : cases) {
        const size_t before = data.model.notes.size();
        shownMessages().clear();
        answer({test.answer});
        CNoteDlg& note = addNoteOverCalendar({1, 12, 2005});
        setSubject(test.subject);
        note.controlAs<CMyEdit>(n::kMessage)->setText(test.message);
        note.quit();
        std::vector<int> asked;
        for (const MessageRequest& request : shownMessages()) {
            asked.push_back(request.stringId);
        }
        EXPECT_EQ(asked, test.asked) << test.subject.toStdString() << test.answer;
        EXPECT_EQ(CScreens::quitRequested(), test.quitGoesOn) << test.subject.toStdString() << test.answer;
        EXPECT_EQ(note.isVisible(), !test.quitGoesOn);
        EXPECT_EQ(data.model.notes.size(), before + (test.stored ? 1 : 0));
        if (test.stored) {
            EXPECT_EQ(data.savedModel()->notes.size(), before + 1);
        }
        CScreens::setQuitRequested(false);
        CScreens::setPaintSuppressed(false);
        page.reset();
    }
}

// Cut, Copy, Delete and Select All follow a field with text in the focus; emptying the subject
// turns Paste off as well.
TEST_F(NoteDlgTest, EditMenuFollowsTheFocusedField)
{
    CNoteDlg& note = addNote({1, 12, 2005}, 2);
    note.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
    const auto editCommands = [&] {
        std::vector<bool> enabled;
        for (const int command : {ids::kMenuCut, ids::kMenuCopy, ids::kMenuDelete, ids::kMenuSelectAll}) {
            enabled.push_back(menuCommandEnabled(note, command));
        }
        return enabled;
    };
    const std::vector<bool> on(4, true);
    const std::vector<bool> off(4, false);
    auto* subject = note.controlAs<CMyEdit>(n::kSubject);
    auto* message = note.controlAs<CMyEdit>(n::kMessage);
    subject->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(editCommands(), off);
    QTest::keyClicks(subject, QStringLiteral("Lunch"));
    EXPECT_EQ(editCommands(), on);
    EXPECT_TRUE(menuCommandEnabled(note, ids::kMenuPaste));
    subject->setText(QString());
    EXPECT_EQ(editCommands(), off);
    EXPECT_FALSE(menuCommandEnabled(note, ids::kMenuPaste));
    message->setText(QStringLiteral("At noon"));
    EXPECT_EQ(editCommands(), off);
    message->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(editCommands(), on);
    note.control(n::kRemindMe)->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(editCommands(), off);
}

// The save question asked while the program quits (painting of the screens being closed is off)
// is drawn as it is at any other time: its art and its buttons, not a flat panel.
TEST_F(NoteDlgTest, TheQuestionAskedWhileQuittingIsDrawn)
{
    const auto picture = [] {
        CMsgDlg box(nullptr, QStringLiteral("Notice"),
                    QStringLiteral("Do you want to save your changes for this screen?"), MessageStyle::kYesNoCancel, 0);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        return box.grab().toImage();
    };
    const QImage usual = picture();
    CScreens::setQuitRequested(true);
    CScreens::setPaintSuppressed(true);
    const QImage quitting = picture();
    EXPECT_EQ(quitting, usual);
}

// Up on the message's first line goes to the subject and leaves the message as it was; Down on
// the subject comes back.
TEST_F(NoteDlgTest, UpOnTheFirstLineOfTheMessageGoesToTheSubject)
{
    CNoteDlg& note = addNote({12, 24, 2004}, 3);
    auto* subject = note.controlAs<CMyEdit>(n::kSubject);
    auto* message = note.controlAs<CMyEdit>(n::kMessage);
    subject->setText(QStringLiteral("Cookies"));
    message->setText(QStringLiteral("Two dozen\nfor the neighbours"));
    message->setFocus();
    message->moveCursor(QTextCursor::Start);
    QTest::qWait(10);

    QTest::keyClick(message, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), subject);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), message);
    QTest::keyClick(message, Qt::Key_Down); // from the first line to the second, inside the field
    EXPECT_EQ(QApplication::focusWidget(), message);
    QTest::keyClicks(message, QStringLiteral("x"));
    EXPECT_EQ(message->text().count(QStringLiteral("Two dozen")), 1);
    EXPECT_EQ(message->text().size(), QStringLiteral("Two dozen\nfor the neighbours").size() + 1);
}

// A message longer than its field shows whole lines and the arrow that leads to the rest; the
// arrows scroll it a line at a time.
TEST_F(NoteDlgTest, ALongMessageScrollsWithItsArrows)
{
    CNoteDlg& note = addNote({12, 24, 2004}, 3);
    auto* message = note.controlAs<CMyEdit>(n::kMessage);
    QStringList lines;
    for (int line = 1; line <= 20; ++line) {
        lines << QStringLiteral("Line %1").arg(line);
    }
    message->setText(lines.join(QLatin1Char('\n')));
    QTest::qWait(10);
    QWidget* up = note.control(n::kMessageUp);
    QWidget* down = note.control(n::kMessageDown);
    EXPECT_FALSE(up->isVisible());
    ASSERT_TRUE(down->isVisible());
    const QTextBlock first = message->document()->begin();
    const qreal lineHeight =
        message->document()->documentLayout()->blockBoundingRect(first).height() / first.layout()->lineCount();
    EXPECT_EQ(message->viewport()->height() % qRound(lineHeight), 0);

    click(down);
    EXPECT_EQ(message->firstVisibleLine(), 1);
    EXPECT_TRUE(up->isVisible());
    click(up);
    EXPECT_EQ(message->firstVisibleLine(), 0);
}

// The page at 1024 x 768, kept in the build's artefacts folder for anyone to look at.
TEST_F(NoteDlgTest, ScreenshotAt1024x768)
{
    CNoteDlg& note = addNote({12, 24, 2004}, 3);
    note.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Bake cookies"));
    note.controlAs<CMyEdit>(n::kMessage)
        ->setText(QStringLiteral("Two dozen for the neighbours, one for the carol singers."));
    QTest::qWait(30);
    const QImage picture = note.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(ALMANORA_ARTEFACTS_DIR "/note-page.png")));
}

} // namespace
