#pragma once

#include "CListArrowButton.h"
#include "ControlRoles.h"
#include "ScreenColours.h"

#include <QColor>
#include <QListWidget>
#include <QPointer>

// A list box that draws its own items (a framed row with a radio or check mark and the text) and
// scrolls with two arrow buttons of its own instead of a scroll bar. Each line carries a 32-bit
// item value. At its first measurement the list is shortened to a whole number of items and
// gets its arrows; the arrows are shown while the items do not all fit.
class COwnerDrawListBox : public QListWidget, public HintSource {
    Q_OBJECT
public:
    enum class MarkStyle { Check = 0, Radio = 1 };

    static constexpr QColor kDefaultBackground = colours::kFieldBackground;

    explicit COwnerDrawListBox(QWidget* parent = nullptr);
    ~COwnerDrawListBox() override;

    int hintId() const override { return hintId_; }
    void setHintId(int hintId) override { hintId_ = hintId; }

    void setMarkStyle(MarkStyle style);
    MarkStyle markStyle() const { return markStyle_; }

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }

    // Keeps the lines in the case-insensitive order of their texts as they are added.
    void setSorted(bool sorted) { sorted_ = sorted; }

    // Adds a line with its item value; returns its row.
    int addItem(const QString& text, quint32 value = 0);
    quint32 itemValue(int row) const;
    void setItemValue(int row, quint32 value);

    // The first line shown, and moving it (clamped so that the last line stays at the bottom).
    int topIndex();
    void setTopIndex(int row);
    // Whether lines lie below the visible area.
    bool itemsBelow();
    // Whether every line fits in the list at once.
    bool allItemsFit();

    // The height of one line: the font's height plus its external leading. Measuring the first
    // time shortens the list to whole lines and creates its arrows; a list resized later (by the
    // screen's layout) is kept to whole lines too.
    int itemHeight();
    // Where the text of a line starts, from the left of the line.
    int textOffset() const;

    CListArrowButton* upArrow() const { return upArrow_; }
    CListArrowButton* downArrow() const { return downArrow_; }

    // Draws one line into rect; virtual so that the list variants draw their own lines.
    virtual void drawItem(QPainter& painter, const QRect& rect, int row, bool selected);
    // The height of one line; the base gives every line the item height.
    virtual int measureItem(int row);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;
    void hideEvent(QHideEvent* event) override;

    // Fills the line, frames it, and draws its mark when it has one.
    void drawFrame(QPainter& painter, const QRect& rect) const;
    void drawMark(QPainter& painter, const QRect& rect, bool selected) const;

private:
    void measureFirstTime();
    void keepWholeLines();
    void placeArrows();
    void updateArrows();
    int linesHeight(int fromRow);
    int insertionRow(const QString& text) const;

    MarkStyle markStyle_ = MarkStyle::Radio;
    QColor background_ = kDefaultBackground;
    bool sorted_ = false;
    bool measured_ = false;
    int itemHeight_ = 0;
    QPointer<CListArrowButton> upArrow_;
    QPointer<CListArrowButton> downArrow_;
    int hintId_ = 0;
};
