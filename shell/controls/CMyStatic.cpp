/*
 * Labels that let the mouse through until they are given a hint id, and report that hint when the
 * pointer enters them.
 */
#include "CMyStatic.h"

#include "ScreenLink.h"

CMyStatic::CMyStatic(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::ArrowCursor);
    // Starts transparent because the hint id starts at 0; setHintId turns mouse events back on
    // once an id is set.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setTextColour(textColour_);
}

void CMyStatic::setHintId(int hintId)
{
    hintId_ = hintId;
    setAttribute(Qt::WA_TransparentForMouseEvents, hintId == 0);
}

void CMyStatic::setTextColour(const QColor& colour)
{
    textColour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void CMyStatic::enterEvent(QEnterEvent* event)
{
    ScreenLink::showHint(this, hintId_);
    QLabel::enterEvent(event);
}
