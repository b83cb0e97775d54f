/*
 * A base for mark buttons that keeps the check state and the picture pair, and paints through
 * paintMarkButton with a look rebuilt at each paint. The click is emitted on the press itself. The
 * release only lifts the down state, and the screen sets the check through setCheck.
 */
#include "CMarkButton.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CMarkButton::CMarkButton(QWidget* parent, MarkPictures pictures, double inset)
    : CMyButton(parent), pictures_(pictures), inset_(inset)
{
}

void CMarkButton::setCheck(int state)
{
    // Setting the same state again does not repaint.
    if (check_ != state) {
        check_ = state;
        update();
    }
}

QRect CMarkButton::captionRect() const
{
    // The caption starts at twice the mark square's width: a 12-wide square puts it at x 24. A
    // control narrower than that gets zero width.
    const int left = static_cast<int>(2 * markSquare(size()).width());
    return QRect(left, 0, std::max(0, width() - left), height());
}

void CMarkButton::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void CMarkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF square = markSquare(size());
    // A disabled or greyed control draws its caption grey.
    const bool grey = !isEnabled() || check_ == Greyed;
    const MarkButtonLook look{square.adjusted(inset_, inset_, -inset_, -inset_), pictures_,
                              isDown() || check_ == Checked, captionRect().left(),
                              grey ? kGreyCaption : captionColour_};
    paintMarkButton(painter, rect(), look, text(), font());
}

void CMarkButton::mousePressEvent(QMouseEvent* event)
{
    // Every button's events are accepted, so none pass on to the parent.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    takeFocusOnPress();
    setDown(true);
    // Clicked is emitted at the press. The release handler never calls the base, so no second
    // click follows.
    emit clicked();
}

void CMarkButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        setDown(false);
    }
}
