#pragma once

// The colours the screens give their lists and edit fields, by name.

#include <QColor>

namespace colours {

// Lists and edit fields, unless the screen gives its own.
inline constexpr QColor kFieldBackground{0xDE, 0xE4, 0xE7};
// The holiday lists of the repeat choices and of the display options.
inline constexpr QColor kHolidayListBackground{222, 227, 231};
// The note's paper: the note page's edit fields and the month calendar's Details list.
inline constexpr QColor kNoteBackground{251, 241, 226};

} // namespace colours
