/*
 * Tests COwnerDrawListBox and CNoteListBox on a plain window. The lists take their line height
 * from the font and are cut to whole lines on first measurement. Each list creates two
 * CListArrowButton siblings in its parent, placed on its right corners, that show only when lines
 * overflow and step the top line. The tests also cover note marks, the heading indent, two-line
 * measuring of long lines and sorted insertion. makeList builds lists with a 14-pixel font, fill
 * adds numbered lines, and click presses and releases at a widget's centre.
 */
#include "CDisplay.h"
#include "CListArrowButton.h"
#include "CNoteListBox.h"
#include "COwnerDrawListBox.h"
#include "ControlTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Lists and expected metrics use this same font, so the line height the test computes equals the
// list's.
QFont listFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

class ListBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        window_.resize(300, 300);
    }

    template <class List = COwnerDrawListBox>
    List* makeList(QRect geometry)
    {
        auto* list = new List(&window_);
        list->setFont(listFont());
        list->setGeometry(geometry);
        return list;
    }

    static void fill(COwnerDrawListBox& list, int lines)
    {
        for (int i = 0; i < lines; ++i) {
            // Item data starts at 1, never 0.
            list.addItem(QStringLiteral("Line %1").arg(i), static_cast<quint32>(i + 1));
        }
    }

    static void click(QWidget& widget)
    {
        const QPoint centre = widget.rect().center();
        pressLeft(widget, centre);
        releaseLeft(widget, centre);
    }

    ApplicationReady application_;
    QWidget window_;
};

TEST_F(ListBox, FirstMeasurementShortensToWholeLinesAndPutsArrowsOnTheCorners)
{
    auto* list = makeList(QRect(20, 30, 200, 103));
    const QFontMetrics metrics(listFont());
    const int line = list->itemHeight();
    EXPECT_EQ(line, metrics.height() + std::max(0, metrics.leading()));
    EXPECT_EQ(list->height(), 103 - 103 % line);

    CListArrowButton* up = list->upArrow();
    CListArrowButton* down = list->downArrow();
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->parentWidget(), &window_);
    EXPECT_EQ(up->objectName(), QStringLiteral("8001"));
    EXPECT_EQ(down->objectName(), QStringLiteral("8000"));
    EXPECT_EQ(up->hintId(), 4020);
    // For example, a 16-pixel line gives an inset of 2, placing the up arrow at x 202 and y 34.
    const int inset = line / 8;
    EXPECT_EQ(up->geometry(), QRect(20 + 200 - inset - line, 30 + inset + 2, line, line));
    EXPECT_EQ(down->geometry(), QRect(20 + 200 - inset - line, 30 + list->height() - inset - line, line, line));

    // The arrows lie just above the list, below whatever was above it.
    const QObjectList order = window_.children();
    // The arrows come right after the list in child order, so they are drawn above it and below
    // earlier siblings.
    EXPECT_EQ(order.indexOf(list) + 1, std::min(order.indexOf(up), order.indexOf(down)));

    ASSERT_TRUE(showActive(window_));
    // Once shown, a resize to five lines plus 3 pixels is cut back to whole lines again.
    list->setGeometry(40, 30, 200, 5 * line + 3);
    EXPECT_EQ(list->height(), 5 * line) << "the screen's layout keeps it to whole lines";
    EXPECT_EQ(down->geometry().bottom(), 30 + 5 * line - inset - 1) << "and the arrows follow it";
}

TEST_F(ListBox, AListUnderTwoAndAQuarterLinesGetsArrowsThatFitIt)
{
    const int line = QFontMetrics(listFont()).height() + std::max(0, QFontMetrics(listFont()).leading());
    auto* list = makeList(QRect(0, 0, 150, 2 * line));
    // The first itemHeight() call does the measurement that sizes the arrows.
    list->itemHeight();
    // A two-line list is under two and a quarter lines, so its arrows are 3/8 of its height: 32
    // pixels give 12.
    EXPECT_EQ(list->upArrow()->width(), list->height() * 3 / 8);
}

TEST_F(ListBox, ArrowsShowOnlyWhileTheLinesDoNotAllFit)
{
    auto* list = makeList(QRect(20, 20, 200, 100));
    ASSERT_TRUE(showActive(window_));
    fill(*list, 2);
    EXPECT_FALSE(list->upArrow()->isVisible());
    // This adds 20 lines to the 2 already there, making 22, far more than 100 pixels hold.
    fill(*list, 20);
    EXPECT_TRUE(list->upArrow()->isVisible());
    EXPECT_TRUE(list->downArrow()->isVisible());
    // The arrows follow the list's own visibility, and clearing the list hides them.
    list->hide();
    EXPECT_FALSE(list->downArrow()->isVisible());
    list->show();
    EXPECT_TRUE(list->downArrow()->isVisible());
    list->clear();
    EXPECT_FALSE(list->downArrow()->isVisible());
}

// A click steps at the release; holding steps at each tick instead, never twice for one press.
TEST_F(ListBox, ArrowsMoveTheTopLineWithinTheList)
{
    auto* list = makeList(QRect(20, 20, 200, 100));
    ASSERT_TRUE(showActive(window_));
    fill(*list, 12);
    CListArrowButton& up = *list->upArrow();
    CListArrowButton& down = *list->downArrow();

    click(up);
    EXPECT_EQ(list->topIndex(), 0) << "an up arrow at the top does nothing";
    click(down);
    EXPECT_EQ(list->topIndex(), 1);

    pressLeft(down, down.rect().center());
    // The press alone does not step.
    EXPECT_EQ(list->topIndex(), 1) << "a press steps only at the release or the first tick";
    // Waits up to twice the first repeat delay for the first tick's step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->topIndex() == 2; }, 2 * CArrowButton::kFirstRepeatDelay));
    releaseLeft(down, down.rect().center());
    // Releasing after a tick has stepped adds no second step for the same press.
    EXPECT_EQ(list->topIndex(), 2);

    pressLeft(down, down.rect().center());
    moveHeld(down, QPoint(-50, -50));
    releaseLeft(down, QPoint(-50, -50));
    EXPECT_EQ(list->topIndex(), 2) << "a release off the arrow drops the click";

    // 20 steps are more than 12 lines need, so the list ends at its bottom.
    for (int i = 0; i < 20; ++i) {
        click(down);
    }
    EXPECT_FALSE(list->itemsBelow());
    const int bottom = list->topIndex();
    click(down);
    EXPECT_EQ(list->topIndex(), bottom);
    click(up);
    EXPECT_EQ(list->topIndex(), bottom - 1);
}

// The first column, from the left of a line, holding anything but the list's colour inside the
// line's frame; the line's width when there is none.
int firstInk(const QImage& image, const QRect& line)
{
    // Skips 3 pixels of frame on each side and returns the column relative to the line's left
    // edge.
    for (int x = line.left() + 3; x < line.right() - 2; ++x) {
        for (int y = line.top() + 3; y < line.bottom() - 2; ++y) {
            if (image.pixelColor(x, y) != COwnerDrawListBox::kDefaultBackground) {
                return x - line.left();
            }
        }
    }
    return line.width();
}

TEST_F(ListBox, NoteListMarksNotesOnlyAndStartsHeadingsAQuarterLineIn)
{
    // The heading font is derived from this display size, which is reset at the end.
    CDisplay::setSize(QSize(640, 480));
    auto* list = makeList<CNoteListBox>(QRect(0, 0, 260, 200));
    ASSERT_TRUE(showActive(window_));
    list->addItem(QStringLiteral("Events"), 0);
    list->addItem(QStringLiteral("New Year's Day"), 0x0001FFFF);
    list->addItem(QStringLiteral("Call the bakery"), 0x00010005);
    list->addItem(QStringLiteral("(Jan-4) Card for Ann"), 0x00020007);
    QApplication::processEvents();

    const QImage image = list->viewport()->grab().toImage();
    const int line = list->itemHeight();
    // For example, a 20-pixel line gives 80 / 10 / 2 = 4.
    const int markLeft = line * 4 / 10 / 2;
    auto inkAt = [&](int row) { return firstInk(image, list->visualItemRect(list->item(row))); };
    EXPECT_LE(inkAt(0), line / 4 + 3) << "heading text starts a quarter of a line in";
    EXPECT_GE(inkAt(1), list->textOffset()) << "a holiday line has no mark";
    EXPECT_LE(inkAt(2), markLeft + 2) << "a note line has its mark";
    EXPECT_LE(inkAt(3), markLeft + 2);
    EXPECT_TRUE(list->headingFont().underline());
    // The product is truncated toward zero, so a 480-pixel height gives 11.
    EXPECT_EQ(list->headingFont().pixelSize(), static_cast<int>(CDisplay::fullScreenSize().height() * 0.022917));
    // Restores the default so later tests are not affected by the size set above.
    CDisplay::setSize(QSize());
}

TEST_F(ListBox, NoteLineTooWideForItsRoomTakesTwoLines)
{
    auto* list = makeList<CNoteListBox>(QRect(0, 0, 160, 200));
    list->addItem(QStringLiteral("Short"), 0x00010001);
    // At 160 pixels wide, this note and the heading below are too long for one line.
    list->addItem(QStringLiteral("A note whose description runs far past the list's right edge"), 0x00010002);
    list->addItem(QStringLiteral("A heading that is also far too long for the list"), 0);
    const int line = list->itemHeight();
    EXPECT_EQ(list->measureItem(0), line);
    EXPECT_EQ(list->measureItem(1), 2 * line);
    EXPECT_EQ(list->measureItem(2), 2 * line);
}

TEST_F(ListBox, SortedListKeepsCaseInsensitiveOrder)
{
    auto* list = makeList(QRect(0, 0, 160, 200));
    list->setSorted(true);
    // The names are added out of order; the sorted list must keep them alphabetical, ignoring
    // case.
    for (const char* name : {"banana", "Apple", "cherry", "apricot"}) {
        list->addItem(QString::fromLatin1(name));
    }
    QStringList order;
    for (int row = 0; row < list->count(); ++row) {
        order << list->item(row)->text();
    }
    EXPECT_EQ(order, (QStringList{"Apple", "apricot", "banana", "cherry"}));
}

} // namespace
