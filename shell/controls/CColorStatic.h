#pragma once

#include "CMyStatic.h"

// Transparent text in its colour; the screens' captions and the hint line.
class CColorStatic : public CMyStatic, public HintDisplay {
    Q_OBJECT
public:
    explicit CColorStatic(QWidget* parent = nullptr);

    // Replaces the text as the hint line does: the old text is cleared and the screen's art
    // under it repainted before the new text is drawn, so no trace of the old text remains.
    void showHint(const QString& text) override;
};
