/*
 * Caption text that also serves as the hint line, repainting the art under the old text before
 * drawing the new.
 */
#include "CColorStatic.h"

CColorStatic::CColorStatic(QWidget* parent) : CMyStatic(parent)
{
}

void CColorStatic::showHint(const QString& text)
{
    clear();
    if (QWidget* screen = parentWidget()) {
        screen->repaint(geometry());
    }
    setText(text);
}
