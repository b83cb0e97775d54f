/*
 * Draws a month's grid and keeps what drawing needs. The per-day marks are recomputed at once on
 * every month or note change, while the per-day lists are only flagged stale and rebuilt when next
 * read. Layout stores the bands and derives the fonts and the block painter from them; Draw then
 * paints the weekday band and one block per day through the block painter. Changes ask the owner,
 * if a callback is set, to repaint only the blocks or frame edges that can differ.
 */
#include "CMonthGrid.h"

#include "CMiniMonth.h"
#include "Clock.h"
#include "DateText.h"
#include "Dates.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The selection frame and the strip that must repaint when it goes: its inset plus its width.
constexpr int kFrameStrip = CDayBlockPainter::kFrameInset + CDayBlockPainter::kFrameWidth;

QString weekdayTitle(int weekday)
{
    return QString::fromStdString(weekdayName(weekday)).toUpper();
}

} // namespace

// screen_ is declared before fonts_, so it already holds 640 x 480 here. The layout has no bands
// yet, so weekdayBandFont finds no room and returns the weekday font unshrunk.
CMonthGrid::CMonthGrid(CReminderList& notes, const CNoteCalendar& calendar)
    : notes_(notes), calendar_(calendar), text_(calendar), fonts_(CGridFonts::forScreen(screen_, screen_.height())),
      weekdayFont_(weekdayBandFont())
{
}

void CMonthGrid::setIconSwitches(const IconSwitches& switches)
{
    switches_ = switches;
}

void CMonthGrid::SetMonth(int month, int year)
{
    // A month outside 1-12 leaves the layout's month as it was, and the marks are still recomputed
    // for that month.
    layout_.setMonth(month, year);
    computeFlags();
    listsStale_ = true;
}

void CMonthGrid::computeFlags()
{
    flags_.compute(notes_, calendar_, layout_.month(), layout_.year());
}

void CMonthGrid::Layout(const QRect& titleBand, const QRect& weekdayBand, const QRect& dayArea, QSize screen)
{
    // The bands must come first: the fonts read the grid height from them, and the weekday font
    // reads the column width. fonts_ must be set before weekdayBandFont measures fonts_.weekday.
    // The block painter then takes the new day font.
    layout_.setBands(titleBand, weekdayBand, dayArea);
    screen_ = screen;
    fonts_ = CGridFonts::forScreen(screen, layout_.gridHeight());
    weekdayFont_ = weekdayBandFont();
    blockPainter_.emplace(fonts_.day, screen.width());
}

const CDayLists& CMonthGrid::lists() const
{
    // Const readers such as sundown() reach this rebuild too, which is why the cache fields are
    // mutable.
    if (listsStale_) {
        lists_.rebuild(notes_, calendar_, text_, layout_.month(), layout_.year());
        listsStale_ = false;
    }
    return lists_;
}

QRect CMonthGrid::gridRect() const
{
    return layout_.titleBand().united(layout_.weekdayBand()).united(layout_.dayArea());
}

void CMonthGrid::Draw(QPainter& painter)
{
    const CDayLists& dayLists = lists();
    // Drawing before any Layout call still gets a painter, built from the constructor's default
    // fonts and screen.
    if (!blockPainter_) {
        blockPainter_.emplace(fonts_.day, screen_.width());
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(weekdayFont_);
    for (int column = 0; column < 7; ++column) {
        const QRect box = layout_.weekdayRect(column);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, weekdayTitle(column));
    }
    painter.drawRect(layout_.dayArea().adjusted(0, 0, -1, -1));

    const int32_t today = todayJulian();
    overflowed_ = false;
    for (int day = 1; day <= layout_.daysInMonth(); ++day) {
        const CDayBlock block{
            layout_.dayRect(day),
            day,
            toJulian(layout_.month(), day, layout_.year()) == today,
            day == framedDay_,
            flags_.reminder(day) && switches_.reminders,
            flags_.birthday(day) && switches_.birthdays,
            flags_.anniversary(day) && switches_.anniversaries,
            &dayLists.day(day),
        };
        // The painter's call comes first so that every block is drawn. With overflowed_ on the
        // left, || would skip drawing every block after the first overflow.
        overflowed_ = blockPainter_->draw(painter, block) || overflowed_;
    }
    painter.restore();
}

QFont CMonthGrid::weekdayBandFont() const
{
    // On narrow grids the longest name would spill into the next box: the font shrinks to fit.
    const QFontMetrics metrics(fonts_.weekday);
    int widest = 0;
    for (int column = 0; column < 7; ++column) {
        widest = std::max(widest, metrics.horizontalAdvance(weekdayTitle(column)));
    }
    // Two pixels are left on each side of the name. For example, widest 60 at pixel size 12 with
    // room 46 gives 12 * 46 / 60 = 9. A room of zero or less, as before any layout, keeps the
    // font.
    const int room = layout_.columnWidth() - 4;
    if (widest <= room || room <= 0) {
        return fonts_.weekday;
    }
    QFont font(fonts_.weekday);
    font.setPixelSize(std::max(1, fonts_.weekday.pixelSize() * room / widest));
    return font;
}

std::pair<QRect, QRect> CMonthGrid::neighbourRects(const QRect& band)
{
    const int width = band.width();
    const int height = band.height();
    // Example: a 400 x 90 band at the origin gives inner (20, 4, 360, 70). The minis are 105 wide
    // (height * 3 / 2, at most half the inner width) with gaps of 50, so they start at x 70 and
    // 225.
    const QRect inner =
        band.adjusted(width / 20, height / 9, -(width / 20), -(height / 9)).translated(0, -(height / 15));
    const int miniHeight = std::max(0, inner.height());
    const int miniWidth = std::clamp(miniHeight * 3 / 2, 0, std::max(0, inner.width() / 2));
    const int gap = std::max(0, (inner.width() - 2 * miniWidth) / 3);
    return {QRect(inner.left() + gap, inner.top(), miniWidth, miniHeight),
            QRect(inner.left() + 2 * gap + miniWidth, inner.top(), miniWidth, miniHeight)};
}

void CMonthGrid::DrawNeighbourMonths(QPainter& painter, const QRect& band) const
{
    const Date shown{layout_.month(), 1, layout_.year()};
    const Date before = previousMonth(shown);
    const Date after = nextMonth(shown);
    const auto [left, right] = neighbourRects(band);
    CMiniMonth::draw(painter, left, before.month, before.year, fonts_.small);
    CMiniMonth::draw(painter, right, after.month, after.year, fonts_.small);
}

void CMonthGrid::invalidate(const QRegion& region) const
{
    if (invalidate_ && !region.isEmpty()) {
        invalidate_(region);
    }
}

void CMonthGrid::InvalidateDay(int day, bool recompute)
{
    invalidate(DayRect(day));
    if (!recompute) {
        return;
    }
    // The old marks are copied first, so that only blocks whose marks differ after recomputing are
    // repainted.
    const CDayFlags before = flags_;
    computeFlags();
    listsStale_ = true;
    // A note's notice period reaches days before its own: their marks may have changed too.
    QRegion changed;
    for (int other = 1; other <= layout_.daysInMonth(); ++other) {
        if (before.reminder(other) != flags_.reminder(other) || before.birthday(other) != flags_.birthday(other) ||
            before.anniversary(other) != flags_.anniversary(other)) {
            changed += DayRect(other);
        }
    }
    invalidate(changed);
}

void CMonthGrid::Recompute()
{
    computeFlags();
    listsStale_ = true;
    invalidate(gridRect());
}

QRegion CMonthGrid::frameRegion(int day) const
{
    const QRect block = DayRect(day);
    if (block.isEmpty()) {
        return {};
    }
    QRegion strips(block.x(), block.y(), block.width(), kFrameStrip);
    // bottom() is the block's last row, so this strip starts kFrameStrip - 1 rows above it and
    // ends on that row.
    strips += QRect(block.x(), block.bottom() - kFrameStrip + 1, block.width(), kFrameStrip);
    strips += QRect(block.x(), block.y(), kFrameStrip, block.height());
    strips += QRect(block.right() - kFrameStrip + 1, block.y(), kFrameStrip, block.height());
    return strips;
}

void CMonthGrid::FrameDay(int day)
{
    // Moving to another day repaints the old frame's edges. kNoDay has an empty block, so framing
    // nowhere adds no repaint of its own.
    if (framedDay_ != kNoDay && framedDay_ != day) {
        invalidate(frameRegion(framedDay_));
    }
    framedDay_ = day;
    invalidate(frameRegion(day));
}

void CMonthGrid::UnframeDay(int day)
{
    // The edges repaint even when day is not the framed one; only a match clears framedDay_.
    invalidate(frameRegion(day));
    if (framedDay_ == day) {
        framedDay_ = kNoDay;
    }
}
