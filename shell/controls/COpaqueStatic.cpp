/*
 * Adds a solid fill to the label; autoFillBackground makes the Window colour that
 * setBackgroundColour puts in the palette actually paint.
 */
#include "COpaqueStatic.h"

COpaqueStatic::COpaqueStatic(QWidget* parent) : CMyStatic(parent)
{
    setTextColour(QColor(0xFF, 0xFF, 0xFF));
    setAutoFillBackground(true);
    setBackgroundColour(background_);
}

void COpaqueStatic::setBackgroundColour(const QColor& colour)
{
    background_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}
