#pragma once

#include <string_view>

// A field's text without the blanks and tabs around it, as the import reads every value.
inline std::string_view withoutBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
