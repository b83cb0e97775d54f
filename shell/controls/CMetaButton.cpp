/*
 * A picture button that caches its two rendered faces. Changing the pictures, the caption raise or
 * either colour drops both faces and schedules a repaint. paintEvent asks currentFace, which
 * re-renders both faces when they are missing or when the geometry, text or font has changed since
 * they were made. It then returns the down or up face according to showsDownFace.
 */
#include "CMetaButton.h"

#include "ScreenLink.h"

#include "Picture.h"

#include <QPaintEvent>
#include <QPainter>

CMetaButton::CMetaButton(QWidget* parent) : CMyButton(parent)
{
}

void CMetaButton::setPictures(int upPicture, int downPicture)
{
    upPicture_ = upPicture;
    downPicture_ = downPicture;
    dropFaces();
}

void CMetaButton::setCaptionRaised(bool raised)
{
    captionRaised_ = raised;
    dropFaces();
}

void CMetaButton::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    dropFaces();
}

void CMetaButton::setBackgroundColour(const QColor& colour)
{
    backgroundColour_ = colour;
    dropFaces();
}

void CMetaButton::dropFaces()
{
    upFace_ = QPixmap();
    downFace_ = QPixmap();
    update();
}

CMetaButton::FaceKey CMetaButton::currentKey() const
{
    return FaceKey{geometry(), text(), font()};
}

void CMetaButton::loadPictures()
{
    upFace_ = renderFace(upPicture_);
    downFace_ = renderFace(downPicture_);
    facesKey_ = currentKey();
}

const QPixmap& CMetaButton::currentFace()
{
    // Moving, resizing or retitling the button changes the key, so the faces are rebuilt over the
    // art at the new place.
    if (upFace_.isNull() || !(facesKey_ == currentKey())) {
        loadPictures();
    }
    // showsDownFace is virtual, so a derived button can show the down face in other states.
    return showsDownFace() ? downFace_ : upFace_;
}

bool CMetaButton::showsDownFace() const
{
    return isDown();
}

QPixmap CMetaButton::renderFace(int pictureId) const
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels and carries the ratio, so it paints at logical size.
    // For example, 100x30 at a ratio of 2 gives 200x60 pixels.
    QPixmap face(size() * ratio);
    face.setDevicePixelRatio(ratio);
    // A default, invalid background colour leaves the face transparent.
    face.fill(backgroundColour_.isValid() ? backgroundColour_ : QColor(Qt::transparent));
    // An empty size returns the filled pixmap without painting on it.
    if (size().isEmpty()) {
        return face;
    }
    QPainter painter(&face);
    if (!backgroundColour_.isValid()) {
        // The screen's art fills in only when no background colour is set.
        const QImage art = ScreenLink::backgroundUnder(this);
        if (!art.isNull()) {
            painter.drawImage(rect(), art);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    Picture::play(painter, pictureId, QRectF(rect()));
    drawCaption(painter);
    return face;
}

void CMetaButton::drawCaption(QPainter& painter) const
{
    const QString caption = text();
    if (caption.isEmpty()) {
        return;
    }
    painter.setFont(font());
    painter.setPen(captionColour_);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const qsizetype lineBreak = caption.indexOf(QLatin1Char('\n'));
    if (lineBreak < 0) {
        // The raise applies to one-line captions only; two lines are always centred.
        const int raise = captionRaised_ ? kCaptionRaise : 0;
        painter.drawText(rect().translated(0, -raise), flags, caption);
        return;
    }
    // Two lines sit half a text height above and below the centre.
    const int half = fontMetrics().height() / 2;
    QString first = caption.left(lineBreak);
    // A CRLF break leaves a carriage return at the end of the first line, which is removed here.
    if (first.endsWith(QLatin1Char('\r'))) {
        first.chop(1);
    }
    painter.drawText(rect().translated(0, -half), flags, first);
    // Everything after the first break is drawn as one line.
    painter.drawText(rect().translated(0, half), flags, caption.mid(lineBreak + 1));
}

void CMetaButton::paintEvent(QPaintEvent*)
{
    // With the invisible picture nothing is painted and no face is rendered.
    if (upPicture_ == kInvisiblePicture) {
        return;
    }
    const QPixmap& face = currentFace();
    QPainter painter(this);
    painter.drawPixmap(0, 0, face);
}
