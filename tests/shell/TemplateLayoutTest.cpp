/*
 * Checks how dialog templates designed for a 640 x 480 display are stretched onto larger displays.
 * The pure functions of CTemplateLayout are compared with fixed rectangles computed from the
 * LayoutMetrics that metricsFor builds. The parameterised ScreenLayout suite then builds a real
 * CMainDialog at each display size set through CDisplay. It checks that each widget sits at the
 * same computed rectangle, moved down by the menu bar. Each ScreenLayout test needs the shared
 * application from shellTestApp before any widget is made, and it resets the display size
 * afterwards.
 */
#include "CDisplay.h"
#include "CMainDialog.h"
#include "CScreens.h"
#include "CTemplateLayout.h"
#include "ControlIds.h"
#include "ShellTestApp.h"

#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Display sizes in test output.
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

constexpr int kPlainButton = 1050;
constexpr int kAddressField = 1023;

const ControlTemplate kButton{kPlainButton, ControlClass::MetaButton, QRect(100, 200, 80, 40), "PRINT"};
// Design rectangle of the address field. At 800 x 600 its y stretches to 100 × 1.25 = 125, then
// moves down three one-pixel borders to the 128 that the cases expect.
const ControlTemplate kAddress{kAddressField, ControlClass::Edit, QRect(100, 100, 60, 20), ""};
const ControlTemplate kHelp{ids::kHelpButton, ControlClass::MetaButton, QRect(500, 440, 60, 30), "Help"};
const ControlTemplate kHintLine{ids::kHintLine, ControlClass::ColorStatic, QRect(150, 440, 340, 20), ""};

struct LayoutCase {
    const ControlTemplate* control;
    QSize display;
    QRect expected;
};

// Menu 20 pixels high, no caption, one-pixel borders.
LayoutMetrics metricsFor(QSize display)
{
    LayoutMetrics metrics;
    metrics.display = display;
    metrics.menuHeight = 20;
    return metrics;
}

// Coordinates stretch by W / 640 and V / 480; the address fields drop three border widths on
// 800 and 1024 wide displays only; the bottom strip is centred in the band of 46 V / 480 lines
// less the caption and menu, the hint line 10 pixels lower.
TEST(TemplateLayout, ControlRectanglesOnTheThreeDisplays)
{
    // Worked case: at 800 x 600 the button scales by 800 / 640 = 1.25 across and 600 / 480 = 1.25
    // down, giving (125, 250, 100, 50). At 1280 x 1024 the address field gets no border shift, and
    // its y is 100 × 1024 / 480 with the fraction dropped, 213.
    const LayoutCase cases[] = {
        {&kButton, {640, 480}, QRect(100, 200, 80, 40)},     {&kButton, {800, 600}, QRect(125, 250, 100, 50)},
        {&kButton, {1024, 768}, QRect(160, 320, 128, 64)},   {&kAddress, {640, 480}, QRect(100, 100, 60, 20)},
        {&kAddress, {800, 600}, QRect(125, 128, 75, 25)},    {&kAddress, {1024, 768}, QRect(160, 163, 96, 32)},
        {&kAddress, {1280, 1024}, QRect(200, 213, 120, 42)}, {&kHelp, {640, 480}, QRect(500, 425, 60, 30)},
        {&kHelp, {800, 600}, QRect(625, 536, 75, 37)},       {&kHelp, {1024, 768}, QRect(800, 690, 96, 48)},
        {&kHintLine, {640, 480}, QRect(150, 440, 340, 20)},  {&kHintLine, {800, 600}, QRect(187, 552, 425, 25)},
        {&kHintLine, {1024, 768}, QRect(240, 708, 544, 32)},
    };
    for (const LayoutCase& c : cases) {
        // One loop covers thirteen cases, so the message names the failing control and display.
        EXPECT_EQ(CTemplateLayout::controlRect(*c.control, metricsFor(c.display)), c.expected)
            << "control " << c.control->id << " at " << c.display.width() << " x " << c.display.height();
    }
}

TEST(TemplateLayout, PopupStretchesWithTheDisplay)
{
    // For this rectangle the results are plain scaling with fractions dropped. At 800 x 600, y is
    // 130 × 1.25 = 162.5, which gives 162, and the height is 220 × 1.25 = 275.
    const QRect design(160, 130, 320, 220);
    EXPECT_EQ(CTemplateLayout::popupRect(design, metricsFor({640, 480})), design);
    EXPECT_EQ(CTemplateLayout::popupRect(design, metricsFor({800, 600})), QRect(200, 162, 400, 275));
    EXPECT_EQ(CTemplateLayout::popupRect(design, metricsFor({1024, 768})), QRect(256, 208, 512, 352));
}

// Full-size screen with the four controls above plus the bottom strip placeholder, whose design
// rectangle spans the last 46 of the 480 design lines.
const DialogTemplate kScreen{
    900,
    QRect(0, 0, 640, 480),
    "",
    kDialogWindowClass,
    101,
    0,
    {kButton, kAddress, kHelp, kHintLine, {ids::kHintStrip, ControlClass::Placeholder, QRect(0, 434, 640, 46), ""}}};

class ScreenLayout : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        shellTestApp();
        // The parameter becomes the display size the screen lays itself out for. TearDown sets an
        // empty size so it does not carry into later tests.
        CDisplay::setSize(GetParam());
    }
    void TearDown() override { CDisplay::setSize({}); }
};

// A full-screen screen covers the display, and every control sits where the layout says, below
// the menu bar.
TEST_P(ScreenLayout, ControlsSitWhereTheLayoutSays)
{
    CMainDialog screen(&kScreen, nullptr, true);
    screen.show();
    screen.layoutControls(true);
    // Waits until the window is exposed before any geometry is read, and stops the test if that
    // never happens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const QSize display = GetParam();
    EXPECT_EQ(screen.size(), display);
    EXPECT_EQ(screen.layoutRect(), QRect(QPoint(0, 0), display));
    // The growth over the 640 x 480 design, for example 160 x 120 on an 800 x 600 display.
    EXPECT_EQ(screen.sizeChange(), display - QSize(640, 480));
    ASSERT_NE(screen.menuBar(), nullptr);
    // Layout rectangles are in client coordinates that start below the menu bar, so the widget
    // check below adds this origin to each one.
    EXPECT_EQ(screen.clientOrigin(), QPoint(0, screen.menuBar()->sizeHint().height()));
    for (const ControlTemplate& c : kScreen.controls) {
        const QRect expected = CTemplateLayout::controlRect(c, screen.layoutMetrics());
        EXPECT_EQ(screen.controlLayoutRect(c.id), expected) << c.id;
        EXPECT_EQ(screen.control(c.id)->geometry(), expected.translated(screen.clientOrigin())) << c.id;
    }
    // The bottom strip lies in the bottom band of the display.
    const QRect help = screen.control(ids::kHelpButton)->geometry();
    // The help button's top must fall inside the bottom band, whose height comes from the same
    // function the layout uses.
    EXPECT_GT(help.top(), display.height() - CTemplateLayout::bottomBandHeight(display.height()));
    EXPECT_LE(help.bottom(), display.height());
    screen.done(QDialog::Accepted);
}

// Names each instance by its size, so results read as
// Displays/ScreenLayout.ControlsSitWhereTheLayoutSays/800x600.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenLayout, ::testing::Values(QSize(640, 480), QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& param) {
                             return std::to_string(param.param.width()) + "x" + std::to_string(param.param.height());
                         });

} // namespace
