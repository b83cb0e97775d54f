#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// One line of text made to fit a room: the same face a size smaller at a time down to a floor,
// then, when it is still too wide, ended with an ellipsis. Never wrapped, never cut through.
struct FittedLine {
    QFont font;
    QString text;

    // font: the size to start from; smallestPixels: the floor of the character height.
    static FittedLine fit(const QString& text, const QFont& font, QSize room, int smallestPixels);
};
