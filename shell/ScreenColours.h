#pragma once

// The colours of the screens, by name: the background under their pictures and the backgrounds
// they give their lists and edit fields.

#include <QColor>

namespace colours {

// A screen's background where its picture leaves it uncovered, or the whole of it without one.
inline constexpr QColor kScreenBackground{0xFF, 0xFF, 0xFF};
// Lists and edit fields, unless the screen gives its own.
inline constexpr QColor kFieldBackground{0xDE, 0xE4, 0xE7};
// The holiday lists of the repeat choices and of the display options.
inline constexpr QColor kHolidayListBackground{222, 227, 231};
// The note's paper: the note page's edit fields and the month calendar's Details list.
inline constexpr QColor kNoteBackground{251, 241, 226};

} // namespace colours
