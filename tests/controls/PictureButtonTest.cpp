/*
 * Renders a picture button and a latching state button onto transparent images and compares whole
 * images to tell their faces apart. The fixture sizes both to 100 by 40 before each test.
 * pressLeft and releaseLeft drive the state button's mouse handling, and a lambda counts its
 * clicked signals.
 */
#include "CMetaButton.h"
#include "CStateButton.h"
#include "ControlTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage drawn(QWidget& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class PictureButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        button_.resize(100, 40);
        latch_.resize(100, 40);
    }

    // Declared before the two buttons, so it is constructed before them and destroyed after them.
    ApplicationReady application_;
    CMetaButton button_;
    CStateButton latch_;
};

TEST_F(PictureButton, PressedButtonShowsItsDownFaceAndPicture10106DrawsNothing)
{
    const QImage up = drawn(button_);
    button_.setDown(true);
    const QImage down = drawn(button_);
    EXPECT_NE(up, down);
    button_.setDown(false);
    EXPECT_EQ(drawn(button_), up);

    // With the invisible picture set, the rendering must equal an untouched transparent image of
    // the same size, pixel for pixel.
    button_.setPictures(CMetaButton::kInvisiblePicture, 10055);
    QImage empty(button_.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_EQ(drawn(button_), empty);
}

TEST_F(PictureButton, StateButtonClicksAtThePressAndShowsTheLatchedFaceWhateverTheMouse)
{
    int clicks = 0;
    QObject::connect(&latch_, &CStateButton::clicked, [&] { ++clicks; });
    const QImage up = drawn(latch_);
    pressLeft(latch_, QPoint(50, 20));
    // The click is counted at the press itself, before any release.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drawn(latch_), up) << "a press alone does not latch it";
    releaseLeft(latch_, QPoint(50, 20));
    // Still one: the release does not emit clicked a second time.
    EXPECT_EQ(clicks, 1);

    latch_.setLatched(true);
    const QImage latched = drawn(latch_);
    EXPECT_NE(latched, up);
    pressLeft(latch_, QPoint(50, 20));
    // Once latched, a new press keeps the latched face rather than showing a pressed one.
    EXPECT_EQ(drawn(latch_), latched);
    releaseLeft(latch_, QPoint(50, 20));
}

} // namespace
