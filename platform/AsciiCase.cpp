/*
 * Names are equal when they have the same length and every byte pair matches after folding only
 * 'A' to 'Z' to lower case.
 */
#include "AsciiCase.h"

#include <algorithm>

namespace platform {
namespace {

    char asciiLower(char c)
    {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }

} // namespace

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace platform
