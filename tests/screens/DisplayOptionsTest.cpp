#include "CCalendarDlg.h"
#include "CDisplayOptionsDlg.h"
#include "CMonthGrid.h"
#include "COwnerDrawListBox.h"
#include "CScreens.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ControlIds.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace o = ids::options;

namespace {

class DisplayOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        shownMessages().clear();
        calendar = std::make_unique<CCalendarDlg>(data.context);
        CScreens::setMainScreen(calendar.get());
        calendar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
        QTest::qWait(20);
    }

    void TearDown() override
    {
        calendar.reset();
        CScreens::setMainScreen(nullptr);
    }

    // Presses OPTIONS on the calendar and runs `use` on the options screen once it is up.
    void useOptions(const std::function<void(CDisplayOptionsDlg&)>& use)
    {
        const auto pressOptions = [this] {
            QWidget* button = calendar->control(ids::month::kOptions);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        };
        EXPECT_TRUE(useModal<CDisplayOptionsDlg>(pressOptions, use));
    }

    static void click(CDisplayOptionsDlg& options, int id)
    {
        QWidget* control = options.control(id);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    static COwnerDrawListBox& holidays(CDisplayOptionsDlg& options)
    {
        return *options.controlAs<COwnerDrawListBox>(o::kHolidayList);
    }

    bool listedOn(int day, uint16_t id) const
    {
        for (const CDayLine& line : calendar->dayLists().day(day)) {
            if (line.id == id) {
                return line.written;
            }
        }
        return false;
    }

    const FixedToday fixedDay{toJulian(12, 20, 2004)};
    CalendarModel data;
    std::unique_ptr<CCalendarDlg> calendar;
};

} // namespace

// UNSELECT ALL and OK hide every holiday: the hide bits are set, the data is marked changed, and
// a person's holiday entry, which the holiday's own line stood for, becomes a line of its own.
TEST_F(DisplayOptionsTest, HidingAHolidayShowsItsPeoplesEntriesAsTheirOwnLines)
{
    const uint16_t tied = data.personHoliday(data.addPerson("Ann", "Lee", {3, 8, 1970}), "Christmas", 0).id;
    const uint16_t christmas = data.holidayNote("Christmas")->id;
    calendar->RefreshMonth();
    EXPECT_TRUE(listedOn(25, christmas));
    EXPECT_FALSE(listedOn(25, tied));

    useOptions([](CDisplayOptionsDlg& options) {
        EXPECT_EQ(holidays(options).selectedItems().size(), holidays(options).count());
        click(options, o::kUnselectAll);
        click(options, ids::kOk);
    });
    EXPECT_NE(data.model.notes.lookup(christmas)->kind & CReminder::kHidden, 0);
    EXPECT_EQ(data.model.notes.lookup(tied)->kind & CReminder::kHidden, 0);
    EXPECT_EQ(data.modifiedCount, 1);
    EXPECT_FALSE(listedOn(25, christmas));
    EXPECT_TRUE(listedOn(25, tied));
}

// The holidays are listed by name with their own notes' IDs; holidays removed altogether are not
// offered, and the hidden ones are not selected.
TEST_F(DisplayOptionsTest, TheListOffersEachHolidayOnceByName)
{
    data.holidayNote("Halloween")->kind |= CReminder::kHidden;
    data.holidayNote("Groundhog Day")->kind |= CReminder::kSuppressed;
    useOptions([&](CDisplayOptionsDlg& options) {
        COwnerDrawListBox& list = holidays(options);
        std::vector<std::string> names;
        for (int row = 0; row < list.count(); ++row) {
            names.push_back(list.item(row)->text().toStdString());
            const CReminder* note = data.model.notes.lookup(static_cast<uint16_t>(list.itemValue(row)));
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(list.item(row)->isSelected(), (note->kind & CReminder::kHidden) == 0) << names.back();
        }
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
        }));
        EXPECT_NE(std::find(names.begin(), names.end(), "Halloween"), names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), "Groundhog Day"), names.end());
        EXPECT_FALSE(options.changed());
    });
}

// Unticking "Birthday Icons" and OK: the calendar loses the icon and the profile keeps the
// choice for the next start.
TEST_F(DisplayOptionsTest, IconSwitchesGoToTheCalendarAndTheSettings)
{
    useOptions([](CDisplayOptionsDlg& options) {
        click(options, o::kBirthdayIcons);
        EXPECT_TRUE(options.changed());
        click(options, ids::kOk);
    });
    EXPECT_FALSE(calendar->displaySwitches().birthdays);
    EXPECT_TRUE(calendar->displaySwitches().reminders);
    EXPECT_EQ(data.settings.readNumber(settings::kDisplayBirth), 0u);
    EXPECT_EQ(data.settings.readNumber(settings::kDisplayReminders), 1u);
    CCalendarDlg restarted(data.context);
    EXPECT_FALSE(restarted.displaySwitches().birthdays);
}

// Cancel after SELECT ALL changes nothing; the home button asks first when something changed,
// and No leaves without changes too.
TEST_F(DisplayOptionsTest, CancelAndNoLeaveEverythingAsItWas)
{
    data.holidayNote("Halloween")->kind |= CReminder::kHidden;
    useOptions([](CDisplayOptionsDlg& options) {
        click(options, o::kSelectAll);
        click(options, ids::kCancel);
    });
    EXPECT_NE(data.holidayNote("Halloween")->kind & CReminder::kHidden, 0);

    answerMessages({MessageResult::kNo});
    useOptions([](CDisplayOptionsDlg& options) {
        click(options, o::kSelectAll);
        click(options, o::kReminderIcons);
        click(options, ids::kHomeButton);
        EXPECT_FALSE(options.isVisible());
    });
    answerMessages();
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages().front().stringId, 5293);
    EXPECT_NE(data.holidayNote("Halloween")->kind & CReminder::kHidden, 0);
    EXPECT_TRUE(calendar->displaySwitches().reminders);
    EXPECT_EQ(data.modifiedCount, 0);
}
