#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CRepeatNoteDlg.h"
#include "CalendarModel.h"
#include "ControlIds.h"
#include "NoteIds.h"
#include "RepeatNoteIds.h"
#include "ScreenTestApp.h"
#include "settings/CSettings.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace n = ids::note;

namespace {

class NoteDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        shownMessages().clear();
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
    std::unique_ptr<CReminder> fresh;
    std::unique_ptr<CNoteDlg> page;
};

TEST(NoteNoticeTest, MaximaByRepeatType)
{
    const std::pair<int, int> cases[] = {{0, 30}, {2, 30}, {4, 30}, {5, 14}, {8, 14}, {9, 3}, {10, 7}};
    for (const auto& [type, maximum] : cases) {
        EXPECT_EQ(CNoteDlg::noticeMaximum(type), maximum) << type;
    }
}

// Choosing weekly in REPEAT NOTE lowers 5 days of notice to 3, and the arrow stops there.
TEST_F(NoteDlgTest, WeeklyLowersTheNoticeToItsMaximum)
{
    CNoteDlg& note = addNote({1, 12, 2005}, 5);
    EXPECT_EQ(note.noticeDays(), 5);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* settings = qobject_cast<CRepeatNoteDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
        QTest::qWait(20);
        click(settings->control(ids::repeat::kWeekly));
        click(settings->control(ids::kOk));
        chosen = true;
        if (settings->isVisible()) {
            settings->reject();
        }
    });
    click(note.control(n::kRepeatNote));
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
// anymore"; Yes stores it, and once the question is switched off nothing is asked.
TEST_F(NoteDlgTest, BirthdayQuestion)
{
    setMessageResponder([](const MessageRequest& request) {
        shownMessages().push_back(request);
        return MessageReply{MessageResult::kYes, false};
    });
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
    data.settings.writeNumber(settings::kQueryBdayAnniv, 0);
    shownMessages().clear();
    CNoteDlg& quiet = addNote({1, 12, 2005}, 2);
    quiet.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Birthday cake"));
    click(quiet.control(ids::kOk));
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(quiet.result(), QDialog::Accepted);
    setMessageResponder([](const MessageRequest& request) {
        shownMessages().push_back(request);
        return MessageReply{};
    });
}

// The page at 1024 x 768, kept in the build's artefacts folder for anyone to look at.
TEST_F(NoteDlgTest, ScreenshotAt1024x768)
{
    CNoteDlg& note = addNote({12, 24, 2004}, 3);
    note.controlAs<CMyEdit>(n::kSubject)->setText(QStringLiteral("Bake cookies"));
    note.controlAs<CMyEdit>(n::kMessage)->setText(QStringLiteral("Two dozen for the neighbours, one for the carol singers."));
    QTest::qWait(30);
    const QImage picture = note.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(ALMANORA_ARTEFACTS_DIR "/note-page.png")));
}

}  // namespace
