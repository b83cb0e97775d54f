/*
 * Checks CArrowButton's hold-to-repeat behaviour: a press emits clicked at once, again after about
 * 700 ms, then about every 150 ms until the release. The fixture stamps each clicked signal with
 * the time since press() started its clock and counts released signals. The tests drive the button
 * with the ControlTestSupport mouse helpers and poll with waitFor. They also cover dragging the
 * pointer off a held arrow and hiding it mid-hold.
 */
#include "CArrowButton.h"
#include "ControlTestSupport.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Processes events until done() holds or timeoutMs pass; the result is done().
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    // done() is evaluated once more after the loop, so a condition met during the final 5 ms wait
    // still counts as success.
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs) {
        QTest::qWait(5);
    }
    return done();
}

class ArrowRepeat : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        window_.resize(200, 100);
        arrow_ = new CArrowButton(&window_);
        arrow_->setDirection(CArrowButton::Right);
        arrow_->setGeometry(10, 10, 40, 40);
        // Each entry is milliseconds since press(), so clicks_[1] is the first repeat delay and
        // later differences are the repeat gaps.
        QObject::connect(arrow_, &CArrowButton::clicked, [this] { clicks_.push_back(clock_.elapsed()); });
        QObject::connect(arrow_, &CArrowButton::released, [this] { ++releases_; });
        ASSERT_TRUE(showActive(window_));
    }

    void press()
    {
        clock_.start();
        pressLeft(*arrow_, centre_);
    }

    // Declared before window_ so that the QApplication exists before any widget is constructed;
    // members are built in declaration order.
    ApplicationReady application_;
    QWidget window_;
    CArrowButton* arrow_ = nullptr;
    const QPoint centre_{20, 20};
    QElapsedTimer clock_;
    std::vector<qint64> clicks_;
    int releases_ = 0;
};

TEST_F(ArrowRepeat, StepsAtThePressAfter700MsAndThenEvery150Ms)
{
    press();
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_TRUE(arrow_->hasFocus());
    ASSERT_TRUE(waitFor([this] { return clicks_.size() >= 4; }, 3000));
    releaseLeft(*arrow_, centre_);

    // Timers never fire early; late is allowed within reason on a busy machine.
    EXPECT_GE(clicks_[1], 699);
    // The upper bounds allow 400 ms of lateness on the first repeat and 300 ms on each later gap.
    EXPECT_LT(clicks_[1], 700 + 400);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_GE(clicks_[i] - clicks_[i - 1], 149) << "gap " << i;
        EXPECT_LT(clicks_[i] - clicks_[i - 1], 150 + 300) << "gap " << i;
    }
    const size_t atRelease = clicks_.size();
    // 400 ms is longer than two 150 ms gaps, so a tick still running after the release would add a
    // click here.
    QTest::qWait(400);
    EXPECT_EQ(clicks_.size(), atRelease) << "no step at or after the release";
    EXPECT_EQ(releases_, 1);
    EXPECT_FALSE(arrow_->isRepeating());
}

TEST_F(ArrowRepeat, PointerOffTheArrowPausesTheStepsWithoutStoppingTheTimer)
{
    press();
    moveHeld(*arrow_, QPoint(150, 80));
    QTest::qWait(1100);
    EXPECT_EQ(clicks_.size(), 1u);
    EXPECT_TRUE(arrow_->isRepeating());
    EXPECT_FALSE(arrow_->isDown());

    // Once the pointer is back, steps resume within one repeat gap rather than after a fresh 700
    // ms delay.
    const qint64 back = clock_.elapsed();
    moveHeld(*arrow_, centre_);
    ASSERT_TRUE(waitFor([this] { return clicks_.size() >= 2; }, 1000));
    EXPECT_LT(clicks_[1] - back, 150 + 300);
    releaseLeft(*arrow_, centre_);
    EXPECT_FALSE(arrow_->isRepeating());
}

TEST_F(ArrowRepeat, HidingAHeldArrowEndsTheHold)
{
    press();
    arrow_->hide();
    // Hiding ends the hold at once and still emits exactly one released signal.
    EXPECT_FALSE(arrow_->isHeld());
    EXPECT_FALSE(arrow_->isRepeating());
    EXPECT_EQ(releases_, 1);
}

} // namespace
