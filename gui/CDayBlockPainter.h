#pragma once

#include "CDayLists.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// What one day block shows.
struct CDayBlock {
    QRect rect;                // the block, from the grid's layout
    int day = 0;               // 1-31
    bool today = false;        // tinted
    bool framed = false;       // carries the selection frame
    bool reminderIcon = false; // mark set and its display switch on
    bool birthdayIcon = false;
    bool anniversaryIcon = false;
    const std::vector<CDayLine>* lines = nullptr; // the day's cached lines, in order
};

// Draws day blocks: the tint of today, the selection frame, the day number, the small icons and
// the day's lines written upwards from the block's bottom, with the overflow mark.
class CDayBlockPainter {
public:
    static constexpr QRgb kTodayTint = qRgb(193, 203, 212);
    static constexpr QRgb kFrameColour = qRgb(64, 64, 255);
    static constexpr QRgb kPersonDateColour = qRgb(160, 0, 0);
    static constexpr int kFrameInset = 2; // the frame lies this far inside the block
    static constexpr int kFrameWidth = 2;

    // dayFont: numbers and lines; screenWidth W: the insets are W x 4 / 640 at the sides and
    // W x 2 / 640 at the bottom.
    CDayBlockPainter(const QFont& dayFont, int screenWidth);

    // Draws the block; returns whether it had more lines than fit (and got the overflow mark).
    bool draw(QPainter& painter, const CDayBlock& block) const;
    // The selection frame alone, over a block already drawn.
    static void drawFrame(QPainter& painter, const QRect& block);
    // A day line as a block of that inner width shows it: whole characters only, ended with an
    // ellipsis when the line is longer.
    static QString shownText(const QFontMetrics& metrics, const QString& text, int width);
    // How many lines fit in a block of that height below the day number.
    int linesThatFit(int blockHeight) const;

private:
    // The bottom of the day number's text, from the block's top.
    int numberBottom() const;
    // Draws the icons that are on from x; returns nothing, they are the last thing in the top row.
    void drawIcons(QPainter& painter, const CDayBlock& block, int x, int top) const;
    // Draws the written lines; returns whether some did not fit.
    bool drawLines(QPainter& painter, const CDayBlock& block) const;

    QFont font_;
    int sideInset_;
    int bottomMargin_;
    int lineHeight_;   // the day font's character height
    int numberTop_;    // a quarter of the font's height below the block's top
    int numberLeft_;   // half a character width from the block's left
    int numberHeight_; // height of the number's text, and of the icons
    QImage reminderIcon_;
    QImage birthdayIcon_;
    QImage anniversaryIcon_;
};
