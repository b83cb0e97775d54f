/*
 * Scroll arrows for an owner-drawn list. Each arrow is made as a sibling of the list, stacked just
 * above it and named by its control id. The base button's hooks drive the stepping. A press only
 * marks a step as pending. Each repeat tick, while the button is held and the pointer is inside,
 * clears the pending mark and moves stepCount lines. The release moves one line only if the press
 * is still pending, so a hold that already repeated adds no extra line.
 */
#include "CListArrowButton.h"

#include "COwnerDrawListBox.h"

namespace {

// The picture direction of CArrowButton for each list direction.
CArrowButton::Direction arrowOf(CListArrowButton::ListDirection direction)
{
    switch (direction) {
    case CListArrowButton::Up:
        return CArrowButton::Up;
    case CListArrowButton::Down:
        return CArrowButton::Down;
    case CListArrowButton::ToLeft:
        return CArrowButton::Left;
    case CListArrowButton::ToRight:
        return CArrowButton::Right;
    }
    // Reached only for a value outside the enumerators.
    return CArrowButton::Up;
}

// Puts widget directly above sibling in the stacking order of their parent.
void stackJustAbove(QWidget* widget, const QWidget* sibling)
{
    // The widget must have a parent. A parent's children list runs in stacking order, with the
    // topmost widget last.
    const QObjectList& siblings = widget->parentWidget()->children();
    // If the sibling is not found, at is -1 and the search starts from the first child.
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(sibling));
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above != nullptr && above != widget) {
            // Stacking under the first widget above the sibling places this widget between the
            // two.
            widget->stackUnder(above);
            return;
        }
    }
    // When no widget lies above the sibling, this widget goes to the top.
    widget->raise();
}

} // namespace

CListArrowButton::CListArrowButton(COwnerDrawListBox* list, ListDirection direction)
    : CArrowButton(list->parentWidget()), list_(list), listDirection_(direction)
{
    // The object name is the decimal control id; for example, Down gives "8000".
    setObjectName(QString::number(controlIdOf(direction)));
    setDirection(arrowOf(direction));
    setBackgroundColour(list->backgroundColour());
    setHintId(kHint);
    // The list keeps the keyboard while its arrows are used.
    setFocusPolicy(Qt::NoFocus);
    stackJustAbove(this, list);
}

int CListArrowButton::controlIdOf(ListDirection direction)
{
    switch (direction) {
    case Up:
        return 8001;
    case Down:
        return 8000;
    case ToLeft:
        return 8002;
    case ToRight:
        return 8003;
    }
    return 0;
}

void CListArrowButton::setVisible(bool visible)
{
    // shown_ records the requested visibility for isShown, whatever the parent's visibility.
    shown_ = visible;
    if (!visible) {
        // Hiding drops a pending press, so a later release does not move the list.
        pressPending_ = false;
    }
    CArrowButton::setVisible(visible);
}

void CListArrowButton::pressStep()
{
    pressPending_ = true;
}

void CListArrowButton::repeatStep()
{
    // A tick while the button is not held or the pointer is outside neither steps nor clears the
    // pending press.
    if (!isHeld() || !pointerInside()) {
        return;
    }
    pressPending_ = false;
    // For example, a step count of 3 moves the list three lines per tick.
    for (int step = 0; step < stepCount_; ++step) {
        stepList();
    }
}

void CListArrowButton::releaseStep(bool pointerInside)
{
    if (pointerInside && pressPending_) {
        stepList();
    }
    pressPending_ = false;
}

void CListArrowButton::stepList()
{
    const int top = list_->topIndex();
    // Left counts as up and right as down: the top index moves by one, never below 0 and never
    // past the last screenful.
    if (listDirection_ == Up || listDirection_ == ToLeft) {
        if (top > 0) {
            list_->setTopIndex(top - 1);
        }
    } else if (list_->itemsBelow()) {
        list_->setTopIndex(top + 1);
    }
}
