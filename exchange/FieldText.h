#pragma once

#include "TextBytes.h"

#include <string_view>

// A field's text without the blanks and tabs around it, as the import reads every value.
inline std::string_view withoutBlanks(std::string_view text)
{
    return trimmed(text, " \t");
}
