#pragma once

#include "CArrowButton.h"

class COwnerDrawListBox;

// One of the two arrows with which a list box scrolls. It lies over the list (a child of the
// list's parent, just above the list in the stacking order) in the list's colour. A short click
// moves the list by one line at the release; holding it moves the list by the step count at each
// tick of the repeat instead.
class CListArrowButton : public CArrowButton {
    Q_OBJECT
public:
    // Directions with their control ids: up 8001, down 8000, left 8002, right 8003.
    enum ListDirection { Up = 1, Down = 2, ToLeft = 3, ToRight = 4 };
    static constexpr int kHint = 4020;

    CListArrowButton(COwnerDrawListBox* list, ListDirection direction);

    static int controlIdOf(ListDirection direction);

    ListDirection listDirection() const { return listDirection_; }
    void setStepCount(int steps) { stepCount_ = steps; }
    int stepCount() const { return stepCount_; }
    bool isShown() const { return shown_; }

    void setVisible(bool visible) override;

protected:
    void pressStep() override;
    void repeatStep() override;
    void releaseStep(bool pointerInside) override;

private:
    // Moves the list's top line by one in the arrow's direction, within the list's lines.
    void stepList();

    COwnerDrawListBox* list_;
    ListDirection listDirection_;
    int stepCount_ = 1;
    bool shown_ = false;
    bool pressPending_ = false;
};
