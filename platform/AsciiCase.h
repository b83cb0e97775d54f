#pragma once

// Names that the program's files and settings compare as Windows does: ASCII letters match
// whatever their case, every other byte only itself.

#include <string_view>

namespace platform {

// Two names -> whether they are equal when ASCII letters are folded to lower case.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace platform
