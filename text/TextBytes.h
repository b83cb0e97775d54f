#pragma once

// The byte-level helpers every layer needs for the UTF-8 texts it keeps in std::string: where a
// character begins and ends, and ASCII case and blanks (the letters and blanks of names, keys,
// settings and date pictures, which are ASCII whatever language the rest of the text is in).
// Bytes of 0x80 and above are never letters or blanks here, so a UTF-8 sequence passes through
// every function unchanged.

#include <cstddef>
#include <string>
#include <string_view>

// any byte -> whether it continues a UTF-8 sequence (10xxxxxx) rather than beginning a character.
constexpr bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// UTF-8 text -> its number of characters (the bytes that begin one).
std::size_t utf8Length(std::string_view utf8);

// UTF-8 text -> its first character, whole: the first byte and the continuation bytes that
// follow it. Empty for an empty text.
std::string_view utf8Initial(std::string_view utf8);

// UTF-8 text, a byte limit -> the longest beginning of the text of at most maxBytes bytes that
// does not end inside a character.
std::string_view utf8PrefixOfBytes(std::string_view utf8, std::size_t maxBytes);

// UTF-8 text, a character limit -> its first maxCharacters characters (the whole text when it has
// no more).
std::string_view utf8PrefixOfCharacters(std::string_view utf8, std::size_t maxCharacters);

constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool isAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// text -> the same text with its ASCII letters in upper case.
std::string asciiUpperCase(std::string_view text);

// Two names -> whether they are equal when ASCII letters are folded to one case (as Windows
// compares the names of files, settings and keys).
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The blanks of the C locale's isspace: space, tab, line feed, vertical tab, form feed, return.
inline constexpr std::string_view kAsciiBlanks = " \t\n\v\f\r";

// text, the bytes that count as blank -> the text without the blanks at its ends / at its end.
std::string_view trimmed(std::string_view text, std::string_view blanks = kAsciiBlanks);
std::string_view trimmedEnd(std::string_view text, std::string_view blanks = kAsciiBlanks);
