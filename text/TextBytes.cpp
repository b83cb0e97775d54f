/*
 * These functions measure, cut and compare UTF-8 text by looking at single bytes, telling lead
 * bytes from continuation bytes with isUtf8Continuation. The prefix, initial and trim functions
 * return views into their input, so the caller's text must outlive what they return.
 */
#include "TextBytes.h"

#include <algorithm>

std::size_t utf8Length(std::string_view utf8)
{
    // Each character has exactly one lead byte; for example, "aé" is 3 bytes but 2 characters.
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return !isUtf8Continuation(c); }));
}

std::string_view utf8Initial(std::string_view utf8)
{
    std::size_t length = utf8.empty() ? 0 : 1;
    while (length < utf8.size() && isUtf8Continuation(utf8[length])) ++length;
    return utf8.substr(0, length);
}

std::string_view utf8PrefixOfBytes(std::string_view utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes) return utf8;
    std::size_t end = maxBytes;
    while (end > 0 && isUtf8Continuation(utf8[end])) --end;
    return utf8.substr(0, end);
}

std::string_view utf8PrefixOfCharacters(std::string_view utf8, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The cut is made at the lead byte of character maxCharacters + 1, so a limit of 0 gives
        // an empty view.
        if (!isUtf8Continuation(utf8[i]) && ++characters > maxCharacters) return utf8.substr(0, i);
    }
    return utf8;
}

std::string asciiUpperCase(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), asciiUpper);
    return upper;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The ranges must also match in length, so texts of different lengths are never equal.
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    const std::size_t begin = text.find_first_not_of(blanks);
    // A text made only of blanks yields an empty view; otherwise the leading blanks are skipped
    // and trimmedEnd removes the trailing ones.
    return begin == std::string_view::npos ? std::string_view() : trimmedEnd(text.substr(begin), blanks);
}

std::string_view trimmedEnd(std::string_view text, std::string_view blanks)
{
    const std::size_t last = text.find_last_not_of(blanks);
    // The + 1 keeps the last non-blank byte.
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}
