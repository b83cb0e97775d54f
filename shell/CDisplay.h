#pragma once

#include <QSize>

// The display the screens are laid out for. Normally the primary screen's size; tests and the
// screenshots fix it to a chosen size so that the layout does not depend on the machine.
class CDisplay {
public:
    // W x V: the display resolution.
    static QSize size();
    // Fixes the size; an empty size goes back to the primary screen.
    static void setSize(QSize size);

    // The width of a window border in pixels (one, as on the original displays).
    static int borderWidth() { return 1; }

    // The full-screen size: the display plus three border widths on every side.
    static QSize fullScreenSize();
};
