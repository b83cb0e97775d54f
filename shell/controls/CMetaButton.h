#pragma once

#include "CMyButton.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

// A button drawn from two pictures, an up face and a down face, with its caption over them. Each
// face starts from the screen's art under the button (or the button's own background colour), so
// the button's surroundings match the screen; the picture's light grey is left transparent by the
// SVG itself. Both faces are rendered once and kept until the place, size, caption or pictures
// change.
class CMetaButton : public CMyButton, public PictureFaces {
    Q_OBJECT
public:
    static constexpr int kDefaultUpPicture = 10056;
    static constexpr int kDefaultDownPicture = 10055;
    // A button with this up picture draws nothing at all.
    static constexpr int kInvisiblePicture = 10106;
    // How far a raised one-line caption moves up, in pixels.
    static constexpr int kCaptionRaise = 5;

    explicit CMetaButton(QWidget* parent = nullptr);

    void setPictures(int upPicture, int downPicture) override;
    int upPicture() const { return upPicture_; }
    int downPicture() const { return downPicture_; }

    void setCaptionRaised(bool raised);
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }

    // Fills the faces with colour under the picture instead of leaving them transparent (the
    // arrows that lie over a list box take the list's colour).
    void setBackgroundColour(const QColor& colour);

    // Renders both faces for the current size and place now, over the screen's art under the
    // button, so that painting only copies them.
    void loadPictures() override;

    // The face shown now: the down face while pressed.
    const QPixmap& currentFace();

protected:
    void paintEvent(QPaintEvent* event) override;

    // Whether the down face is shown; a plain button shows it while it is pressed.
    virtual bool showsDownFace() const;

private:
    struct FaceKey {
        QRect geometry;
        QString caption;
        QFont font;
        bool operator==(const FaceKey&) const = default;
    };

    FaceKey currentKey() const;
    QPixmap renderFace(int pictureId) const;
    void drawCaption(QPainter& painter) const;
    void dropFaces();

    int upPicture_ = kDefaultUpPicture;
    int downPicture_ = kDefaultDownPicture;
    bool captionRaised_ = false;
    QColor captionColour_{0, 0, 0};
    QColor backgroundColour_;
    QPixmap upFace_;
    QPixmap downFace_;
    FaceKey facesKey_;
};
