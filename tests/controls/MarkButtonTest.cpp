/*
 * Builds a check box or a radio button with the same font, caption and size, renders it onto white
 * and checks the caption's darkness and the mark's pixels. drawn feeds both darkestCaptionValue
 * and markPart, which split the image at the same column, so the caption and mark are judged
 * apart. The bool test parameter picks the kind, so every test runs once for each.
 */
#include "CCheckBoxButton.h"
#include "CRadioButton.h"
#include "ControlTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A check box or a radio button, set up alike.
std::unique_ptr<CMyButton> makeMarkButton(bool radio)
{
    std::unique_ptr<CMyButton> button;
    if (radio) {
        button = std::make_unique<CRadioButton>();
    } else {
        button = std::make_unique<CCheckBoxButton>();
    }
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    button->setFont(font);
    button->setText(QStringLiteral("Birthday Icons"));
    button->resize(240, 32);
    return button;
}

void setCheck(CMyButton& button, int state)
{
    // A reference dynamic_cast throws std::bad_cast when the button does not also derive from
    // CheckMark.
    dynamic_cast<CheckMark&>(button).setCheck(state);
}

// The control drawn over white.
QImage drawn(CMyButton& button)
{
    // An opaque format filled with white gives the caption's darkness a fixed background to be
    // measured against.
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The darkest channel value in the caption's part of the control (from two mark sides on).
int darkestCaptionValue(const QImage& image)
{
    // For the 32-pixel-high button made above, 2 * 32 * 0.75 = 48, so columns 48 to 239 of each
    // row are scanned.
    const int captionLeft = static_cast<int>(2 * image.height() * 0.75);
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = captionLeft; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The lowest of the three channels counts, so a pixel is as dark as its darkest
            // channel.
            darkest = std::min({darkest, pixel.red(), pixel.green(), pixel.blue()});
        }
    }
    return darkest;
}

QImage markPart(const QImage& image)
{
    // Cuts at the same column as darkestCaptionValue, for example 48 of 32-pixel-high image's
    // width, so only the mark is compared.
    return image.copy(0, 0, static_cast<int>(2 * image.height() * 0.75), image.height());
}

class MarkButton : public ::testing::TestWithParam<bool> {
protected:
    // The application must exist before makeMarkButton creates any widget.
    void SetUp() override { ensureApplication(); }
};

TEST_P(MarkButton, CaptionIsBlackWhenEnabledAndGreyWhenDisabledOrGreyed)
{
    auto button = makeMarkButton(GetParam());
    EXPECT_LE(darkestCaptionValue(drawn(*button)), 0x20);

    button->setEnabled(false);
    const int disabled = darkestCaptionValue(drawn(*button));
    // Disabled, the caption must be a mid grey: no pixel darker than 0x78, and at least one as
    // dark as 0x88.
    EXPECT_GE(disabled, 0x78);
    EXPECT_LE(disabled, 0x88);

    button->setEnabled(true);
    // Check state 2 while still enabled must grey the caption into the same range as disabling
    // does.
    setCheck(*button, 2);
    const int greyed = darkestCaptionValue(drawn(*button));
    EXPECT_GE(greyed, 0x78);
    EXPECT_LE(greyed, 0x88);
}

TEST_P(MarkButton, MarkIsOnWhenCheckedOrPressed)
{
    auto button = makeMarkButton(GetParam());
    const QImage off = markPart(drawn(*button));
    setCheck(*button, 1);
    const QImage checked = markPart(drawn(*button));
    EXPECT_NE(off, checked);

    // The mark is cleared before the press, so a matching image comes from the button being held
    // down.
    setCheck(*button, 0);
    button->setDown(true);
    EXPECT_EQ(markPart(drawn(*button)), checked);
}

INSTANTIATE_TEST_SUITE_P(CheckBoxAndRadio, MarkButton, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Names the instances "CheckBox" for false and "Radio" for true.
                             return param.param ? "Radio" : "CheckBox";
                         });

} // namespace
