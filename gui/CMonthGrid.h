#pragma once

#include "CDayBlockPainter.h"
#include "CDayFlags.h"
#include "CDayLists.h"
#include "CGridFonts.h"
#include "CMonthLayout.h"
#include "CReminderText.h"

#include <QRegion>
#include <QSize>

#include <functional>
#include <optional>
#include <utility>

class CNoteCalendar;
class CReminderList;
class QPainter;

// The month grid of the month screen and of the printed month pages: the weekday band and one
// block per day with its number, icons and lines, plus the neighbour months in miniature. It
// keeps the only cache of the calendar, the day marks and the per-day lists, rebuilt after every
// change; drawing only reads them.
class CMonthGrid {
public:
    static constexpr int kNoDay = 0xFFFF;

    // Which small icons the day blocks show (the display options).
    struct IconSwitches {
        bool reminders = true;
        bool birthdays = true;
        bool anniversaries = true;
    };

    // The owner's repaint request for a region of the grid's coordinates.
    using Invalidate = std::function<void(const QRegion&)>;

    // The notes list and the calendar must outlive the grid.
    CMonthGrid(CReminderList& notes, const CNoteCalendar& calendar);

    // The screen repaints what the grid invalidates; a printed page has no owner.
    void setInvalidate(Invalidate invalidate) { invalidate_ = std::move(invalidate); }
    void setIconSwitches(const IconSwitches& switches);
    const IconSwitches& iconSwitches() const { return switches_; }

    // month 1-12, year: the month drawn; computes its marks and leaves the lists to be rebuilt.
    void SetMonth(int month, int year);
    // The three bands in the coordinates the grid is drawn in, and the size of the screen (or
    // page) the fonts and insets are measured from.
    void Layout(const QRect& titleBand, const QRect& weekdayBand, const QRect& dayArea, QSize screen);
    // Weekday band, day area frame and every day block; rebuilds stale lists first.
    void Draw(QPainter& painter);
    // The previous month at the band's left and the following month at its right.
    void DrawNeighbourMonths(QPainter& painter, const QRect& band) const;

    int DayAt(QPoint point) const { return layout_.dayAt(point); }
    QRect DayRect(int day) const { return layout_.dayRect(day); }

    // A note on `day` changed: repaints its block, and with recompute the marks (repainting
    // every block whose marks changed) and the lists.
    void InvalidateDay(int day, bool recompute);
    // Any note may have changed: marks recomputed, lists stale, the whole grid repainted.
    void Recompute();
    // The selection frame moves to `day` (kNoDay: nowhere); only the frame's edges repaint.
    void FrameDay(int day);
    void UnframeDay(int day);
    int framedDay() const { return framedDay_; }

    int month() const { return layout_.month(); }
    int year() const { return layout_.year(); }
    const CMonthLayout& layout() const { return layout_; }
    const CDayFlags& flags() const { return flags_; }
    const CGridFonts& fonts() const { return fonts_; }
    // The day lists, rebuilt first when stale.
    const CDayLists& lists() const;
    bool listsStale() const { return listsStale_; }
    // Some note of the month is a holiday that begins at sundown of the day before.
    bool sundown() const { return lists().sundown(); }
    // Some block of the last drawing held more lines than fit.
    bool overflowed() const { return overflowed_; }
    // The title band, weekday band and day area together.
    QRect gridRect() const;

    // band below the day area -> where the previous and the following miniature months go.
    static std::pair<QRect, QRect> neighbourRects(const QRect& band);

private:
    void invalidate(const QRegion& region) const;
    // The weekday font, made smaller when the longest weekday name does not fit its box.
    QFont weekdayBandFont() const;
    // The four edge strips of a block that the selection frame covers.
    QRegion frameRegion(int day) const;
    void computeFlags();

    CReminderList& notes_;
    const CNoteCalendar& calendar_;
    CReminderText text_;
    CMonthLayout layout_;
    CDayFlags flags_;
    // The cache of the lists: rebuilt on first use after a change, also by readers.
    mutable CDayLists lists_;
    mutable bool listsStale_ = true;
    int framedDay_ = kNoDay;
    bool overflowed_ = false;
    IconSwitches switches_;
    QSize screen_{640, 480};
    CGridFonts fonts_;
    // The weekday band's font as it fits the columns, measured whenever the layout changes.
    QFont weekdayFont_;
    std::optional<CDayBlockPainter> blockPainter_;
    Invalidate invalidate_;
};
