#include "CDayBlockPainter.h"
#include "CMonthGrid.h"
#include "Clock.h"
#include "GridSample.h"
#include "tests/support/FixedToday.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const QSize kScreen(1024, 768);

bool reddish(QRgb pixel)
{
    return qRed(pixel) >= 120 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class GridPaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qGuiApp == nullptr) {
            static int argc = 1;
            static char name[] = "month_grid_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication application(argc, argv);
        }
    }

    GridPaintTest()
    {
        addGridSample(model);
        grid.setInvalidate([this](const QRegion& region) { invalidated += region; });
        grid.Layout(QRect(40, 60, 700, 50), QRect(40, 115, 700, 25), QRect(40, 140, 700, 480), kScreen);
    }

    QImage paint()
    {
        QImage image(kScreen, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid.Draw(painter);
        return image;
    }

    ReminderModel model;
    CMonthGrid grid{model.notes, model.calendar};
    QRegion invalidated;
    FixedToday fixedDay;
};

} // namespace

// Today's block is tinted only in the month and year of today; the selected day carries the
// frame two pixels inside its block.
TEST_F(GridPaintTest, TodayIsTintedAndTheSelectedDayFramed)
{
    fixedDay.moveTo(toJulian(7, 14, 2004));
    grid.SetMonth(7, 2004);
    grid.FrameDay(20);
    const QImage july = paint();
    EXPECT_EQ(july.pixel(grid.DayRect(14).center()), CDayBlockPainter::kTodayTint);
    EXPECT_EQ(july.pixel(grid.DayRect(15).center()), qRgb(255, 255, 255));
    const QRect framed = grid.DayRect(20);
    EXPECT_EQ(july.pixel(framed.left() + 2, framed.center().y()), CDayBlockPainter::kFrameColour);
    EXPECT_EQ(july.pixel(framed.right() - 2, framed.center().y()), CDayBlockPainter::kFrameColour);
    EXPECT_EQ(july.pixel(framed.center().x(), framed.top() + 3), CDayBlockPainter::kFrameColour);
    EXPECT_NE(july.pixel(grid.DayRect(21).left() + 2, grid.DayRect(21).center().y()), CDayBlockPainter::kFrameColour);

    grid.SetMonth(7, 2005);
    const QImage nextYear = paint();
    EXPECT_EQ(nextYear.pixel(grid.DayRect(14).center()), qRgb(255, 255, 255));
}

// With the birthday icons switched off a birthday keeps its dark-red line and loses only its
// icon, which sits in the block's top row beside the day number.
TEST_F(GridPaintTest, BirthdayLinesStayWhenTheirIconsAreOff)
{
    grid.SetMonth(2, 2004);
    const QRect block = grid.DayRect(29); // Bob's leap-day birthday
    ASSERT_TRUE(grid.flags().birthday(29));
    const QImage withIcon = paint();
    grid.setIconSwitches({true, false, true});
    const QImage withoutIcon = paint();

    const QRect lines(block.left(), block.center().y(), block.width(), block.bottom() - block.center().y());
    EXPECT_GT(countPixels(withoutIcon, lines, reddish), 0);
    EXPECT_EQ(withIcon.copy(lines), withoutIcon.copy(lines));
    EXPECT_NE(withIcon.copy(block), withoutIcon.copy(block));
}

// A day with more notes than lines shows the lines that fit and a dark-red "*" near its top
// right; the grid reports it for the printed pages.
TEST_F(GridPaintTest, ADayWithMoreNotesThanLinesGetsTheOverflowMark)
{
    grid.SetMonth(9, 2004);
    const QImage quiet = paint();
    EXPECT_FALSE(grid.overflowed());

    for (int i = 0; i < 12; ++i) {
        model.plainNote(0, {9, 8, 2004}, 0, "Errand " + std::to_string(i));
    }
    grid.InvalidateDay(8, true);
    const QImage busy = paint();
    EXPECT_TRUE(grid.overflowed());
    const QRect block = grid.DayRect(8);
    const QRect topRight(block.center().x(), block.top(), block.width() / 2, block.height() / 4);
    EXPECT_EQ(countPixels(quiet, topRight, reddish), 0);
    EXPECT_GT(countPixels(busy, topRight, reddish), 0);
}

// A changed note repaints its own block and every block whose marks changed with it: the days
// of its notice period.
TEST_F(GridPaintTest, InvalidatingADayRepaintsTheBlocksWhoseMarksChanged)
{
    model.notes.deleteAll();
    grid.SetMonth(9, 2004);
    paint();
    invalidated = QRegion();
    model.plainNote(0, {9, 24, 2004}, 3, "Party");
    grid.InvalidateDay(24, true);
    EXPECT_TRUE(grid.listsStale());
    for (const int day : {21, 22, 23, 24}) {
        EXPECT_TRUE(invalidated.contains(grid.DayRect(day))) << day;
    }
    EXPECT_FALSE(invalidated.intersects(grid.DayRect(20)));
    EXPECT_FALSE(invalidated.intersects(grid.DayRect(25)));
}

// Moving the frame repaints the edges of the old and the new block, not their insides.
TEST_F(GridPaintTest, MovingTheFrameRepaintsOnlyTheEdgesOfBothBlocks)
{
    grid.SetMonth(9, 2004);
    grid.FrameDay(3);
    invalidated = QRegion();
    grid.FrameDay(17);
    EXPECT_EQ(grid.framedDay(), 17);
    for (const int day : {3, 17}) {
        const QRect block = grid.DayRect(day);
        EXPECT_TRUE(invalidated.contains(block.topLeft() + QPoint(3, 3)));
        EXPECT_TRUE(invalidated.contains(block.bottomRight() - QPoint(3, 3)));
        EXPECT_FALSE(invalidated.contains(block.center()));
    }
    grid.UnframeDay(17);
    EXPECT_EQ(grid.framedDay(), CMonthGrid::kNoDay);
}

// A line longer than its block ends on a whole character with an ellipsis: nothing of a letter
// is cut at the block's inner edge (a row of wide letters would show ink there).
TEST_F(GridPaintTest, ALongLineEndsOnAWholeCharacter)
{
    grid.SetMonth(9, 2004);
    model.plainNote(0, {9, 8, 2004}, 0, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    grid.InvalidateDay(8, true);
    const QImage image = paint();
    const QRect block = grid.DayRect(8);
    const int innerEdge = block.right() - kScreen.width() * 4 / 640;
    const QRect edgeColumns(innerEdge - 1, block.top() + block.height() / 4, 2, block.height() * 3 / 4 - 1);
    EXPECT_EQ(countPixels(image, edgeColumns, [](QRgb pixel) { return qGray(pixel) < 160; }), 0);
}
