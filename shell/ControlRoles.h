#pragma once

// What the screen framework asks of the controls that a template creates. The controls implement
// these next to their widget class; the framework finds them with dynamic_cast, so it needs no
// knowledge of the control classes themselves.

class QString;

// A control that shows a hint on the screen's hint line while the pointer is over it.
class HintSource {
public:
    virtual ~HintSource() = default;
    virtual int hintId() const = 0;
    virtual void setHintId(int stringId) = 0;
};

// One row of a screen's table of control hints.
struct ControlHint {
    int controlId;
    int stringId;
};

// A button drawn from two pictures, one for its up face and one for its down face.
class PictureFaces {
public:
    virtual ~PictureFaces() = default;
    // Chooses the pictures; the faces are built at the next loadPictures() or first paint.
    virtual void setPictures(int upPicture, int downPicture) = 0;
    // Builds both faces now, over the screen's background as it lies under the control.
    virtual void loadPictures() = 0;
};

// The hint line of a screen.
class HintDisplay {
public:
    virtual ~HintDisplay() = default;
    // Replaces the text, letting the screen art show through where the old text was.
    virtual void showHint(const QString& text) = 0;
};

// A check box or radio button whose check state the screen sets (a press only tells the screen).
class CheckMark {
public:
    virtual ~CheckMark() = default;
    // 0 unchecked, 1 checked, 2 greyed.
    virtual void setCheck(int state) = 0;
    virtual int check() const = 0;
};
