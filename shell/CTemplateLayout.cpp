/*
 * Scales template rectangles from the 640 x 480 design grid to the display with integer
 * arithmetic, then applies the fixed placement rules for address controls and for the bottom
 * strip.
 */
#include "CTemplateLayout.h"

#include "ControlIds.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kAddressControls{1023, 1025, 1026, 1027, 1029, 1032, 1105, 1108, 1121, 1122, 1123, 1124};
constexpr std::array kBottomStripControls{ids::kHintLine, ids::kCardButton, ids::kHelpButton, ids::kHomeButton};

// The hint line sits this much lower than the buttons of the strip.
constexpr int kHintLineDrop = 10;

int scaled(int value, int actual, int design)
{
    // Skips the multiply when the display matches the grid; otherwise it rounds down, e.g. x = 100
    // on an 800-wide display gives 100 * 800 / 640 = 125.
    return actual == design ? value : value * actual / design;
}

} // namespace

QRect CTemplateLayout::popupRect(const QRect& designRect, const LayoutMetrics& metrics)
{
    const int w = metrics.display.width();
    const int v = metrics.display.height();
    // Unlike controlRect, this scales even at 640 x 480, where the result comes out unchanged.
    return QRect(designRect.x() * w / 640, designRect.y() * v / 480, designRect.width() * w / 640,
                 designRect.height() * v / 480);
}

QRect CTemplateLayout::controlRect(const ControlTemplate& control, const LayoutMetrics& metrics)
{
    const int w = metrics.display.width();
    const int v = metrics.display.height();
    int x = scaled(control.rect.x(), w, 640);
    int cx = scaled(control.rect.width(), w, 640);
    int y = scaled(control.rect.y(), v, 480);
    int cy = scaled(control.rect.height(), v, 480);
    // The address rule depends on the width alone, so other widths keep the scaled y.
    if (isAddressControl(control.id) && (w == 800 || w == 1024)) {
        y += 3 * metrics.borderWidth;
    }
    if (isBottomStripControl(control.id)) {
        const int s = bottomBandHeight(v);
        // The template's y is replaced: with V = 480, s = 46, cy = 20, no caption or menu and
        // border 1, y = 480 - 46 + 13 - 0 + 3 = 450, and 460 for the hint line.
        y = v - s + (s - cy) / 2 - (metrics.captionHeight + metrics.menuHeight) + 3 * metrics.borderWidth;
        if (control.id == ids::kHintLine) {
            y += kHintLineDrop;
        }
    }
    return QRect(x, y, cx, cy);
}

bool CTemplateLayout::isAddressControl(int controlId)
{
    return std::find(kAddressControls.begin(), kAddressControls.end(), controlId) != kAddressControls.end();
}

bool CTemplateLayout::isBottomStripControl(int controlId)
{
    return std::find(kBottomStripControls.begin(), kBottomStripControls.end(), controlId) != kBottomStripControls.end();
}
