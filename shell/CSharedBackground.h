#pragma once

// The one off-screen copy of the current full-screen background: the screen's picture played
// at the display's size, with the screen's fixed decorations and the hint band. Only one exists
// at a time; it is released whenever a screen closes and rendered again for the screen below.

#include <QImage>

class CMainDialog;

class CSharedBackground {
public:
    // The background, or a null image when none is held.
    static const QImage& image();
    // The screen the background was rendered for, or null.
    static const CMainDialog* owner();
    // The picture id it holds (0 when none).
    static int pictureId();

    static void hold(const CMainDialog* owner, int pictureId, QImage image);
    static void release();
};
