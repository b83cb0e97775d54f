// The month screen over the whole default catalogue (the shipped movable-date tables loaded):
// the holidays that hang on Easter, the Orthodox ones and Chinese New Year on their days in a
// year of the tables and in 2026, also when their notes are stored without a start date as files
// of earlier versions hold them; and pictures of April and December 2026 at 1024 x 768.

#include "CCalendarDlg.h"
#include "CMonthGrid.h"
#include "CNoteListBox.h"
#include "CScreens.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ScreenTestApp.h"
#include "tests/support/MovableHolidayDays.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class MovableHolidaysScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenTestApp();
        ASSERT_TRUE(data.tables.isLoaded());
        // As a file of an earlier version holds them.
        for (const std::string& name : kHolidaysStoredWithoutStart) {
            CReminder* note = data.holidayNote(name);
            ASSERT_NE(note, nullptr) << name;
            note->startDate = 0;
        }
    }

    void TearDown() override
    {
        screen.reset();
        CScreens::setMainScreen(nullptr);
        clearFixedToday();
    }

    CCalendarDlg& open(Date day)
    {
        screen.reset();
        setFixedToday(toJulian(day));
        screen = std::make_unique<CCalendarDlg>(data.context);
        CScreens::setMainScreen(screen.get());
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QTest::qWait(20);
        return *screen;
    }

    // The texts of the grid's lines of a day.
    std::vector<std::string> gridLines(int day) const
    {
        std::vector<std::string> lines;
        for (const CDayLine& line : screen->grid().lists().day(day)) lines.push_back(line.text.toStdString());
        return lines;
    }

    // The rows of the details list after a click on the day.
    std::vector<std::string> detailsOf(int day)
    {
        QTest::mouseClick(screen.get(), Qt::LeftButton, {}, screen->grid().DayRect(day).center());
        QTest::qWait(10);
        const CNoteListBox& list = *screen->controlAs<CNoteListBox>(ids::month::kDetailsList);
        std::vector<std::string> rows;
        for (int row = 0; row < list.count(); ++row) rows.push_back(list.item(row)->text().toStdString());
        return rows;
    }

    CalendarModel data{CALENDRA_LIBRARY_FOLDER};
    std::unique_ptr<CCalendarDlg> screen;
};

bool holds(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines) {
        if (line == name) return true;
    }
    return false;
}

QString artefact(const char* name)
{
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    return QStringLiteral(ALMANORA_ARTEFACTS_DIR "/%1").arg(QLatin1String(name));
}

} // namespace

TEST_F(MovableHolidaysScreenTest, TheMovableHolidaysAreOnTheirDaysInTheGridAndTheDetails)
{
    for (const HolidayDay& want : kMovableHolidayDays) {
        SCOPED_TRACE(std::string(want.name) + " " + std::to_string(want.date.month) + "/" +
                     std::to_string(want.date.day) + "/" + std::to_string(want.date.year));
        open({want.date.month, 1, want.date.year});
        ASSERT_EQ(screen->grid().month(), want.date.month);
        for (int day = 1; day <= daysInMonth(want.date.month, want.date.year); ++day)
            EXPECT_EQ(holds(gridLines(day), want.name), day == want.date.day) << "day " << day;
        EXPECT_TRUE(holds(detailsOf(want.date.day), want.name));
    }
}

// April 2026 (Easter, Passover, the Orthodox Easter) and December 2026 (Hanukkah).
TEST_F(MovableHolidaysScreenTest, PicturesOfApril2026AndDecember2026)
{
    const struct {
        Date day;
        const char* file;
    } pictures[] = {
        {{4, 5, 2026}, "month-april-2026.png"},
        {{12, 4, 2026}, "month-december-2026.png"},
    };
    for (const auto& picture : pictures) {
        open(picture.day);
        QTest::mouseClick(screen.get(), Qt::LeftButton, {}, screen->grid().DayRect(picture.day.day).center());
        QTest::qWait(30);
        const QImage image = screen->grab().toImage();
        EXPECT_EQ(image.size(), QSize(1024, 768));
        EXPECT_TRUE(image.save(artefact(picture.file))) << picture.file;
    }
}
