#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Moves a file out of the way without losing it: renames path to path + "." + reason, or with
// "-2", "-3", ... appended when that name is taken, never replacing another file. The new
// path, or nothing when the file could not be renamed.
std::optional<std::string> keepAside(const std::string& path, std::string_view reason);

} // namespace platform
