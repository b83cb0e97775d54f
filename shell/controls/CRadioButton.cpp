#include "CRadioButton.h"

#include "MarkButtonPainter.h"

#include <QMouseEvent>
#include <QPainter>

CRadioButton::CRadioButton(QWidget* parent) : CMyButton(parent) {}

void CRadioButton::setCheck(int state) {
    if (check_ != state) {
        check_ = state;
        update();
    }
}

void CRadioButton::setCaptionColour(const QColor& colour) {
    captionColour_ = colour;
    update();
}

void CRadioButton::paintEvent(QPaintEvent*) {
    const QRectF square = markSquare(size());
    if (pictureRect_.isNull()) {
        pictureRect_ = square.adjusted(2, 2, -2, -2);
    }
    QPainter painter(this);
    const bool grey = !isEnabled() || check_ == Greyed;
    const MarkButtonLook look{pictureRect_, kRingOff, kRingOn, isDown() || check_ == Checked,
                              static_cast<int>(2 * square.width()), grey ? kGreyCaption : captionColour_};
    paintMarkButton(painter, rect(), look, text(), font());
}

void CRadioButton::resizeEvent(QResizeEvent* event) {
    pictureRect_ = QRectF();
    CMyButton::resizeEvent(event);
}

void CRadioButton::mousePressEvent(QMouseEvent* event) {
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

void CRadioButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        setDown(false);
    }
}
