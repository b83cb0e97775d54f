#pragma once

// Where template controls lie on the real display: the template's coordinates are pixels on the
// 640 x 480 design grid, stretched to the display, with two fixed rules for the address fields
// and for the strip along the bottom.

#include "DialogTemplate.h"

#include <QRect>
#include <QSize>

struct LayoutMetrics {
    QSize display{640, 480}; // W x V
    int captionHeight = 0;   // caption bar above the client area (0 in full-screen mode)
    int menuHeight = 0;      // menu bar above the client area
    int borderWidth = 1;
};

class CTemplateLayout {
public:
    // A popup's rectangle on the display: its template rectangle stretched by W / 640 and V / 480.
    static QRect popupRect(const QRect& designRect, const LayoutMetrics& metrics);

    // A control's rectangle in client coordinates.
    static QRect controlRect(const ControlTemplate& control, const LayoutMetrics& metrics);

    // Controls of the address fields, which sit three border widths lower on 800 and 1024 wide
    // displays.
    static bool isAddressControl(int controlId);
    // Controls centred in the bottom band: the hint line and the three framework buttons.
    static bool isBottomStripControl(int controlId);

    // Height of the bottom band of a display V lines high.
    static int bottomBandHeight(int displayHeight) { return 46 * displayHeight / 480; }
};
