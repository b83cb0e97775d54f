#pragma once

#include "RecordIds.h"

#include <cstdint>
#include <functional>

class CFamily;
class CPerson;
class CPersonListBox;
class QWidget;

// The "Anniversary shared with:" list of a member's anniversary: the family's other members,
// the one who shares the anniversary marked. A click marks a member; a click on the marked
// member unmarks them.
class CPageSpouse {
public:
    // list and label must outlive this object; marked is called after every change of the mark.
    CPageSpouse(CPersonListBox& list, QWidget& label, std::function<void()> marked);

    // The member sharing the anniversary as stored, before the user changes it.
    void load(uint16_t partnerId) { partnerId_ = partnerId; }
    uint16_t partner() const { return partnerId_; }

    // Shows the other members of family beside person, or hides the list (shown false).
    void show(bool shown, const CFamily& family, const CPerson& person);

private:
    void clicked();
    void markPartner();

    CPersonListBox& list_;
    QWidget& label_;
    std::function<void()> marked_;
    uint16_t partnerId_ = kNoId;
};
