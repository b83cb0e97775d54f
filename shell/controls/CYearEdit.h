#pragma once

#include "CMyEdit.h"

// The four-digit year field: it takes digits (and control keys) only; any other character beeps
// and is dropped. The screen that owns the field checks the year before it uses it.
class CYearEdit : public CMyEdit {
    Q_OBJECT
public:
    static constexpr int kBadYearMessage = 5441;

    explicit CYearEdit(QWidget* parent = nullptr);

    // The year typed, or -1 when the field holds no number.
    int year() const;
    // Whether year is one that the planner accepts from the user.
    static bool isValidYear(int year);
    // The owning screen's check of the field: true when the year is accepted; otherwise message
    // 5441 is shown, the field takes the focus and the result is false.
    bool checkYear();

protected:
    bool acceptsCharacter(QChar character) const override;
};
