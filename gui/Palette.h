#pragma once

#include <QColor>
#include <QVector>

// The program's palette: a 6 x 6 x 6 colour cube of 216 entries with 26 greys written over
// chosen entries, 236 entries in all. On displays of more than 8 bits per pixel a palette
// colour is the colour itself, so drawing takes the entries as plain colours.
class Palette {
public:
    static constexpr int kEntryCount = 236;

    // The entries in palette order.
    static QVector<QColor> entries();

    // The cube entry of red, green and blue levels 0-5.
    static QColor cube(int red, int green, int blue);
};
