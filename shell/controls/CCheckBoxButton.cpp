#include "CCheckBoxButton.h"

#include "MarkButtonPainter.h"

#include <QMouseEvent>
#include <QPainter>

CCheckBoxButton::CCheckBoxButton(QWidget* parent) : CMyButton(parent) {}

void CCheckBoxButton::setCheck(int state) {
    if (check_ != state) {
        check_ = state;
        update();
    }
}

void CCheckBoxButton::setCaptionColour(const QColor& colour) {
    captionColour_ = colour;
    update();
}

void CCheckBoxButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF mark = markSquare(size());
    const bool grey = !isEnabled() || check_ == Greyed;
    const MarkButtonLook look{mark, kEmptyBox, kCheckMark, isDown() || check_ == Checked,
                              static_cast<int>(2 * mark.width()), grey ? kGreyCaption : captionColour_};
    paintMarkButton(painter, rect(), look, text(), font());
}

void CCheckBoxButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::MouseFocusReason);
    }
    setDown(true);
    emit clicked();
}

void CCheckBoxButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        setDown(false);
    }
}
