#pragma once

#include "CMyStatic.h"

// Text on a solid background of its own: white on black unless told otherwise.
class COpaqueStatic : public CMyStatic {
    Q_OBJECT
public:
    explicit COpaqueStatic(QWidget* parent = nullptr);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }

private:
    QColor background_{0, 0, 0};
};
