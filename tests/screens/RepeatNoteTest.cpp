#include "CEvent.h"
#include "COwnerDrawListBox.h"
#include "CRepeatNoteDlg.h"
#include "CalendarModel.h"
#include "ControlIds.h"
#include "RepeatNoteIds.h"
#include "ScreenTestApp.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace r = ids::repeat;

namespace {

class RepeatNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        shownMessages().clear();
    }

    // Opens the settings for a note starting on `opened` with that repeat type.
    CRepeatNoteDlg& open(const Date& opened, int repeatType)
    {
        record.startDate = static_cast<uint32_t>(toJulian(opened));
        record.repeat = static_cast<int16_t>(repeatType);
        copy = record;
        dialog = std::make_unique<CRepeatNoteDlg>(data.context, nullptr, record, copy, opened);
        dialog->setRepeatType(record.repeatType());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    void click(int controlId)
    {
        QWidget* widget = dialog->control(controlId);
        ASSERT_NE(widget, nullptr) << controlId;
        ASSERT_TRUE(widget->isVisible()) << controlId;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::qWait(10);
    }

    bool shown(int controlId) const { return dialog->control(controlId)->isVisible(); }

    QString caption(int controlId) const { return qobject_cast<QAbstractButton*>(dialog->control(controlId))->text(); }

    QString label(int controlId) const { return qobject_cast<QLabel*>(dialog->control(controlId))->text(); }

    int top(int controlId) const { return dialog->control(controlId)->geometry().top(); }

    std::set<int> messageIds() const
    {
        std::set<int> ids;
        for (const MessageRequest& request : shownMessages()) {
            ids.insert(request.stringId);
        }
        return ids;
    }

    CalendarModel data;
    CReminder record;
    CReminder copy;
    std::unique_ptr<CRepeatNoteDlg> dialog;
};

// The choices that cannot apply to the date are hidden and the ones below close the gap.
TEST_F(RepeatNoteTest, ChoicesForTheDate)
{
    struct Case {
        Date opened;
        std::map<int, QString> captions; // shown choices with their captions
        std::set<int> hidden;
    };
    const Case cases[] = {
        {{2, 29, 2008},
         {{r::kYearlyDate, "Repeats every year on February 29"},
          {r::kYearlyLast, "Repeats every year on the last Friday in February"},
          {r::kMonthlyDay, "Repeats every month on the 29th"},
          {r::kMonthlyLastDay, "Repeats on the last day of every month"},
          {r::kWeekly, "Repeats every week on Friday"}},
         {r::kYearlyNth, r::kMonthlyNth, r::kYearlyHoliday}},
        {{1, 31, 2005},
         {{r::kYearlyLast, "Repeats every year on the last Monday in January"},
          {r::kMonthlyLast, "Repeats every month on the last Monday"},
          {r::kOtherWeek, "Repeats every other week on Monday"}},
         {r::kYearlyNth, r::kMonthlyNth, r::kYearlyHoliday}},
        {{1, 12, 2005},
         {{r::kYearlyNth, "Repeats every year on the 2nd Wednesday in January"},
          {r::kMonthlyNth, "Repeats every month on the 2nd Wednesday"}},
         {r::kYearlyLast, r::kMonthlyLast, r::kMonthlyLastDay, r::kYearlyHoliday}},
    };
    for (const Case& c : cases) {
        open(c.opened, 0);
        for (const auto& [id, text] : c.captions) {
            EXPECT_TRUE(shown(id)) << id;
            EXPECT_EQ(caption(id), text) << id;
        }
        for (int id : c.hidden) {
            EXPECT_FALSE(shown(id)) << c.opened.day << ": " << id;
        }
        EXPECT_FALSE(shown(r::kNoStop));
    }
    // On 29 February the hidden nth-weekday choices leave no gap (within a pixel of rounding).
    open({2, 29, 2008}, 0);
    const int pitch = top(r::kOtherWeek) - top(r::kWeekly);
    EXPECT_GT(pitch, 0);
    EXPECT_NEAR(top(r::kYearlyLast) - top(r::kYearlyDate), pitch, 1);
    EXPECT_NEAR(top(r::kMonthlyLast) - top(r::kMonthlyDay), pitch, 1);
}

// On a holiday the holiday choice offers exactly the catalogue's holidays of the date, and OK
// needs one of them chosen.
TEST_F(RepeatNoteTest, HolidayChoice)
{
    const Date christmas{12, 25, 2004};
    const auto holidays = data.context.schedule().HolidayRemindersOnDate(12, 25, 2004);
    ASSERT_FALSE(holidays.empty());
    open(christmas, 0);
    EXPECT_TRUE(shown(r::kYearlyHoliday));
    EXPECT_FALSE(shown(r::kHolidayList));
    click(r::kYearlyHoliday);
    ASSERT_TRUE(shown(r::kHolidayList));
    EXPECT_TRUE(shown(r::kHolidayCaption));
    auto* list = dialog->controlAs<COwnerDrawListBox>(r::kHolidayList);
    ASSERT_EQ(list->count(), static_cast<int>(holidays.size()));
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->itemValue(row), holidays[static_cast<size_t>(row)]->eventId);
    }
    click(ids::kOk);
    EXPECT_EQ(messageIds(), std::set<int>{5296});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(copy.repeat, 0);
    list->item(0)->setSelected(true);
    click(ids::kOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(copy.repeat, 1);
    EXPECT_EQ(copy.eventId, holidays[0]->eventId);
    EXPECT_EQ(copy.kind & 0xFF00, 0);
}

// Choosing a yearly date on 29 February or a monthly day past the 28th warns once; a note that
// already had the type is not warned again.
TEST_F(RepeatNoteTest, LeapDayAndShortMonthNotices)
{
    struct Case {
        Date opened;
        int before;
        int choice;
        int type;
        std::set<int> messages;
    };
    const Case cases[] = {
        {{2, 29, 2008}, 0, r::kYearlyDate, 2, {5420}},
        {{1, 31, 2005}, 0, r::kMonthlyDay, 5, {5421}},
        {{1, 30, 2005}, 9, r::kMonthlyDay, 5, {5421}},
        {{1, 28, 2005}, 0, r::kMonthlyDay, 5, {}},
    };
    for (const Case& c : cases) {
        shownMessages().clear();
        open(c.opened, c.before);
        click(c.choice);
        click(ids::kOk);
        EXPECT_EQ(messageIds(), c.messages) << c.opened.day;
        EXPECT_EQ(copy.repeat, c.type);
        EXPECT_EQ(dialog->repeatType(), static_cast<RepeatType>(c.type));
    }
    // Already monthly on the 31st: only the stop changes, nothing is asked.
    shownMessages().clear();
    open({1, 31, 2005}, 5);
    click(r::kStopDate);
    click(ids::kOk);
    EXPECT_TRUE(shownMessages().empty());
}

// A duration counts whole units after the start: 0 ends on the start, 3 months three months on.
TEST_F(RepeatNoteTest, DurationEndsOnTheNotesDate)
{
    struct Case {
        int stepsOn; // from the duration shown first, 1
        int shownDuration;
        Date end;
    };
    const Case cases[] = {{-1, 0, {1, 15, 2005}}, {2, 3, {4, 15, 2005}}, {0, 1, {2, 15, 2005}}};
    for (const Case& c : cases) {
        open({1, 15, 2005}, 0);
        click(r::kMonthlyDay);
        ASSERT_TRUE(shown(r::kNoStop));
        click(r::kDuration);
        ASSERT_TRUE(shown(r::kCount));
        EXPECT_EQ(label(r::kUnit), QStringLiteral("month(s)"));
        EXPECT_EQ(label(r::kCount), QStringLiteral("1"));
        for (int i = 0; i < std::abs(c.stepsOn); ++i) {
            dialog->sendCommand(c.stepsOn > 0 ? r::kCountOn : r::kCountBack);
        }
        EXPECT_EQ(dialog->durationShown(), c.shownDuration);
        EXPECT_EQ(label(r::kCount), QString::number(c.shownDuration));
        click(ids::kOk);
        EXPECT_EQ(copy.repeat, 5);
        EXPECT_EQ(fromJulian(static_cast<int32_t>(copy.endDate)), c.end) << c.shownDuration;
        EXPECT_EQ(dialog->reportedEnd(), copy.endDate);
    }
    // The count stops at its minimum.
    open({1, 15, 2005}, 0);
    click(r::kWeekly);
    click(r::kDuration);
    dialog->sendCommand(r::kCountBack);
    dialog->sendCommand(r::kCountBack);
    EXPECT_EQ(dialog->durationShown(), 0);
}

// A stored series keeps its end until the note page applies it; Cancel writes nothing.
TEST_F(RepeatNoteTest, SeriesEndIsPendingAndCancelWritesNothing)
{
    open({3, 7, 2005}, 9);
    click(r::kStopDate);
    dialog->sendCommand(r::kMonthOn);
    click(ids::kOk);
    EXPECT_EQ(copy.endDate, 0u);
    EXPECT_EQ(fromJulian(static_cast<int32_t>(copy.pendingEndDate)), (Date{4, 18, 2005}));

    open({3, 7, 2005}, 9);
    const CReminder before = copy;
    click(r::kMonthlyDay);
    click(ids::kCancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(copy.repeat, before.repeat);
    EXPECT_EQ(copy.pendingEndDate, before.pendingEndDate);
}

// The home button asks 5293 only after a change; Yes keeps the choices as OK does.
TEST_F(RepeatNoteTest, HomeButtonAsksBeforeLeaving)
{
    open({1, 15, 2005}, 0);
    click(ids::kHomeButton);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    open({1, 15, 2005}, 0);
    click(r::kWeekly);
    click(ids::kHomeButton);
    EXPECT_EQ(messageIds(), std::set<int>{5293});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(copy.repeat, 9);
}

// The screen at 1024 x 768, kept in the build's artefacts folder for anyone to look at.
TEST_F(RepeatNoteTest, ScreenshotAt1024x768)
{
    open({12, 25, 2004}, 0);
    click(r::kMonthlyDay);
    click(r::kDuration);
    dialog->sendCommand(r::kCountOn);
    QTest::qWait(30);
    const QImage picture = dialog->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(ALMANORA_ARTEFACTS_DIR "/repeat-settings.png")));
}

} // namespace
