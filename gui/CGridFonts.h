#pragma once

#include <QFont>
#include <QSize>

// The month grid's four fonts, all of the face "Garrison Sans" (or "Arial" where it is not
// installed), sized from the screen and from the grid's own height.
struct CGridFonts {
    QFont title;   // month and year titles: H x 28 / 480
    QFont small;   // miniature months: H x 8 / 480
    QFont weekday; // weekday band, bold: H x 12 / 480
    QFont day;     // day numbers and day lines: from the grid height G

    // screen: width W and height H of the screen the grid sits on; gridHeight G: from the top of
    // the title band to the bottom of the day area. Sizes are character heights in pixels.
    static CGridFonts forScreen(QSize screen, int gridHeight);

    // A "Garrison Sans" font of that character height in pixels (at least 1) and weight.
    static QFont gridFont(int pixelHeight, int weight);
};
