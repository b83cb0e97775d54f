#pragma once

// The twelve fonts every screen shares, sized from the full-screen height H: titles, texts, the
// standard buttons (font 4), the hint line (font 5), list boxes (font 8). Made the first time a
// screen is built and kept for the run.

#include <QFont>
#include <QSize>
#include <QString>

#include <array>

class CSharedFonts {
public:
    static constexpr int kCount = 12;

    // The numbers of the shared fonts by their use.
    static constexpr int kTitle = 1;           // screen titles and captions of groups
    static constexpr int kText = 2;            // check box and radio captions
    static constexpr int kStandardButtons = 4; // the card-program, help and home buttons and their peers
    static constexpr int kHintLine = 5;
    static constexpr int kListBox = 8;
    static constexpr int kSmallBold = 12; // the month buttons

    // Windows weights, as make takes them.
    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    // Font number 1-12 (a default font for any other number). Creates the set on first use.
    static const QFont& font(int number);

    // Creates the set now for a full-screen size (again when called again).
    static void create(QSize fullScreenSize);

    // The character height in pixels (positive) of font number for a full-screen size.
    static int pixelHeight(int number, QSize fullScreenSize);

    // wanted when a font of that face is installed, else "Arial".
    static QString installedFace(const QString& wanted);

    // The display face of titles ("Jewels"), or a decorative face that stands in for it when it
    // is not installed, else "Arial"; weight 400. designHeight: the character height in pixels on
    // the 480-line design grid, scaled to the display's height.
    static QFont decorative(int designHeight);

    // The screens' text face "Garrison Sans" (falling back as installedFace) at a character
    // height in pixels on the 480-line design grid, scaled to the display's height; weight as make.
    static QFont text(int designHeight, int weight = kNormal);
    // The text face at a character height in pixels.
    static QFont textOfPixels(int pixelHeight, int weight = kNormal);

    // A font of face (falling back as installedFace), character height in pixels and weight
    // (Windows weights: 400 normal, 700 bold; 0 leaves the weight alone).
    static QFont make(const QString& face, int pixelHeight, int weight);

private:
    static std::array<QFont, kCount>& fonts();
};
