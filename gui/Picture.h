#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// The art of the screens and buttons: one SVG document per picture id, compiled into the program
// from resources/pictures/<id>.svg. A picture has no size of its own that matters: it is always
// stretched into the rectangle it is played into, as the screens' layout asks.
class Picture {
public:
    // Whether a picture of that id is compiled in.
    static bool exists(int id);

    // Plays picture id stretched into target (in the painter's coordinates). A missing id draws
    // nothing, says so on standard error the first time it is asked for, and returns false.
    static bool play(QPainter& painter, int id, const QRectF& target);

    // The picture rendered into a new image of that size over fill (transparent by default). A
    // missing id gives the bare fill.
    static QImage render(int id, QSize size, Qt::GlobalColor fill = Qt::transparent);

    // The resource path of picture id (":/pictures/<id>.svg").
    static QString resourcePath(int id);
};
