#pragma once

#include "COpaqueStatic.h"

// A raised or sunken frame with a caption, on its background colour. The frame is a number of
// one-pixel rings that grows with the display width; the caption sits centred with its baseline a
// quarter of the height above the bottom.
class CBevel : public COpaqueStatic {
    Q_OBJECT
public:
    // Style flags.
    static constexpr int kSunken = 1;    // shadow at the top and left instead
    static constexpr int kBevelled = 2;  // draws the rings at all
    static constexpr int kOutlined = 32; // a black outline around the rings

    explicit CBevel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setBevelWidth(int width);
    int bevelWidth() const { return bevelWidth_; }
    void setStyleFlags(int flags);
    int styleFlags() const { return styleFlags_; }
    void setFilled(bool filled);
    bool filled() const { return filled_; }
    void setHighlightColour(const QColor& colour);
    void setShadowColour(const QColor& colour);

    // The number of rings drawn for a display width.
    int ringCount() const;
    // The margin kept inside the control on every side for the frame.
    int frameMargin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRings(QPainter& painter) const;
    void applyMargins();

    QString caption_;
    int bevelWidth_ = 2;
    int styleFlags_ = 0;
    bool filled_ = true;
    QColor highlight_{0xFF, 0xFF, 0xFF};
    QColor shadow_;
};
