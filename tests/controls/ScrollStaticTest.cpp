/*
 * Ties a scrolling label to a hidden multi-line edit and two arrow buttons, then checks that the
 * label shows a window of the edit's lines as tall as the edit. The edit holds the text and knows
 * how many lines fit; the label shows a slice of it. The up arrow shows only when lines lie above
 * the slice, and the down arrow only when lines lie below.
 */
#include "CArrowButton.h"
#include "CMyEdit.h"
#include "CScrollStatic.h"
#include "ControlTestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class ScrollStatic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All four children are made with window_ as their parent, so the window deletes them and
        // the raw pointers need no cleanup.
        window_.resize(400, 300);
        QFont font;
        font.setPixelSize(12);
        window_.setFont(font);
        holder_ = new CMyEdit(&window_, true);
        // Placed at x = -1000, outside the window, yet four 12-pixel font lines high, which makes
        // linesThatFit 4.
        holder_->setGeometry(-1000, 0, 200, 4 * QFontMetrics(font).height());
        note_ = new CScrollStatic(&window_);
        // The label is given the edit's height, so it has room for the same four lines.
        note_->setGeometry(10, 10, 200, holder_->height());
        up_ = new CArrowButton(&window_);
        down_ = new CArrowButton(&window_);
        holder_->setScrollArrows(up_, down_);
        // Arrows are set on the edit before the edit is handed to the label.
        note_->setEdit(holder_);
        ASSERT_TRUE(showActive(window_));
    }

    ApplicationReady application_;
    QWidget window_;
    CMyEdit* holder_ = nullptr;
    CScrollStatic* note_ = nullptr;
    CArrowButton* up_ = nullptr;
    CArrowButton* down_ = nullptr;
};

TEST_F(ScrollStatic, ShowsTheFieldsVisibleLinesAndScrollsThemByOne)
{
    holder_->setText(QStringLiteral("one\ntwo\nthree"));
    // Lets queued events run so the label has taken up the new text before it is read.
    QApplication::processEvents();
    EXPECT_EQ(note_->text(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_FALSE(up_->isVisible());
    EXPECT_FALSE(down_->isVisible()) << "both arrows hide while every line fits";

    holder_->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    QApplication::processEvents();
    ASSERT_EQ(holder_->linesThatFit(), 4);
    EXPECT_EQ(note_->text(), QStringLiteral("1\n2\n3\n4"));
    EXPECT_FALSE(up_->isVisible());
    EXPECT_TRUE(down_->isVisible());

    note_->scrollDown();
    EXPECT_EQ(note_->text(), QStringLiteral("2\n3\n4\n5"));
    EXPECT_TRUE(up_->isVisible());
    // Emitting the arrow's clicked signal scrolls the same way as scrollDown.
    emit down_->clicked();
    EXPECT_EQ(note_->text(), QStringLiteral("3\n4\n5\n6"));
    EXPECT_FALSE(down_->isVisible()) << "no lines are left below";
    note_->scrollDown();
    // At the bottom, a further scrollDown leaves the text unchanged.
    EXPECT_EQ(note_->text(), QStringLiteral("3\n4\n5\n6"));
    note_->scrollUp();
    EXPECT_EQ(note_->text(), QStringLiteral("2\n3\n4\n5"));
}

TEST_F(ScrollStatic, WrappedLinesCountOneEach)
{
    holder_->setText(QStringLiteral("a line of text long enough to wrap at least once in this narrow field"));
    QApplication::processEvents();
    EXPECT_GT(holder_->lineCount(), 1);
    // One long wrapped line still fills the label with as many lines as fit, so each wrapped
    // screen line counts as one.
    EXPECT_EQ(note_->text().count(QLatin1Char('\n')) + 1, std::min(holder_->lineCount(), holder_->linesThatFit()));
}

} // namespace
